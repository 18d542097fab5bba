#include "support/BrokenGames.h"

#include "support/Rounds.h"

namespace tromel::test {

namespace {
const std::string kHead = "tromel-game 1\nmode two-players\nwon 0 0\n";
}  // namespace

std::string finishedRoundLines(unsigned seed)
{
    Game g;
    g.reset(ResetVariant::NewGame);
    for (const Move& m : rounds::play(Level::Original, seed))
        g.play(m.side, m.edge);
    const std::string all = writeSavedGame(historyOf(g, Mode::TwoPlayers, Level::Original));
    // The lines after the round's own.
    const std::size_t round = all.find("round");
    return all.substr(all.find('\n', round) + 1);
}

std::vector<BrokenGame> brokenGames()
{
    // VLine(1, 1) is "$V33" and HLine(1, 1) "$H33": together they close box (1, 1).
    return {
        {"empty file", "", ReadFault::NotOurs, 1},
        {"another format", "\x89PNG\r\n\x1a\n", ReadFault::NotOurs, 1},
        {"no version", "tromel-game\nmode two-players\nwon 0 0\n", ReadFault::NotOurs, 1},
        {"newer version", "tromel-game 2\nmode two-players\nwon 0 0\n", ReadFault::NewerVersion, 1},
        {"remote mode", "tromel-game 1\nmode network\nwon 0 0\n", ReadFault::BadHeader, 2},
        {"unknown level", "tromel-game 1\nmode computer genius\nwon 0 0\n", ReadFault::BadHeader, 2},
        {"rounds won negative", "tromel-game 1\nmode two-players\nwon -1 0\n", ReadFault::BadHeader, 3},
        {"rounds won missing", "tromel-game 1\nmode two-players\n", ReadFault::BadHeader, 3},
        {"round counts unreadable", kHead + "round hints x takebacks 0\n", ReadFault::BadHeader, 4},
        {"move before a round", kHead + "$V33$P\n", ReadFault::NotAMove, 4},
        {"not a move", kHead + "round\n$V33$P\n$X33$P\n", ReadFault::NotAMove, 6},
        {"pass alone", kHead + "round\n$P\n", ReadFault::NotAMove, 5},
        {"off the board", kHead + "round\n$V33$P\n$V>3$P\n", ReadFault::OffBoard, 6},
        {"a dollar for a coordinate", kHead + "round\n$V3$P\n", ReadFault::OffBoard, 5},
        {"a move cut short", kHead + "round\n$V33$P\n$V3\n", ReadFault::NotAMove, 6},
        {"a move cut by a dollar at the end", kHead + "round\n$H$\n", ReadFault::NotAMove, 5},
        {"a text", kHead + "round\n$V33$P\n$Thi\n", ReadFault::NotAMove, 6},
        {"onto a drawn edge", kHead + "round\n$V33$P\n\n$V33$P\n", ReadFault::DrawnEdge, 7},
        {"pass after a box", kHead + "round\n$V33$P\n$H33$P\n", ReadFault::PassAfterBox, 6},
        {"edge after the turn passed", kHead + "round\n$V33$V44$P\n", ReadFault::TurnNotPassed, 5},
        {"turn not passed", kHead + "round\n$V33\n$V44$P\n", ReadFault::TurnNotPassed, 5},
        {"earlier round unfinished", kHead + "round\n$V33$P\nround\n", ReadFault::RoundUnfinished, 6},
        {"rounds won not played", "tromel-game 1\nmode two-players\nwon 1 0\nround\n$V33$P\n", ReadFault::WinsDiffer, 3},
        {"rounds won not counted", kHead + "round\n" + finishedRoundLines(5), ReadFault::WinsDiffer, 3},
        {"line too long", kHead + "round\n" + std::string(kMaxSavedGameLine + 1, ' ') + "\n", ReadFault::LineTooLong, 5},
        {"over the largest size", kHead + "round\n" + std::string(kMaxSavedGameBytes, '\n'), ReadFault::TooLarge, 0},
    };
}

}  // namespace tromel::test
