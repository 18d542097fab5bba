#pragma once
// Finds the modem's answers in the text read from the port, also an answer
// that arrives split across two reads. Each answer counts once.

#include <cstddef>
#include <string>
#include <string_view>

namespace tromel {

struct ModemAnswer {
    bool connect = false;
    bool noCarrier = false;
    bool busy = false;
    bool noDialTone = false;
    // Where, in the read just scanned, the text after the last "CONNECT" begins; 0 when there is none.
    std::size_t afterConnect = 0;
};

class ModemAnswers {
public:
    ModemAnswer scan(std::string_view read);

private:
    // The end of the previous reads that may begin an answer.
    std::string carry_;
};

}  // namespace tromel
