// libFuzzer target of the saved-game reader: any bytes, as a file opened.
// Whatever it takes, written again, reads back to the same game, the same
// text and the same position to go on from; and what it takes is what the
// game it built would save.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/Harness.h"
#include "record/GameHistory.h"
#include "record/SavedGame.h"

using namespace tromel;
using namespace tromel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SavedGameRead read = readSavedGame({reinterpret_cast<const char*>(data), size});
    if (read.fault != ReadFault::None)
        return 0;
    check(historyOf(read.game, read.history.mode, read.history.level) == read.history);
    const std::string text = writeSavedGame(read.history);
    const SavedGameRead again = readSavedGame(text);
    check(again.fault == ReadFault::None);
    check(again.history == read.history);
    check(again.game == read.game);
    check(writeSavedGame(again.history) == text);
    return 0;
}
