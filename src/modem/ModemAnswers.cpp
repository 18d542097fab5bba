#include "modem/ModemAnswers.h"

#include <algorithm>

namespace tromel {

namespace {
constexpr std::string_view kConnect = "CONNECT";
constexpr std::string_view kNoCarrier = "NO CARRIER";
constexpr std::string_view kBusy = "BUSY";
constexpr std::string_view kNoDialTone = "NO DIAL TONE";
// An answer split across reads has at most this much in the earlier one.
constexpr std::size_t kLongestStart = kNoDialTone.size() - 1;

// Whether the answer occurs; lastEnd is moved past its last occurrence.
bool find(std::string_view text, std::string_view answer, std::size_t& lastEnd, std::size_t& answerEnd)
{
    bool found = false;
    for (std::size_t at = text.find(answer); at != std::string_view::npos; at = text.find(answer, at + 1)) {
        found = true;
        answerEnd = at + answer.size();
        lastEnd = std::max(lastEnd, answerEnd);
    }
    return found;
}
}  // namespace

ModemAnswer ModemAnswers::scan(std::string_view read)
{
    const std::size_t carried = carry_.size();
    const std::string text = carry_ + std::string(read);
    ModemAnswer a;
    std::size_t lastEnd = 0;
    std::size_t end = 0;
    a.noCarrier = find(text, kNoCarrier, lastEnd, end);
    a.busy = find(text, kBusy, lastEnd, end);
    a.noDialTone = find(text, kNoDialTone, lastEnd, end);
    a.connect = find(text, kConnect, lastEnd, end);
    if (a.connect)
        a.afterConnect = end > carried ? end - carried : 0;
    // Keep only what no answer has used, and no more than can start one.
    const std::size_t keepFrom = std::max(lastEnd, text.size() > kLongestStart ? text.size() - kLongestStart : 0);
    carry_ = text.substr(keepFrom);
    return a;
}

}  // namespace tromel
