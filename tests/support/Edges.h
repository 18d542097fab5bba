#pragma once
// Edges as the tests' positions write them: v(r, c) is the vertical edge in
// row r, column c of the vertical grid, h(r, c) the horizontal one.

#include "board/Edge.h"

namespace tromel::test {

constexpr auto V = EdgeKind::Vertical;
constexpr auto H = EdgeKind::Horizontal;
inline Edge v(int r, int c) { return {V, r, c}; }
inline Edge h(int r, int c) { return {H, r, c}; }

}  // namespace tromel::test
