#pragma once
// Text taken from a file made safe to show in a message: a file's bytes reach the user's
// terminal only as printable text.

#include <string>
#include <string_view>

namespace homefin {

// The text with every byte that a terminal would act on or could not show written out: a NUL
// as "\0", any other control character (C0, DEL, and C1 in UTF-8) and every byte that is not
// part of valid UTF-8 as "\x" and two lower-case hexadecimal digits. Line ends ("\n") are kept
// when `keepLineEnds`; everything else printable is left as it is.
std::string printableText(std::string_view text, bool keepLineEnds = false);

}  // namespace homefin
