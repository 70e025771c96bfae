/*
 * Reads the asset form's tables from sequential text and writes them back in the same order.
 * readTableFile is given readBlocks, which fills the form block by block and stops at the first
 * item it cannot get. A place or help box that is read but does not fit marks the items damaged,
 * and reading goes on with the built-in one kept.
 */
#include "formats/asset_form_description.h"

#include <algorithm>

#include "formats/table_items.h"
#include "formats/sequential_items.h"

namespace homefin {
namespace {

constexpr int kLastRowOffset = 5;  // the form's band has six rows
constexpr int kLastColumn = 80;

bool readPlaces(TableItems& items, AssetFormDescription& form) {
    for (AssetFieldPlace& place : form.places) {
        auto row = items.number(0, kLastRowOffset, place.rowOffset);
        if (!row) return false;
        auto column = items.number(1, kLastColumn, place.column);
        if (!column) return false;
        auto width = items.number(1, kLastColumn, place.width);
        if (!width) return false;
        // A field must keep the width of what it holds and stay on the screen.
        const bool sameWidth = *width == place.width;
        // The whole place is refused, row included: width 9 at column 73 would end in column 81,
        // one past the screen.
        if (!sameWidth || *column + *width - 1 > kLastColumn)
            items.markDamaged();
        else
            place = {*row, *column, *width};
    }
    return true;
}

bool readHelpBoxes(TableItems& items, AssetFormDescription& form) {
    for (std::vector<std::string>& lines : form.helpBoxes) {
        // Read into a list of its own, so a box that does not fit is still consumed and the next
        // one starts at the right item.
        std::vector<std::string> read;
        if (!items.countedLines(kMaxAssetHelpLines, read)) return false;
        if (assetHelpBoxFits(read))
            lines = std::move(read);
        else
            items.markDamaged();
    }
    return true;
}

// Returns how many blocks are complete; what an unfinished block has already put into the form
// stays there.
int readBlocks(TableItems& items, AssetFormDescription& form) {
    if (!readPlaces(items, form)) return 0;
    if (!items.texts(form.helpTexts)) return 1;
    if (!items.numbers(form.days, 1, 31)) return 2;
    if (!readHelpBoxes(items, form)) return 3;
    return 4;
}

}  // namespace

AssetFormDescriptionRead readAssetFormDescription(std::string_view text) {
    return readTableFile<AssetFormDescriptionRead>(text, readBlocks);
}

std::string assetFormDescriptionText(const AssetFormDescription& form) {
    std::string text;
    for (const AssetFieldPlace& place : form.places)
        text += numberLine(std::array{place.rowOffset, place.column, place.width});
    for (const std::string& help : form.helpTexts) text += quotedLine(help);
    text += numberLine(form.days);
    for (const std::vector<std::string>& lines : form.helpBoxes) text += countedLinesText(lines);
    return text;
}

bool assetHelpBoxFits(const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    const int width = static_cast<int>(longest) + 4;
    const int height = static_cast<int>(lines.size()) + 2;
    // From column 41 to 80 a box may be 40 wide, so 36 characters a line; from row 14 to 24 it may
    // be 11 high, so 9 lines.
    return kAssetHelpBoxColumn + width - 1 <= kLastColumn && kAssetHelpBoxRow + height - 1 <= 24;
}

}  // namespace homefin
