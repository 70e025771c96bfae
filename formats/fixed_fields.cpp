/*
 * Cuts, pads and aligns text so that it fills fields of a fixed length. Reading and fitting return
 * new strings, while putField changes the record it is given. Missing characters are filled with
 * blanks, and a NUL counts as a blank when text is tested, justified or trimmed.
 */
#include "formats/fixed_fields.h"

#include <algorithm>
#include <string>

namespace homefin {

bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isBlankChar);
}

std::string fieldText(std::string_view record, FieldSpan span) {
    std::string text(span.length, ' ');
    // This test keeps the subtraction from wrapping for an offset past the end. "ABCDE" with {3,
    // 4} has min(4, 2) = 2 bytes to copy.
    if (span.offset < record.size()) {
        std::size_t available = std::min(span.length, record.size() - span.offset);
        text.replace(0, available, record.substr(span.offset, available));
    }
    return text;
}

void putField(std::string& record, FieldSpan span, std::string_view value) {
    if (record.size() < span.offset + span.length) record.resize(span.offset + span.length, ' ');
    // In place, cut or blank-padded to the field (the value may be a view into the record).
    const std::size_t kept = std::min(value.size(), span.length);
    // A move, because source and target may overlap; it must come before the fill, which could
    // blank source bytes still needed.
    std::char_traits<char>::move(record.data() + span.offset, value.data(), kept);
    std::fill_n(record.data() + span.offset + kept, span.length - kept, ' ');
}

std::string fitRecord(std::string_view record, std::size_t length) {
    std::string fitted(record.substr(0, length));
    fitted.resize(length, ' ');
    return fitted;
}

std::string fitText(std::string_view text, std::size_t length) {
    return fitRecord(text, length);
}

std::string rightAlign(std::string_view text, std::size_t length) {
    if (text.size() >= length) return std::string(text.substr(text.size() - length));
    return std::string(length - text.size(), ' ') + std::string(text);
}

std::string leftJustify(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && isBlankChar(text[first])) ++first;
    // Fitting to the old length puts the skipped blanks at the end: "  AB " becomes "AB   ".
    return fitText(text.substr(first), text.size());
}

std::string trimRight(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isBlankChar(text[end - 1])) --end;
    return std::string(text.substr(0, end));
}

}  // namespace homefin
