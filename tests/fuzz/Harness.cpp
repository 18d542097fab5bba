#include "fuzz/Harness.h"

#include <algorithm>
#include <cstdlib>

namespace tromel::fuzz {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

Deliveries::Deliveries(const uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < 4 && i < size; ++i)
        state_ = state_ << 8 | data[i];
    const std::size_t skip = size < 4 ? size : 4;
    stream_ = {reinterpret_cast<const char*>(data + skip), size - skip};
}

uint32_t Deliveries::draw()
{
    // xorshift: any seed but 0 runs through every other value.
    state_ = state_ ? state_ : 0x9e3779b9u;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

std::string_view Deliveries::next()
{
    const uint32_t bits = draw() % 17;  // 1 byte to 64 KiB
    const std::size_t size = 1 + draw() % (uint32_t{1} << bits);
    const std::string_view d = stream_.substr(at_, size);
    at_ += d.size();
    return d;
}

bool Deliveries::dismisses() { return draw() % 4 == 0; }

RemoteBoard::RemoteBoard()
{
    game_.reset(ResetVariant::Load);
    session_.start();
}

void RemoteBoard::deliver(std::string_view delivery)
{
    longestText_ = std::max(longestText_, delivery.size() + 3);
    session_.receive(delivery);
    check(session_.bufferedBytes() <= 3);
    check(session_.heldMessages() <= net::HeldQueue::kMax);
    check(session_.heldTextBytes() <= net::HeldQueue::kMaxTextBytes);
    session_.drain(*this);
}

void RemoteBoard::applied(const net::Applied& a)
{
    const net::Message& m = a.message;
    switch (m.kind) {
    case net::MessageKind::Move:
        // The reader lets no move off the board through; one already drawn changes nothing.
        check(isInnerEdge(m.edge) && game_.isDrawn(m.edge));
        drawn_ += a.play.drawn;
        for (int i = 0; i < a.play.claimedCount; ++i)
            check(game_.BoxOwner()[a.play.claimed[i].row][a.play.claimed[i].col] == 2);
        check(game_.CurPlayer() == 2);
        break;
    case net::MessageKind::Pass:
        check(game_.CurPlayer() == 1);
        break;
    case net::MessageKind::Text:
        check(m.text.size() <= longestText_);
        texts_.add(m.text);
        check(texts_.bytes() <= net::TextJoin::kMaxBytes);
        break;
    }
}

void RemoteBoard::dismiss()
{
    const net::TextJoin::Joined joined = texts_.take();
    std::size_t bytes = 0;
    for (const std::string& text : joined.texts)
        bytes += text.size() + 1;
    check(bytes <= net::TextJoin::kMaxBytes);
    check(texts_.empty());
    if (game_.roundOver()) {
        game_.reset(ResetVariant::NextRound);
        drawn_ = 0;
        const uint8_t opener = session_.nextRound();
        check(game_.CurPlayer() == opener);
    }
    session_.drain(*this);
}

void RemoteBoard::checkState() const
{
    check(edgesFit(game_.VLine(), game_.HLine()));
    int drawn = 0;
    for (const Edge& e : innerEdges())
        drawn += game_.isDrawn(e);
    check(drawn == drawn_);
    int owned2 = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) {
            const uint8_t owner = game_.BoxOwner()[r][c];
            check((owner != 0) == game_.boxComplete({r, c}));
            check(owner == 0 || owner == 2);  // the remote side claims every box here
            owned2 += owner == 2;
        }
    check(game_.BoxCount1() == 0 && game_.BoxCount2() == owned2);
    check(game_.CurPlayer() == 1 || game_.CurPlayer() == 2);
}

}  // namespace tromel::fuzz
