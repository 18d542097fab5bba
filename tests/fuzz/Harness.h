#pragma once
// What the fuzz targets share: deliveries of any size from 1 byte to 64 KiB,
// a remote board that puts them through the program's own session, a player
// who now and then answers what is open, and the checks that must hold after
// every delivery. A broken check aborts, which the fuzzer reports.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/Game.h"
#include "wire/RemoteSession.h"
#include "wire/TextJoin.h"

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

// A remote board and its player. A text opens a box at once, and the texts
// that come while it is open join it; the results wait for the player too.
class RemoteBoard final : private net::RemoteSession::Board {
public:
    RemoteBoard();
    void deliver(std::string_view delivery);
    // The player answers what is open: the results dialog, the text box.
    void dismiss();
    void checkState() const;

private:
    bool busy() const override { return !texts_.empty(); }
    void applied(const net::Applied& applied) override;

    Game game_;
    net::RemoteSession session_{game_};
    net::TextJoin texts_;
    int drawn_ = 0;                // inner edges the round's moves drew
    std::size_t longestText_ = 0;  // what a text may hold: the longest delivery, and a tag cut before it
};

}  // namespace tromel::fuzz
