/*
 * Reads the two index lists of the transaction disk into pages to pick from, and produces the
 * texts of both files. No code is stored with a category: it follows from the item's position, so
 * readers and writer keep to a title and 10 names per page. Asset items carry their code in their
 * own text. loadIndexPickList loads category pages before asset pages, and categoryPageCount
 * depends on that order. For the asset file, assetIndexItems picks the records and
 * assetIndexFileText pages the result.
 */
#include "formats/code_lists.h"

#include <algorithm>
#include <cctype>

#include "formats/asset_record.h"
#include "formats/fixed_fields.h"
#include "formats/index_codes.h"
#include "formats/sequential_items.h"

namespace homefin {
namespace {

std::string categoryEntry(int code, std::string_view item) {
    return formatIndexCode(code) + " " + std::string(item.substr(0, kCategoryNameShown));
}

// A count item: the number it starts with; no number reads as 0.
int countValue(std::string_view item) {
    std::size_t i = 0;
    while (i < item.size() && item[i] == ' ') ++i;
    if (i < item.size() && item[i] == '-') return 0;
    if (i < item.size() && item[i] == '+') ++i;
    // The cap of 1,000,000 is applied after each digit, so the next step reaches at most
    // 10,000,009 and a long run of digits cannot overflow.
    int value = 0;
    for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i)
        value = std::min(value * 10 + (item[i] - '0'), 1'000'000);
    return value;
}

// A double quote cannot stand inside a quoted item; it would end the item early and shift
// every item after it.
std::string quotable(std::string_view text) {
    std::string item(text);
    std::replace(item.begin(), item.end(), '"', '\'');
    return item;
}

void loadCategoryPages(std::string_view text, int pageLimit, IndexPickList& list) {
    std::size_t position = 0;
    std::string item;
    for (int page = 1; page <= std::min(pageLimit, kCategoryPageCount); ++page) {
        PickPage pickPage;
        pickPage.number = page;
        // Item 0 is the title, so a full page takes 11 reads; item 3 of page 2 gets code 0203.
        for (int i = 0; i <= kPickEntriesPerPage; ++i) {
            if (!readSequentialItem(text, position, item)) {
                // A page with a title but too few names is kept, its other entries empty; without
                // a title there is no page.
                if (i > 0) list.pages.push_back(pickPage);
                list.categoryPageCount = static_cast<int>(list.pages.size());
                return;
            }
            std::string entry = categoryEntry(categoryCode(page, i), item);
            if (i == 0)
                pickPage.title = entry;
            else
                pickPage.entries[i - 1] = entry;
        }
        list.pages.push_back(pickPage);
    }
    list.categoryPageCount = static_cast<int>(list.pages.size());
}

void loadAssetPages(std::string_view text, int pageLimit, IndexPickList& list) {
    std::size_t position = 0;
    std::string item;
    if (!readSequentialItem(text, position, item)) return;
    // The smallest of the file's own count, the caller's limit and 50 is used, and the reads below
    // still stop where the text ends.
    int pages = std::min({countValue(item), pageLimit, kMaxAssetIndexPages});
    for (int page = 0; page < pages; ++page) {
        PickPage pickPage;
        pickPage.number = kFirstAssetPickPage + page;
        pickPage.title = std::string(kAssetPickTitle);
        for (int i = 0; i < kPickEntriesPerPage; ++i) {
            if (!readSequentialItem(text, position, item)) {
                if (i > 0) list.pages.push_back(pickPage);
                return;
            }
            pickPage.entries[i] = item.substr(0, kAssetEntryLength);
        }
        list.pages.push_back(pickPage);
    }
}

}  // namespace

IndexPickList loadIndexPickList(std::optional<std::string_view> categoryFile,
                                std::optional<std::string_view> assetFile, PickListLimits limits) {
    IndexPickList list;
    if (!categoryFile) return list;
    list.categoryFileFound = true;
    loadCategoryPages(*categoryFile, limits.categoryPages, list);
    // This tests the limit asked for, not the pages read: a category file that ends early still
    // gets the asset pages, numbered from 15.
    if (limits.categoryPages < kCategoryPageCount || !assetFile) return list;
    loadAssetPages(*assetFile, limits.assetPages, list);
    return list;
}

std::string pickEntryCode(std::string_view entry) {
    return std::string(entry.substr(0, 4));
}

CategoryNames readCategoryNames(std::string_view categoryFile) {
    CategoryNames names;
    std::size_t position = 0;
    std::string item;
    for (int page = 0; page < kCategoryPageCount; ++page) {
        for (int i = 0; i <= kPickEntriesPerPage; ++i) {
            if (!readSequentialItem(categoryFile, position, item)) return names;
            if (i == 0)
                names.titles[page] = item;
            else
                names.names[page][i - 1] = item;
        }
    }
    return names;
}

// "Auto-Ins. Co" and "AUTO INS CO" both give "AUTOINSCO".
std::string categoryNameKey(std::string_view name) {
    std::string key;
    for (char c : name)
        if (c != ' ' && c != '-' && c != '.')
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

std::string categoryFileText(const CategoryNames& names) {
    std::string text;
    // An empty name is written as an item too, so 14 x 11 = 154 items come out and later
    // categories keep their codes.
    for (int page = 0; page < kCategoryPageCount; ++page) {
        text += quotedLine(quotable(names.titles[page]));
        for (const std::string& name : names.names[page]) text += quotedLine(quotable(name));
    }
    return text;
}

std::string assetIndexItem(std::string_view indexCode, std::string_view name,
                           std::size_t nameLength) {
    return fitText(indexCode, 4) + " " + fitText(name.substr(0, nameLength), nameLength);
}

std::vector<std::string> assetIndexItems(std::span<const std::string> records,
                                         std::size_t nameLength) {
    std::vector<std::string> items;
    for (const std::string& record : records) {
        const std::string index = assetField(record, kAssetIndexField);
        if (isDeletedAsset(record) || isBlank(index)) continue;
        items.push_back(
            assetIndexItem(index, assetField(record, kAssetDescriptionField), nameLength));
        // The limit of 50 x 10 = 500 counts items kept, so deleted records and those without an
        // index use up no place.
        if (items.size() == kMaxAssetIndexPages * kPickEntriesPerPage) break;
    }
    return items;
}

std::string assetIndexFileText(std::span<const std::string> items) {
    std::size_t count =
        std::min<std::size_t>(items.size(), kMaxAssetIndexPages * kPickEntriesPerPage);
    // Rounds up: 23 items give (23 + 9) / 10 = 3 pages, so 30 items are written, the last 7 a
    // single blank, because loadAssetPages reads 10 to a page. No items give the count line "0"
    // alone.
    std::size_t pages = (count + kPickEntriesPerPage - 1) / kPickEntriesPerPage;
    std::string text = std::to_string(pages) + "\r\n";
    for (std::size_t i = 0; i < pages * kPickEntriesPerPage; ++i)
        text += quotedLine(i < count ? quotable(items[i]) : std::string(" "));
    return text;
}

}  // namespace homefin
