#pragma once
// "%5B" and the like back to their bytes, as URLs carry them: the links the
// desktop hands the program (an invitation's parameters, a file's address).
// Plain C++.

#include <optional>
#include <string>
#include <string_view>

namespace tromel {

// Nothing for a "%" without two hexadecimal digits after it.
std::optional<std::string> percentDecoded(std::string_view text);

}  // namespace tromel
