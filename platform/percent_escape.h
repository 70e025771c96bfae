#pragma once
// Percent escapes for values that travel in the environment: control characters, bytes above
// 126, "%" and any of `special` become %XX.

#include <string>
#include <string_view>

namespace homefin {

std::string percentEscape(std::string_view text, std::string_view special = "");
// False on a malformed escape.
bool percentUnescape(std::string_view text, std::string& out);

}  // namespace homefin
