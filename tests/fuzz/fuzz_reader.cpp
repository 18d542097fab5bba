// libFuzzer target: any bytes, split into deliveries anywhere, go through the
// stream reader onto a board. Nothing outside the grids may change and every
// cell keeps -1 or 0; the sanitizers catch any read or write out of bounds.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/Rules.h"
#include "network/Messages.h"
#include "network/StreamReader.h"

using namespace tromel;

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkGrids(const Module1& s)
{
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= 12; ++c)
            check(s.VLine[r][c] == kDrawn || (r >= 1 && r <= 11 && c >= 1 && c <= 11 && s.VLine[r][c] == kFree));
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 13; ++c)
            check(s.HLine[r][c] == kDrawn || (r >= 1 && r <= 10 && c >= 1 && c <= 12 && s.HLine[r][c] == kFree));
    check(ownedBoxCount(s.BoxOwner) == s.BoxCount1 + s.BoxCount2);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the delivery sizes: 1 to 16 bytes, cycling.
    const unsigned step = data[0] % 16 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    Module1 s;
    resetBoardState(s, ResetVariant::Load, true);
    net::StreamReader reader;
    for (std::size_t at = 0, n = step; at < bytes.size(); at += n, n = n % 16 + 1) {
        for (const net::Message& m : reader.feed(bytes.substr(at, n))) {
            if (m.kind == net::MessageKind::Move) {
                check(net::recordRemoteEdge(s, m.edge, m.column, m.row));
                s.CurPlayer = 1;
                claimCompletedBoxes(s);
            }
        }
        check(reader.buffered() <= 3);
    }
    checkGrids(s);
    return 0;
}
