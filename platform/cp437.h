#pragma once
// Code page 437, the character set of the screen buffer, against Unicode: what a terminal shows
// for each byte, and which byte a character typed as Unicode stands for.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace homefin {

// The Unicode character shown for a code-page-437 byte. Bytes 1-31 and 127 are the glyphs of
// the PC screen (faces, suits, arrows, house), not control characters; byte 0 shows as a blank.
char32_t cp437ToUnicode(std::uint8_t byte);

// The code-page-437 byte for a Unicode character; ASCII stands for itself (control characters
// included). Nothing for a character the code page lacks.
std::optional<std::uint8_t> unicodeToCp437(char32_t character);

// A line of code-page-437 text as UTF-8, for output read outside the suite (a print job): ASCII
// stays as it is, other bytes become the characters the screen shows for them.
std::string cp437TextToUtf8(std::string_view text);

}  // namespace homefin
