/*
 * Converts index codes between text, number and position in the category list, and sorts asset and
 * liability codes by range. The two sequence functions are inverses over the valid categories, and
 * both answer 0 for anything outside them.
 */
#include "formats/index_codes.h"

#include <algorithm>

#include "formats/fixed_fields.h"

namespace homefin {

std::string formatIndexCode(int code) {
    // Clamping leaves one to four digits and no sign, so the padding count below can't go
    // negative.
    std::string digits = std::to_string(std::clamp(code, 0, 9999));
    return std::string(4 - digits.size(), '0') + digits;
}

int readIndexCode(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlankChar(text[i])) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') return 0;
        ++i;
    }
    int value = 0;
    for (; i < text.size(); ++i) {
        // Blanks between digits are skipped too: "2 03" gives 203.
        if (isBlankChar(text[i])) continue;
        if (text[i] < '0' || text[i] > '9') break;
        // Held at 99999 after each digit, so a long run of digits can't overflow the int.
        value = std::min(value * 10 + (text[i] - '0'), 99999);
    }
    return value;
}

int categorySequence(int code) {
    int page = code / 100;
    int item = code % 100;
    if (code < 0 || page < 1 || page > kCategoryPageCount || item < 1 || item > kCategoriesPerPage)
        return 0;
    return (page - 1) * kCategoriesPerPage + item;
}

int categoryCodeOfSequence(int sequence) {
    if (sequence < 1 || sequence > kCategoryCount) return 0;
    // Position 11 gives page 10 / 10 + 1 = 2 and item 10 % 10 + 1 = 1, code 201.
    return categoryCode((sequence - 1) / kCategoriesPerPage + 1,
                        (sequence - 1) % kCategoriesPerPage + 1);
}

AssetLiability classifyIndex(int code) {
    if (code >= 2000 && code <= 2999) return AssetLiability::Asset;
    if (code >= 3000 && code <= 3999) return AssetLiability::Liability;
    return AssetLiability::Neither;
}

std::string assetLiabilityLabel(int code) {
    if (code == 0) return std::string(11, ' ');
    return code < 3000 ? "**ASSET**  " : "*LIABILITY*";
}

}  // namespace homefin
