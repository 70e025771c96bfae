#pragma once
// Index codes: four digits, "0000" for none. 0101-1410 are the transaction categories of
// TRCAT.DAT (page x 100 + item, items 1-10 on pages 1-14); codes above 1410 name asset and
// liability items, 2000-2999 assets and 3000-3999 liabilities.

#include <string>
#include <string_view>

namespace homefin {

constexpr int kNoIndex = 0;
constexpr int kCategoryPageCount = 14;
constexpr int kCategoriesPerPage = 10;
constexpr int kLastCategoryCode = 1410;
constexpr int kCategoryCount = kCategoryPageCount * kCategoriesPerPage;  // 140

// Four digits with leading zeros; a value outside 0-9999 is held to that range.
std::string formatIndexCode(int code);
// The number in an index text ("0203", " 203", "203 " all give 203); blanks and text that is
// no number read as 0, and so does a negative number, which no index can be.
int readIndexCode(std::string_view text);

// 100 x page + item.
constexpr int categoryCode(int page, int item) {
    return 100 * page + item;
}
// The position 1-140 of a category code in the category list (0101 is 1, 0110 is 10, 0201 is
// 11, 1410 is 140), or 0 for a code that names no category: "0000", a page title code such as
// 0100, an item beyond 10 such as 0111, and the asset/liability codes.
int categorySequence(int code);
// The code at a position 1-140 of the category list (0 outside it).
int categoryCodeOfSequence(int sequence);

// Splits with a code of 1410 or less (a category or none) share out the transaction amount;
// asset/liability splits stand apart.
constexpr bool countsAgainstAmount(int code) {
    return code <= kLastCategoryCode;
}

enum class AssetLiability { Neither, Asset, Liability };
// The class of an asset/liability item code: 2000-2999 an asset, 3000-3999 a liability.
AssetLiability classifyIndex(int code);
// The mark shown beside an asset/liability record's index: "**ASSET**  " below 3000,
// "*LIABILITY*" from 3000, 11 blanks for no index.
std::string assetLiabilityLabel(int code);

}  // namespace homefin
