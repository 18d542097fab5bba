#pragma once
// The computer's levels: the novice, the original computer, the middle level
// and the strong engine, one entry for each, weakest first.

#include <optional>
#include <string_view>
#include <vector>

#include "board/Grids.h"
#include "computer/StrongTurn.h"

namespace tromel {

enum class Level { Novice, Original, Medium, Strong };

// The names kept in the settings and taken by the match tool.
std::string_view levelName(Level level);
std::optional<Level> levelNamed(std::string_view name);

// The computer's whole turn at the level, as the edges to draw in order.
// The original computer draws one number a turn, the others as many as they
// need; the strong one keeps within the limits, which the others, quick
// enough without, ignore.
std::vector<Edge> computerTurn(Level level, const VGrid& v, const HGrid& h, const UniformSource& random,
                               const TurnLimits& limits = TurnLimits());

}  // namespace tromel
