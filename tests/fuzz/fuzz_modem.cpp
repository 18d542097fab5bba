// libFuzzer target of the modem's receiving side: any bytes, cut into reads
// of 1 byte to 64 KiB, go through the modem's answer finder, which must find
// exactly what a plain search of the whole line finds; once "CONNECT" is
// found the other side's bytes go on to a remote board's session, as the
// modem window hands them on, until "NO CARRIER" ends the call and the next
// begins.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/Harness.h"
#include "wire/ModemAnswers.h"

using namespace tromel;
using namespace tromel::fuzz;

namespace {
constexpr std::string_view kAnswers[] = {"CONNECT", "NO CARRIER", "BUSY", "NO DIAL TONE"};

// One call's line as a plain search sees it: an answer counts in the read
// that completes it, unless it overlaps one found before.
class Line {
public:
    ModemAnswer read(std::string_view bytes)
    {
        const std::size_t before = all_.size();
        all_.append(bytes);
        ModemAnswer a;
        bool* found[] = {&a.connect, &a.noCarrier, &a.busy, &a.noDialTone};
        std::size_t lastEnd = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string_view answer = kAnswers[k];
            // Only an occurrence that ends in this read, so begins no further back than this.
            const std::size_t from = std::max(usedUpTo_, before >= answer.size() ? before - answer.size() + 1 : 0);
            std::size_t end = 0;
            for (std::size_t at = all_.find(answer, from); at != std::string::npos; at = all_.find(answer, at + 1))
                end = at + answer.size();
            *found[k] = end > 0;
            lastEnd = std::max(lastEnd, end);
            if (k == 0 && end > 0)
                a.afterConnect = end - before;
        }
        usedUpTo_ = std::max(usedUpTo_, lastEnd);
        return a;
    }

private:
    std::string all_;
    std::size_t usedUpTo_ = 0;  // the end of the last answer found
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Deliveries reads(data, size);
    auto answers = std::make_unique<ModemAnswers>();
    auto line = std::make_unique<Line>();
    auto board = std::make_unique<RemoteBoard>();
    bool online = false;
    while (!reads.done()) {
        const std::string_view read = reads.next();
        const ModemAnswer a = answers->scan(read);
        const ModemAnswer expected = line->read(read);
        check(a.connect == expected.connect && a.noCarrier == expected.noCarrier && a.busy == expected.busy &&
              a.noDialTone == expected.noDialTone && a.afterConnect == expected.afterConnect);
        check(a.afterConnect <= read.size());
        std::string_view fromPeer = read;
        if (a.connect && !online) {
            online = true;
            fromPeer = read.substr(a.afterConnect);
        }
        if ((a.noCarrier && online) || ((a.noCarrier || a.busy || a.noDialTone) && !online)) {
            // The call is over; the next attempt starts afresh.
            online = false;
            answers = std::make_unique<ModemAnswers>();
            line = std::make_unique<Line>();
            board = std::make_unique<RemoteBoard>();
            continue;
        }
        if (online)
            board->deliver(fromPeer);
        if (reads.dismisses())
            board->dismiss();
        board->checkState();
    }
    return 0;
}
