/*
 * Turns the text of a form description into a FormDescription, and writes one back as text in the
 * same block order. Reading moves block by block over a single item cursor and stops at the first
 * block that cannot be completed; a second pass then holds the result to the screen and repairs
 * what does not fit. Unusable values are recorded as damage instead of ending the read. The
 * remaining functions pick or shorten help texts and test texts and explanation boxes against the
 * screen limits.
 */
#include "formats/form_description.h"

#include <algorithm>

#include "formats/sequential_items.h"
#include "formats/table_items.h"

namespace homefin {
namespace {

using ItemCursor = TableItems;

// A place is replaced as a whole, after its three numbers are read, so a read that ends midway
// leaves the built-in triple. Offset 70 with width 11 gives 81, past column 80, and is refused
// although each number is within its own range.
bool readFieldPlaces(ItemCursor& items, FormDescription& form) {
    for (FormFieldPlace& place : form.fields) {
        auto row = items.number(0, 10, place.rowOffset);
        if (!row) return false;
        auto column = items.number(0, kLastColumn - 1, place.columnOffset);
        if (!column) return false;
        auto width = items.number(1, kLastColumn, place.width);
        if (!width) return false;
        if (*column + *width > kLastColumn)
            items.markDamaged();  // the field would run off the screen
        else
            place = {*row, *column, *width};
    }
    return true;
}

bool readExplanations(ItemCursor& items, FormDescription& form) {
    for (std::vector<std::string>& lines : form.explanations) {
        if (!items.countedLines(kMaxExplanationLines, lines)) return false;
    }
    std::vector<std::string>& date = form.explanations[kDateExplanation];
    // The line and column constants count from 1, hence the minus 1 in the indexes. Both sizes are
    // tested first, since the box may have fewer lines or a shorter fourth line; it then stays as
    // read.
    if (date.size() >= kDateExplanationCommaLine &&
        date[kDateExplanationCommaLine - 1].size() >= kDateExplanationCommaColumn)
        date[kDateExplanationCommaLine - 1][kDateExplanationCommaColumn - 1] = ',';
    return true;
}

// The record layout is fixed by the files themselves; a description that disagrees with it is
// damaged and the layout stays as it is.
bool readRecordFields(ItemCursor& items, FormDescription& form) {
    for (std::size_t i = 0; i < form.recordFields.size(); ++i) {
        auto position = items.number(1, 128, kRecordFieldPlaces[i].position);
        if (!position) return false;
        auto length = items.number(1, 128, kRecordFieldPlaces[i].length);
        if (!length) return false;
        // A differing pair is marked as damage but not stored, so form.recordFields keeps its
        // built-in values whatever the text says.
        if (RecordFieldPlace{*position, *length} != kRecordFieldPlaces[i]) items.markDamaged();
    }
    return true;
}

// The number of complete blocks read.
int readBlocks(ItemCursor& items, FormDescription& form) {
    // The blocks share one cursor, so this order is the file's order and must match
    // formDescriptionText. Each early return counts the blocks finished before the failing one:
    // running out in the day table, the third block, returns 2.
    if (!readFieldPlaces(items, form)) return 0;
    if (!items.texts(form.helpTexts)) return 1;
    if (!items.numbers(form.days, 1, 31)) return 2;
    if (!readExplanations(items, form)) return 3;
    if (!items.numbers(form.listOffsets, 0, 77)) return 4;
    if (!items.numbers(form.fieldTypes, 1, 4)) return 5;
    if (!readRecordFields(items, form)) return 6;
    if (!items.numbers(form.searchWidths, 1, 78)) return 7;
    return 8;
}

}  // namespace

namespace {

// What was read must also fit the screen: a help text the message line, an explanation box the
// work area, the list columns the list line. What does not fit is damage: the help text is cut
// to the line, the box is not shown, the list keeps its built-in columns.
void keepToTheScreen(FormDescriptionRead& result) {
    FormDescription& form = result.form;
    for (std::string& help : form.helpTexts)
        if (!fitsMessageLine(help)) {
            help.resize(kMessageLineWidth);
            result.damaged = true;
        }
    for (int box = 0; box < kExplanationBoxCount; ++box)
        if (!explanationBoxOnScreen(form, box)) {
            form.explanations[box].clear();
            result.damaged = true;
        }
    bool increasing = true;
    for (std::size_t i = 1; i < form.listOffsets.size(); ++i)
        increasing = increasing && form.listOffsets[i] > form.listOffsets[i - 1];
    // The built-in last offset 67 plus 11 for the balance is exactly 78, so 68 is already too far
    // right. One bad offset replaces the whole set, because columns mixed from two layouts could
    // overlap.
    if (!increasing || form.listOffsets.back() + kListBalanceWidth > kListLineWidth) {
        form.listOffsets = kListLineOffsets;
        result.damaged = true;
    }
}

}  // namespace

FormDescriptionRead readFormDescription(std::string_view text) {
    FormDescriptionRead result = readTableFile<FormDescriptionRead>(text, readBlocks);
    // This runs after a read that was cut short too. Blocks not reached still hold empty texts and
    // built-in offsets, which pass the checks and add no damage.
    keepToTheScreen(result);
    return result;
}

std::string formDescriptionText(const FormDescription& form) {
    std::string text;
    for (const FormFieldPlace& place : form.fields)
        text += numberLine(std::array{place.rowOffset, place.columnOffset, place.width});
    for (const std::string& help : form.helpTexts) text += quotedLine(help);
    text += numberLine(form.days);
    for (const std::vector<std::string>& lines : form.explanations) text += countedLinesText(lines);
    text += numberLine(form.listOffsets);
    text += numberLine(form.fieldTypes);
    for (const RecordFieldPlace& place : form.recordFields)
        text += numberLine(std::array{place.position, place.length});
    text += numberLine(form.searchWidths);
    return text;
}

const std::string& fieldHelpText(const FormDescription& form, int formField) {
    // A reference is returned, so the empty text needs static storage to outlive the call. The
    // other results refer into `form` and last no longer than it does.
    static const std::string none;
    if (formField < 1 || formField > kFormFieldCount) return none;
    if (formField <= kHelpTextCount) return form.helpTexts[formField - 1];
    // Field 12 is even and gets entry 7, the eighth text; field 13 is odd and gets entry 8, the
    // ninth.
    return form.helpTexts[formField % 2 == 0 ? 7 : 8];
}

void cutIndexHelpText(FormDescription& form) {
    // The odd fields 11 to 19 share this entry, so the cut shows for them as well. Without the
    // size test, resize would lengthen a shorter text with NUL characters.
    std::string& help = form.helpTexts[kHelpTextCount - 1];
    if (help.size() > kIndexHelpWithoutList) help.resize(kIndexHelpWithoutList);
}

bool fitsMessageLine(std::string_view text) {
    return text.size() <= kMessageLineWidth;
}

bool explanationBoxOnScreen(const FormDescription& form, int box) {
    if (box < 0 || box >= kExplanationBoxCount) return false;
    const std::vector<std::string>& lines = form.explanations[box];
    std::size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    const BoxPlace place = kExplanationBoxPlaces[box];
    // For box 0, at row 13 and column 42, the limits work out at 36 characters and 10 lines.
    return lines.empty() || (place.column + static_cast<int>(widest + 3) - 1 <= kLastColumn &&
                             place.row + static_cast<int>(lines.size()) + 1 <= kLastWorkRow);
}

bool explanationBoxFits(const FormDescription& form, int box) {
    if (box < 0 || box >= kExplanationBoxCount) return false;
    const std::vector<std::string>& lines = form.explanations[box];
    if (lines.empty()) return true;
    std::size_t width = lines.front().size() + 3;
    int height = static_cast<int>(lines.size()) + 2;
    BoxPlace place = kExplanationBoxPlaces[box];
    // Box 1 opens at column 3, so a first line of 75 characters makes a width of 78 and ends
    // exactly at column 80.
    if (place.column + static_cast<int>(width) - 1 > kLastColumn) return false;
    if (place.row + height - 1 > kLastWorkRow) return false;
    for (const std::string& line : lines)
        if (line.size() > lines.front().size()) return false;
    return true;
}

}  // namespace homefin
