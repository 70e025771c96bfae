/*
 * Draws the seven-field asset form from a given top row and runs the loop that edits it.
 * drawAssetForm paints labels and empty cells, showAssetValues fills the cells, and editAssetForm
 * walks the fields, sending each value through checkField before it moves on. The values live in
 * the caller's array and change there as each field is left, so a caller that gets Abandoned back
 * may hold edits made before that. Screen rows are the top row plus an offset from the description
 * tables, which lets one layout serve at different heights.
 */
#include "programs/holdrec/asset_form.h"

#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/field_editor.h"
#include "common/widgets/menu_bar.h"
#include "formats/fixed_fields.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"
#include "platform/keys.h"

namespace homefin::holdrec {
namespace {

constexpr std::uint8_t kBandColour = 31;
constexpr std::uint8_t kBlockRowColour = 1;  // blue on black: the band's upper edge

// Entries count from 1 and the table from 0. The asset/liability mark is no entry: showMark reads
// its place directly.
const AssetFieldPlace& placeOf(const AssetFormDescription& tables, int entry) {
    return tables.places[static_cast<std::size_t>(entry - 1)];
}

std::string& valueOf(AssetValues& values, int entry) {
    return values[static_cast<std::size_t>(entry - 1)];
}

// The type guides the field editor, and Amount also tells editAssetForm to put the old value back
// when the form is abandoned.
FieldType typeOf(int entry) {
    switch (entry) {
        case kNumberEntry:
        case kIndexEntry:
            return FieldType::Digits;
        case kCostEntry:
        case kValueEntry:
            return FieldType::Amount;
        case kPurchaseDateEntry:
        case kModifiedDateEntry:
            return FieldType::Date;
        default:
            return FieldType::Text;
    }
}

// A blank index prints 11 spaces, so that the mark of the record shown before does not stay on the
// screen.
void showMark(ProgramContext& context, const AssetFormDescription& tables, int topRow,
              const std::string& index) {
    const AssetFieldPlace& place = tables.places[kAssetMarkPlace];
    const std::string mark =
        isBlank(index) ? std::string(11, ' ') : assetLiabilityLabel(readIndexCode(index));
    printAt(context, mark, topRow + place.rowOffset, place.column, kBandColour);
}

// Shows one help box and holds the program until a key is pressed. A box without lines is skipped
// altogether, with no wait.
void showHelpBox(ProgramContext& context, const AssetFormDescription& tables, int box) {
    const std::vector<std::string>& lines = tables.helpBoxes[static_cast<std::size_t>(box)];
    if (lines.empty()) return;
    std::size_t width = 0;
    for (const std::string& line : lines) width = std::max(width, line.size());
    // The text starts two columns inside the frame and leaves two on its right: a longest line of
    // 30 characters gives a box 34 wide. The two extra rows are the top and bottom edges.
    const int boxWidth = static_cast<int>(width) + 4;
    FramedBox frame = openFramedBox(context, kAssetHelpBoxRow, kAssetHelpBoxColumn, boxWidth,
                                    static_cast<int>(lines.size()) + 2);
    for (std::size_t i = 0; i < lines.size(); ++i)
        printAt(context, lines[i], kAssetHelpBoxRow + 1 + static_cast<int>(i),
                kAssetHelpBoxColumn + 2, kNormal);
    // The prompt overwrites the field's own help text, so that line is kept here and put back
    // before the box closes.
    const SavedMessageLine saved = saveMessageLine(context);
    showMessage(context, kPressEnterMessage);
    getAnswerKey(context);
    restoreMessageLine(context, saved);
    closeFramedBox(context, frame);
}

// The check of a field when it is left; false when it is to be entered again.
bool checkField(ProgramContext& context, const AssetFormDescription& tables, int topRow,
                FormUse use, int entry, AssetValues& values, const std::string& before) {
    const Blanks blanks = use == FormUse::Search ? Blanks::Accepted : Blanks::Refused;
    std::string& value = valueOf(values, entry);
    switch (entry) {
        case kCostEntry:
        case kValueEntry: {
            Checked checked = checkAmount(value, blanks);
            if (!checked.valid) {
                // A refused amount falls back to the value held before the edit, while a refused
                // date or index stays as typed for the user to correct.
                value = before;
                return false;
            }
            value = checked.text;
            // A new record is worth what it cost until the user says otherwise.
            std::string& current = valueOf(values, kValueEntry);
            // With a current value of 0, an original amount typed as 12.5 puts 12.50 in both
            // fields. Changing the original amount to 20 afterwards leaves the current value at
            // 12.50, since it is no longer 0.
            if (use == FormUse::Add && entry == kCostEntry && readMoney(current) == 0) {
                current = value;
                const AssetFieldPlace& place = placeOf(tables, kValueEntry);
                printAt(context, current, topRow + place.rowOffset, place.column, kNormal);
            }
            return true;
        }
        case kPurchaseDateEntry:
        case kModifiedDateEntry: {
            Checked checked = checkAssetDate(value, tables.days);
            if (!checked.valid) {
                showHelpBox(context, tables,
                            entry == kPurchaseDateEntry ? kPurchaseDateHelp : kModifiedDateHelp);
                return false;
            }
            value = checked.text;
            return true;
        }
        case kIndexEntry: {
            Checked checked = checkIndex(value, blanks);
            if (!checked.valid) {
                showHelpBox(context, tables, kIndexHelp);
                return false;
            }
            value = checked.text;
            // The mark is derived from the index, so it is printed anew whenever an index passes.
            showMark(context, tables, topRow, value);
            return true;
        }
        default:
            return true;
    }
}

}  // namespace

void drawAssetForm(ProgramContext& context, const AssetFormDescription& tables, int topRow) {
    printAt(context, std::string(80, '\xDC'), topRow, 1, kBlockRowColour);
    for (int offset = 1; offset <= 5; ++offset)
        printAt(context, std::string(80, ' '), topRow + offset, 1, kBandColour);
    printAt(context, "    Rec # ", topRow + 1, 1, kBandColour);
    printAt(context, "    Description ", topRow + 1, 11, kBandColour);
    printAt(context, "   Original:      Amount ", topRow + 3, 1, kBandColour);
    printAt(context, "       Date ", topRow + 3, 37, kBandColour);
    printAt(context, "       Index ", topRow + 3, 59, kBandColour);
    printAt(context, "Last Modified Date ", topRow + 5, 19, kBandColour);
    printAt(context, "     Current Value ", topRow + 5, 48, kBandColour);
    // The cells come after the band, whose full-width blanks would otherwise paint over them.
    for (int entry = 1; entry <= kAssetFormFields; ++entry) {
        const AssetFieldPlace& place = placeOf(tables, entry);
        printAt(context, std::string(static_cast<std::size_t>(place.width), ' '),
                topRow + place.rowOffset, place.column, kNormal);
    }
}

void showAssetValues(ProgramContext& context, const AssetFormDescription& tables, int topRow,
                     const AssetValues& values) {
    for (int entry = 1; entry <= kAssetFormFields; ++entry) {
        const AssetFieldPlace& place = placeOf(tables, entry);
        printAt(context, values[static_cast<std::size_t>(entry - 1)], topRow + place.rowOffset,
                place.column, kNormal);
    }
    showMark(context, tables, topRow, values[kIndexEntry - 1]);
}

// F1 accepts the form from whichever field the cursor is in, once that field passes its check;
// fields not visited keep the values the caller supplied.
FormEnd editAssetForm(ProgramContext& context, const AssetFormDescription& tables, int topRow,
                      FormUse use, AssetValues& values) {
    // Outside a search the record number is shown but cannot be reached, so an edit cannot point a
    // record at another number.
    const int first = use == FormUse::Search ? kNumberEntry : kDescriptionEntry;
    const int last = kValueEntry;
    int entry = first;
    for (;;) {
        showMessage(context, tables.helpTexts[static_cast<std::size_t>(entry - 1)]);
        const AssetFieldPlace& place = placeOf(tables, entry);
        Field field;
        field.row = topRow + place.rowOffset;
        field.column = place.column;
        field.text = valueOf(values, entry);
        field.type = typeOf(entry);
        field.formFieldNumber = entry;
        const std::string before = field.text;
        const std::string keyText = editField(context, field);
        valueOf(values, entry) = field.text;
        // Tested ahead of the check, so the user can leave even while the field holds something
        // invalid.
        if (leavesBack(keyText)) {
            // An amount typed but not checked is put back as it was.
            if (field.type == FieldType::Amount) valueOf(values, entry) = before;
            printAt(context, valueOf(values, entry), field.row, field.column, kNormal);
            return FormEnd::Abandoned;
        }
        const bool valid = checkField(context, tables, topRow, use, entry, values, before);
        // Printed again because the check may have changed the text, as when 12.5 becomes 12.50
        // set to the right.
        printAt(context, valueOf(values, entry), field.row, field.column, kNormal);
        // The entry is unchanged, so the same field is edited again whichever key ended it, F1
        // included.
        if (!valid) continue;
        if (keyText == key::F1) return FormEnd::Accepted;
        // The record forms wrap round: Up from field 2 goes to 7, and going on from 7 returns to
        // 2. A search form reports Above or Below at its ends instead, leaving the next step to
        // the caller.
        if (keyText == key::Up) {
            if (entry > first) {
                --entry;
            } else if (use == FormUse::Search) {
                return FormEnd::Above;
            } else {
                entry = last;
            }
        } else if (entry < last) {
            ++entry;
        } else if (use == FormUse::Search) {
            return FormEnd::Below;
        } else {
            entry = first;
        }
    }
}

}  // namespace homefin::holdrec
