#include "wire/ModemAnswers.h"

#include <algorithm>

namespace tromel {

namespace {
constexpr std::string_view kConnect = "CONNECT";
constexpr std::string_view kNoCarrier = "NO CARRIER";
constexpr std::string_view kBusy = "BUSY";
constexpr std::string_view kNoDialTone = "NO DIAL TONE";
// An answer split across reads has at most this much in the earlier one.
constexpr std::size_t kLongestStart = kNoDialTone.size() - 1;

// Where the answer's last occurrence ends; 0 when it does not occur. Found
// forwards: a search for a first letter that a flood of moves never holds
// skips through the text at once.
std::size_t endOfLast(std::string_view text, std::string_view answer)
{
    std::size_t end = 0;
    for (std::size_t at = text.find(answer); at != std::string_view::npos; at = text.find(answer, at + 1))
        end = at + answer.size();
    return end;
}
}  // namespace

ModemAnswer ModemAnswers::scan(std::string_view read)
{
    const std::size_t carried = carry_.size();
    const std::string text = carry_ + std::string(read);
    const std::size_t noCarrier = endOfLast(text, kNoCarrier);
    const std::size_t busy = endOfLast(text, kBusy);
    const std::size_t noDialTone = endOfLast(text, kNoDialTone);
    const std::size_t connect = endOfLast(text, kConnect);
    ModemAnswer a;
    a.noCarrier = noCarrier > 0;
    a.busy = busy > 0;
    a.noDialTone = noDialTone > 0;
    a.connect = connect > 0;
    a.afterConnect = connect > carried ? connect - carried : 0;
    const std::size_t lastEnd = std::max({noCarrier, busy, noDialTone, connect});
    // Keep only what no answer has used, and no more than can start one.
    const std::size_t keepFrom = std::max(lastEnd, text.size() > kLongestStart ? text.size() - kLongestStart : 0);
    carry_ = text.substr(keepFrom);
    return a;
}

}  // namespace tromel
