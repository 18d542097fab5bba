#pragma once
// The text of a saved game, small enough to read and to write by hand:
//
//   tromel-game 1                  the format and its version
//   mode computer strong           "two-players", or "computer" and the level
//   won 2 1                        rounds won by player 1 and player 2
//   round hints 0 takebacks 1      each round, oldest first; the counts may be left out
//   $V74$P                         one turn a line, its moves as the wire writes
//   $H43$H44$V12$P                 them, and "$P" where the turn passed
//
// Every round but the last is played to its end; the rounds won are those
// the finished rounds give. Reading checks all of it before anything is
// taken: the position is built by playing each move through the game. A
// UTF-8 byte-order mark before the first line, which some editors write, is
// passed over.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "record/GameHistory.h"

namespace tromel {

constexpr int kSavedGameVersion = 1;
// Some 2,400 rounds even at the longest a round is written (1.7 KB; 1.4 KB as
// rounds are usually played), read in well under a second; the program
// writes no longer game.
constexpr std::size_t kMaxSavedGameBytes = std::size_t(4) << 20;
constexpr std::size_t kMaxSavedGameLine = 1024;  // a whole turn of 241 edges fits

std::string writeSavedGame(const GameHistory& history);

enum class ReadFault {
    None,
    TooLarge,        // over kMaxSavedGameBytes
    LineTooLong,     // over kMaxSavedGameLine
    NotOurs,         // the first line names no saved game of ours
    NewerVersion,    // saved by a later version of the format
    BadHeader,       // the mode, the level or the rounds won unreadable
    NotAMove,        // a turn's line holds something else than moves and a pass
    OffBoard,        // a move on no inner edge
    DrawnEdge,       // a move on an edge drawn before
    PassAfterBox,    // "$P" after an edge that closed a box: the turn stays
    TurnNotPassed,   // an edge that closed no box, and the turn goes on or is not passed
    RoundUnfinished, // a round before the last one ends with boxes unowned
    WinsDiffer,      // the rounds won are not those the finished rounds give
};

struct SavedGameRead {
    ReadFault fault = ReadFault::None;
    int line = 0;     // where the fault lies, from 1; 0 for the whole file
    int version = 0;  // NewerVersion: the file's
    // Without a fault: the game as saved, and the game continuing from its
    // last position (a finished last round is followed by the next one).
    GameHistory history;
    Game game;
};

SavedGameRead readSavedGame(std::string_view text);

}  // namespace tromel
