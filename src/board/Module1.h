#pragma once
// The state shared by every window of one program instance: the game (edges,
// owners, box counts, rounds won, whose turn) and the flags of the play
// modes. Names and widths follow the original variables; flags are -1/0.

#include <cstdint>

#include "board/Game.h"

namespace tromel {

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

enum class Mode : uint8_t { None = 0, TwoPlayers = 1, Computer = 2, Modem = 3, Network = 4 };

struct Module1 {
    int16_t ModemOnline = 0;
    uint8_t ModemRole = 0;
    int16_t CompTurn = 0;
    int16_t LinkClosed = 0;
    Mode GameMode = Mode::None;
    Game game;
};

}  // namespace tromel
