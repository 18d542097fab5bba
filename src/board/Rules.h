#pragma once
// The rules over the shared state: resetting, completeness, claiming, counting,
// and the hit test that turns a click in twips into edge items.

#include <limits>
#include <vector>

#include "board/Geometry.h"
#include "board/Module1.h"

namespace tromel {

// Which caller resets the board: a window's load, "Новая", or the results dialog's OK.
enum class ResetVariant { Load, NewGame, NextRound };

void resetEdges(VGrid& v, HGrid& h);

// The state part of ResetBoard. The turn is left alone on load when the link set it.
void resetBoardState(Module1& s, ResetVariant variant, bool setTurnOnLoad);

bool boxComplete(const VGrid& v, const HGrid& h, int r, int c);

inline uint8_t otherPlayer(uint8_t p) { return p == 1 ? 2 : 1; }

// Claims every complete unowned box for the player who moved (the one that is
// not CurPlayer), counts it, and gives the mover the turn back if any was claimed.
// Returns the marker indices of the claimed boxes in scan order.
std::vector<int> claimCompletedBoxes(Module1& s);

int ownedBoxCount(const OwnerGrid& owners);

struct BoxTotals {
    int player1 = 0;
    int player2 = 0;
};
BoxTotals countOwners(const OwnerGrid& owners);

// A counter at its largest value stays there.
template <typename T>
void addWin(T& wins)
{
    if (wins < std::numeric_limits<T>::max())
        ++wins;
}

// The grid cell of an edge item: VLine for Line1, HLine for Line2.
int16_t& edgeCell(Module1& s, EdgeKind kind, int k);

// Edge items of one kind whose hit band contains (x, y), in increasing index
// order. The band reaches four pixels to either side across the edge (pixels
// across it: horizontal ones for vertical edges); along it the ends are strict.
std::vector<int> edgeHits(EdgeKind kind, double x, double y, double twipsPerPixelAcross);

}  // namespace tromel
