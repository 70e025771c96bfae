#pragma once
// Money as the report columns show it, and the amount pictures of the totals block.
//
// Display money is made from a record's money text (width 7, 8 or 9): a point goes in before
// the last two characters, then a thousands comma where a digit stands before the last six
// characters (for a balance of width 9 also before the last nine); where no comma goes, a
// blank does, so the text is always as wide. Worksheet and DIF output gets blanks only.

#include <cstdint>
#include <string>
#include <string_view>

namespace homefin::report {

// Printed: screen, paper and text files. Cells: worksheet and DIF files, whose numbers carry
// no thousands separator.
enum class TextStyle { Printed, Cells };

// Width 7 gives 9 characters, 8 gives 10 and 9 gives 12 (an all-blank field: as many blanks).
std::string displayMoney(std::string_view field, TextStyle style);
// The same appended to `text`, or written to `out` (room for kMaxDisplayMoney characters),
// giving the number of characters written.
void appendDisplayMoney(std::string& text, std::string_view field, TextStyle style);
constexpr std::size_t kMaxDisplayMoney = 16;
std::size_t writeDisplayMoney(char* out, std::string_view field, TextStyle style);

// A value of cents in a picture such as "  ##,###,###.##" or "$###,###,###.##": the characters
// before the first "#" are printed as they stand, the rest is a right-aligned number field
// with two decimals (commas in it ask for thousands separators). A value too wide for the field
// is printed whole behind a "%".
std::string pictureAmount(std::int64_t cents, std::string_view picture);

}  // namespace homefin::report
