#pragma once
// Alpha-beta search over whole turns (negamax: a value is the coins the side
// to move will take from here on, less those of the opponent). A position in
// the search never has a coin to take: the answer to a move that offers
// coins is folded in as the taker's choice between taking all and declining.
// Once no safe move is left the search goes on among the chains and rings. A
// transposition table keeps bounds of positions already seen. The search
// counts its nodes against its budget and gives up when that is spent; searched to the end it is
// exact, searched to a depth it scores its leaves with estimate().

#include <cstdint>
#include <vector>

#include "before/Budget.h"
#include "before/ChainsAndRings.h"
#include "before/Moves.h"
#include "platform/Uniform.h"

namespace tromel::before::strong {

constexpr int kToTheEnd = 255;

struct SearchResult {
    bool complete = false;  // within the budget
    int value = 0;
    int best = kNone;  // the string of the best move
};

class Search {
public:
    // The budget counts nodes among chains and rings; a node on the board counts more.
    explicit Search(Budget& budget);

    // Searches a position where nothing can be taken, to the end of the game
    // or to the given number of turns. Equal moves are tried in an order
    // shuffled with the random source, so ties fall at random.
    SearchResult run(const Board& board, int depth, const UniformSource& random);

private:
    struct Entry {
        uint64_t key = 0;
        int16_t value = 0;
        int16_t best = kNone;  // a string on the board, a part among chains: tried first
        uint8_t depth = 0;
        uint8_t bound = 0;
    };

    template <typename Position>
    int search(const Position& position, int alpha, int beta, int depth);
    int searchMoves(const Board& board, uint64_t key, int tableMove, int alpha, int beta, int depth);
    int searchMoves(const ChainsAndRings& chains, uint64_t key, int tableMove, int alpha, int beta, int depth);
    template <typename Value, typename Id>
    int bestOf(uint64_t key, int count, int alpha, int beta, int depth, Value value, Id id);
    template <typename Position>
    int afterOffer(const Position& left, Opening taken, int alpha, int beta, int depth);
    int boardMove(const Board& board, const Move& move, int alpha, int beta, int depth);
    int chainsMove(const ChainsAndRings& chains, int part, int alpha, int beta, int depth);
    // True when the table settles the value; `best` is its move, or kNone.
    bool probe(uint64_t key, int alpha, int beta, int depth, int& value, int& best);
    void store(uint64_t key, int value, int best, int alphaAtStart, int beta, int depth);
    bool exhausted() const { return budget_.over(); }

    std::vector<Entry> table_;
    Budget& budget_;
};

}  // namespace tromel::before::strong
