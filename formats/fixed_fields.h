#pragma once
// Fixed-width text fields of the record files. Records are read by position; a record that came
// back short from a damaged file reads as if it were padded with blanks, so no reader looks past
// its end. A NUL byte (a gap in a file written beyond its end) counts as a blank.

#include <cstddef>
#include <string>
#include <string_view>

namespace homefin {

struct FieldSpan {
    std::size_t offset;
    std::size_t length;
};

constexpr bool isBlankChar(char c) {
    return c == ' ' || c == '\0';
}
bool isBlank(std::string_view text);

// The text of a field; bytes missing from a short record read as blanks.
std::string fieldText(std::string_view record, FieldSpan span);
// Whether the record holds all of the field, which can then be read where it stands: the passes
// over a file read fields of every record without making a text of each.
constexpr bool holdsField(std::string_view record, FieldSpan span) {
    return record.size() >= span.offset + span.length;
}
// Writes `value` into the field, cut or blank-padded to the field's length. A record too short
// to hold the field is first padded with blanks.
void putField(std::string& record, FieldSpan span, std::string_view value);

// The record cut or blank-padded to `length`.
std::string fitRecord(std::string_view record, std::size_t length);
// Left-justified and cut or blank-padded to `length`.
std::string fitText(std::string_view text, std::size_t length);
// Right-aligned in `length` characters; a longer text keeps its rightmost characters.
std::string rightAlign(std::string_view text, std::size_t length);
// The same text with its leading blanks moved to the end (same length).
std::string leftJustify(std::string_view text);
std::string trimRight(std::string_view text);

}  // namespace homefin
