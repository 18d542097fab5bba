// libFuzzer target of the network receiver: any bytes, cut into deliveries of
// 1 byte to 64 KiB, go through the remote session onto a game, with texts
// joined for their box and the player now and then answering what is open.
// Every cell keeps -1 or 0, the counters follow the owners, nothing held
// grows past its bound; the sanitizers catch any read or write out of bounds.

#include <cstddef>
#include <cstdint>

#include "fuzz/Harness.h"

using namespace tromel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Deliveries deliveries(data, size);
    RemoteBoard board;
    while (!deliveries.done()) {
        board.deliver(deliveries.next());
        if (deliveries.dismisses())
            board.dismiss();
        board.checkState();
    }
    return 0;
}
