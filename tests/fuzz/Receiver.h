#pragma once
// What the fuzz targets share: the receiving side of a remote board over the
// plain core (the stream reader, the held queue, the application of moves,
// passes and texts to the board state, the joining of texts), deliveries of
// any size from 1 byte to 64 KiB, and the checks that must hold after every
// delivery. A broken check aborts, which the fuzzer reports.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/Game.h"
#include "network/HeldQueue.h"
#include "network/StreamReader.h"
#include "network/TextJoin.h"

namespace tromel::fuzz {

void check(bool ok);

// Cuts the fuzzer's bytes into deliveries: the first four bytes seed the
// sizes, spread evenly over the powers of two up to 64 KiB; the rest is the stream.
class Deliveries {
public:
    Deliveries(const uint8_t* data, std::size_t size);
    bool done() const { return at_ >= stream_.size(); }
    std::string_view next();
    // A choice made alongside each delivery: whether the player answers what is open.
    bool dismisses();

private:
    uint32_t draw();

    std::string_view stream_;
    std::size_t at_ = 0;
    uint32_t state_ = 0;
};

// The board's receiver, as the remote board runs it: messages applied in
// order unless a box is open (a text's) or the round is over, when they wait
// for its OK.
class Receiver {
public:
    Receiver();
    void deliver(std::string_view delivery);
    // The player answers what is open: the results dialog, the text box.
    void dismiss();
    void checkState() const;

private:
    void drain();
    void apply(const net::Message& m);
    void applyMove(const Edge& e);

    Game game_;
    net::StreamReader reader_;
    net::HeldQueue held_;
    net::TextJoin texts_;
    std::size_t longestText_ = 0;  // what a text may hold: the longest delivery, and a tag cut before it
};

}  // namespace tromel::fuzz
