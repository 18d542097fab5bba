// libFuzzer target of the invitation's reader: any bytes, as a link clicked.
// What it takes, written again, reads back to the same invitation and the
// same link.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/Harness.h"
#include "meeting/Invitation.h"

using namespace tromel;
using namespace tromel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Invitation::Fault fault = Invitation::Fault::None;
    const std::optional<Invitation> read = Invitation::parse({reinterpret_cast<const char*>(data), size}, &fault);
    check(read.has_value() == (fault == Invitation::Fault::None));
    if (!read)
        return 0;
    const std::string link = read->link();
    const std::optional<Invitation> again = Invitation::parse(link);
    check(again.has_value());
    check(again->code == read->code && again->server == read->server && again->tls == read->tls);
    check(again->link() == link);
    return 0;
}
