#pragma once
// The index code lists of the transaction data disk and the paged pick list made from them.
//
// TRCAT.DAT: sequential items, up to 14 pages of 11 (a title, then 10 category names); the
// category of item i on page p has the code 100 x p + i. ALCAT.DAT: a page count n, then
// 10 x n quoted items "CODE NAME" (4-digit code, a blank, the name cut to 26 or 16
// characters), a single blank for each unused item of the last page.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace homefin {

constexpr int kPickEntriesPerPage = 10;
constexpr int kMaxAssetIndexPages = 50;
constexpr int kFirstAssetPickPage = 15;
constexpr std::size_t kCategoryNameShown = 16;
constexpr std::size_t kAssetEntryLength = 31;
constexpr std::size_t kExportedAssetNameLength = 26;     // written with the asset records
constexpr std::size_t kReorganizedAssetNameLength = 16;  // written by the reorganisation
constexpr std::string_view kAssetPickTitle = "Assets & Liabilities";

struct PickPage {
    int number = 0;     // 1-14 for category pages, 15 onward for asset/liability pages
    std::string title;  // "0100 HOUSING", or kAssetPickTitle
    std::array<std::string, kPickEntriesPerPage> entries;  // "" where the file ended early
};

struct IndexPickList {
    // False when TRCAT.DAT is missing: F5 then does nothing in index fields and the index
    // help text is cut to 27 characters.
    bool categoryFileFound = false;
    int categoryPageCount = 0;
    std::vector<PickPage> pages;  // in paging order

    bool enabled() const { return categoryFileFound && !pages.empty(); }
};

// The bounds of what is held in memory; fewer than 14 category pages leaves out the
// asset/liability pages, as a program short of memory does.
struct PickListLimits {
    int categoryPages = 14;
    int assetPages = kMaxAssetIndexPages;
};

// Loads the pick list from the texts of TRCAT.DAT and ALCAT.DAT (nothing for a missing file).
// A file that ends early ends the loading at its last complete item.
IndexPickList loadIndexPickList(std::optional<std::string_view> categoryFile,
                                std::optional<std::string_view> assetFile,
                                PickListLimits limits = {});
// The code a pick list entry selects: its first four characters.
std::string pickEntryCode(std::string_view entry);

// TRCAT.DAT in full, as the category report names its groups and categories (page p, item i
// at [p - 1][i - 1]); names are kept whole, missing ones are empty.
struct CategoryNames {
    std::array<std::string, 14> titles;
    std::array<std::array<std::string, 10>, 14> names;
};
CategoryNames readCategoryNames(std::string_view categoryFile);
// The file text of a category list: every item quoted on its own line.
std::string categoryFileText(const CategoryNames& names);
// How a category name given outside the suite (a QIF category) is matched with the list's:
// upper case, without blanks, dashes and points.
std::string categoryNameKey(std::string_view name);

// One ALCAT.DAT item: the 4-character code, a blank and the name cut or padded to
// `nameLength` (31 characters for the export, 21 for the reorganisation).
std::string assetIndexItem(std::string_view indexCode, std::string_view name,
                           std::size_t nameLength);
// The ALCAT.DAT items of the asset/liability records in record order: one for each record
// that is not deleted and has an index number, with the name cut to `nameLength`.
std::vector<std::string> assetIndexItems(std::span<const std::string> records,
                                         std::size_t nameLength);
// The ALCAT.DAT text for the items in order, 10 to a page, at most 50 pages.
std::string assetIndexFileText(std::span<const std::string> items);

}  // namespace homefin
