#include "record/SavedGame.h"

#include <charconv>
#include <vector>

#include "wire/MoveText.h"

namespace tromel {

namespace {
const std::string_view kMagic = "tromel-game";
const std::string_view kTwoPlayers = "two-players";
const std::string_view kComputer = "computer";
constexpr int kMaxCount = 1000000;  // hints or take-backs of one round: more than any round sees

std::string_view trimmed(std::string_view s)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    while (!(s = trimmed(s)).empty()) {
        const std::size_t end = s.find_first_of(" \t");
        out.push_back(s.substr(0, end));
        s.remove_prefix(end == std::string_view::npos ? s.size() : end);
    }
    return out;
}

// A decimal number from 0 to max, and nothing else.
template <typename T>
std::optional<T> number(std::string_view s, T max)
{
    T value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || value < 0 || value > max)
        return std::nullopt;
    return value;
}

// The file's lines as they are read: numbered from 1, blank ones passed over.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}
    // The next line that is not blank; false at the end of the text.
    bool next(std::string_view& line, bool& tooLong)
    {
        while (!rest_.empty()) {
            const std::size_t end = rest_.find('\n');
            std::string_view raw = rest_.substr(0, end);
            rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
            ++number_;
            if (!raw.empty() && raw.back() == '\r')
                raw.remove_suffix(1);
            tooLong = raw.size() > kMaxSavedGameLine;
            line = trimmed(raw);
            if (tooLong || !line.empty())
                return true;
        }
        ++number_;  // where a missing line would be
        return false;
    }
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

class Reader {
public:
    explicit Reader(std::string_view text) : lines_(text) {}

    SavedGameRead read()
    {
        out_.game.reset(ResetVariant::NewGame);
        if (!header())
            return out_;
        std::string_view line;
        bool tooLong = false;
        bool inRound = false;
        while (lines_.next(line, tooLong)) {
            if (tooLong)
                return fail(ReadFault::LineTooLong);
            const std::vector<std::string_view> w = words(line);
            if (w.front() == "round") {
                if (inRound && !endRound(false))
                    return out_;
                if (!roundCounts(w))
                    return fail(ReadFault::BadHeader);
                inRound = true;
            } else if (!inRound) {
                return fail(ReadFault::NotAMove);
            } else if (!turn(line)) {
                return out_;
            }
        }
        if (inRound && !endRound(true))
            return out_;
        if (out_.game.Wins1() != out_.history.wins1 || out_.game.Wins2() != out_.history.wins2)
            return fail(ReadFault::WinsDiffer, winsLine_);
        if (out_.history.rounds.empty() || out_.game.roundOver())
            out_.history.rounds.push_back(RoundRecord{});
        return out_;
    }

private:
    SavedGameRead& fail(ReadFault fault, int line = -1)
    {
        out_.fault = fault;
        out_.line = line < 0 ? lines_.number() : line;
        return out_;
    }

    bool nextHeaderLine(std::vector<std::string_view>& w)
    {
        std::string_view line;
        bool tooLong = false;
        if (!lines_.next(line, tooLong)) {
            fail(ReadFault::BadHeader);
            return false;
        }
        if (tooLong) {
            fail(ReadFault::LineTooLong);
            return false;
        }
        w = words(line);
        return true;
    }

    bool header()
    {
        std::vector<std::string_view> w;
        std::string_view first;
        bool tooLong = false;
        if (!lines_.next(first, tooLong) || tooLong || (w = words(first)).size() != 2 || w[0] != kMagic ||
            !number(w[1], 1 << 30)) {
            fail(ReadFault::NotOurs);
            return false;
        }
        out_.version = *number(w[1], 1 << 30);
        if (out_.version > kSavedGameVersion) {
            fail(ReadFault::NewerVersion);
            return false;
        }
        if (!nextHeaderLine(w))
            return false;
        GameHistory& h = out_.history;
        if (w.size() == 2 && w[0] == "mode" && w[1] == kTwoPlayers) {
            h.mode = Mode::TwoPlayers;
        } else if (w.size() == 3 && w[0] == "mode" && w[1] == kComputer && levelNamed(w[2])) {
            h.mode = Mode::Computer;
            h.level = *levelNamed(w[2]);
        } else {
            fail(ReadFault::BadHeader);
            return false;
        }
        if (!nextHeaderLine(w))
            return false;
        winsLine_ = lines_.number();
        const auto wins1 = w.size() == 3 ? number<int32_t>(w[1], INT32_MAX) : std::nullopt;
        const auto wins2 = w.size() == 3 ? number<int16_t>(w[2], INT16_MAX) : std::nullopt;
        if (w.empty() || w[0] != "won" || !wins1 || !wins2) {
            fail(ReadFault::BadHeader);
            return false;
        }
        h.wins1 = *wins1;
        h.wins2 = *wins2;
        return true;
    }

