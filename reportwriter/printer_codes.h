#pragma once
// The printer control codes the user types ("27,15" for compressed print) turned into bytes.

#include <string>
#include <string_view>

namespace homefin::report {

constexpr std::size_t kPrinterCodeLength = 30;

// Blanks and "-" are removed; then each decimal number at the front is taken with exactly one
// separator after it, and appended as a byte when it is below 256. A string that ends up empty
// or starts with byte 0 is empty.
std::string printerCodeBytes(std::string_view typed);

}  // namespace homefin::report
