#pragma once
// The game state shared by every window of one program instance.
// Names and widths follow the original variables: flags are -1/0, edge
// cells are -1 (drawn) or 0 (free).

#include <array>
#include <cstdint>

#include "board/Geometry.h"

namespace tromel {

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
constexpr int16_t kDrawn = -1;
constexpr int16_t kFree = 0;

using VGrid = std::array<std::array<int16_t, 13>, 13>;  // rows 0..12, columns 0..12
using HGrid = std::array<std::array<int16_t, 14>, 12>;  // rows 0..11, columns 0..13
using OwnerGrid = std::array<std::array<uint8_t, 13>, 12>;  // rows 1..11, columns 1..12 used

enum class Mode : uint8_t { None = 0, TwoPlayers = 1, Computer = 2, Modem = 3, Network = 4 };

struct Module1 {
    int16_t ModemOnline = 0;
    uint8_t ModemRole = 0;
    int16_t CompTurn = 0;
    uint8_t CurPlayer = 0;
    int16_t LinkClosed = 0;
    int16_t BoxCount1 = 0;
    int16_t BoxCount2 = 0;
    int32_t Wins1 = 0;  // widens where 16 bits would overflow
    int16_t Wins2 = 0;
    uint8_t GameMode = 0;
    VGrid VLine{};
    HGrid HLine{};
    OwnerGrid BoxOwner{};
};

}  // namespace tromel