    // "round", or "round hints H takebacks T".
    bool roundCounts(const std::vector<std::string_view>& w)
    {
        RoundRecord round;
        if (w.size() == 5 && w[1] == "hints" && w[3] == "takebacks") {
            const auto hints = number<int>(w[2], kMaxCount), takeBacks = number<int>(w[4], kMaxCount);
            if (!hints || !takeBacks)
                return false;
            round.hints = *hints;
            round.takeBacks = *takeBacks;
        } else if (w.size() != 1) {
            return false;
        }
        out_.history.rounds.push_back(round);
        out_.game.countHint(round.hints);
        out_.game.countTakeBack(round.takeBacks);
        turnOpen_ = false;
        return true;
    }

    // One turn: its moves, and "$P" at its end where it passed; spaces between them are passed over.
    bool turn(std::string_view line)
    {
        if (turnOpen_) {
            fail(ReadFault::TurnNotPassed, lastTurnLine_);
            return false;
        }
        lastTurnLine_ = lines_.number();
        bool passed = false;
        bool any = false;
        while (!(line = trimmed(line)).empty()) {
            if (passed) {
                fail(ReadFault::NotAMove);
                return false;
            }
            const net::Token token = net::readToken(line);
            if (token.kind == net::TokenKind::Message && token.message.kind == net::MessageKind::Pass) {
                if (!pass(any))
                    return false;
                passed = true;
            } else {
                if (!move(token, line.size(), any))
                    return false;
                any = true;
            }
            line.remove_prefix(token.length);
        }
        // A turn whose last edge closed no box passed; one that closed a box
        // goes on, which only the round's last line may leave so.
        if (lastMove().passes() && !passed) {
            fail(ReadFault::TurnNotPassed);
            return false;
        }
        turnOpen_ = !passed;
        return true;
    }

    const Move& lastMove() const { return out_.history.rounds.back().moves.back(); }

    // "$P" after the turn's edges, the last of which closed no box.
    bool pass(bool any)
    {
        if (!any) {
            fail(ReadFault::NotAMove);
            return false;
        }
        if (!lastMove().passes()) {
            fail(ReadFault::PassAfterBox);
            return false;
        }
        return true;
    }

    // A move takes its four bytes here, whatever they hold; before it, the
    // turn's edges so far closed a box each.
    bool move(const net::Token& token, std::size_t rest, bool any)
    {
        const bool offBoard = token.kind == net::TokenKind::OffBoard && rest >= net::kMoveBytes;
        if (!offBoard && !(token.kind == net::TokenKind::Message && token.message.kind == net::MessageKind::Move)) {
            fail(ReadFault::NotAMove);
            return false;
        }
        if (any && lastMove().passes()) {
            fail(ReadFault::TurnNotPassed);
            return false;
        }
        if (offBoard) {
            fail(ReadFault::OffBoard);
            return false;
        }
        const Edge& edge = token.message.edge;
        if (out_.game.isDrawn(edge)) {
            fail(ReadFault::DrawnEdge);
            return false;
        }
        out_.game.play(out_.game.CurPlayer(), edge);
        out_.history.rounds.back().moves.push_back(out_.game.round().moves.back());
        return true;
    }

    // The round's lines are over: a round followed by another is finished,
    // and is credited; the last may go on.
    bool endRound(bool last)
    {
        if (!out_.game.roundOver()) {
            if (last)
                return true;
            fail(ReadFault::RoundUnfinished);
            return false;
        }
        out_.game.finishRound();
        out_.game.reset(ResetVariant::NextRound);
        return true;
    }

    Lines lines_;
    SavedGameRead out_;
    int winsLine_ = 0;
    int lastTurnLine_ = 0;
    bool turnOpen_ = false;  // the last turn's line ended on a box, and the turn stays
};
}  // namespace

std::string writeSavedGame(const GameHistory& history)
{
    std::string out = std::string(kMagic) + ' ' + std::to_string(kSavedGameVersion) + '\n';
    out += history.mode == Mode::Computer ? "mode " + std::string(kComputer) + ' ' + std::string(levelName(history.level))
                                          : "mode " + std::string(kTwoPlayers);
    out += "\nwon " + std::to_string(history.wins1) + ' ' + std::to_string(history.wins2) + '\n';
    for (const RoundRecord& round : history.rounds) {
        out += "round hints " + std::to_string(round.hints) + " takebacks " + std::to_string(round.takeBacks) + '\n';
        std::string line;
        for (const Move& m : round.moves) {
            line += net::encodeMove(m.edge);
            if (m.passes()) {
                out += line + net::kPass + '\n';
                line.clear();
            }
        }
        if (!line.empty())
            out += line + '\n';
    }
    return out;
}

SavedGameRead readSavedGame(std::string_view text)
{
    if (text.size() > kMaxSavedGameBytes) {
        SavedGameRead tooLarge;
        tooLarge.fault = ReadFault::TooLarge;
        return tooLarge;
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    return Reader(text).read();
}

}  // namespace tromel
