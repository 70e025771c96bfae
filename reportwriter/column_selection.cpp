/*
 * Lets the user build a report format by picking catalogue items with a cursor, while a ruler of
 * headings and a running width show the result. createFormat draws the screen, asks for the title
 * and runs selectColumns, which handles the keys. Each accepted choice goes through append, which
 * keeps the entry list, the width and the ruler in step. The limits on entries and width are
 * checked before append is called, because append itself refuses nothing.
 */
#include "reportwriter/column_selection.h"

#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/screen/tones.h"
#include "common/widgets/field_editor.h"
#include "platform/keys.h"

namespace homefin::report {
namespace {

constexpr int kRulerRow = 22;
constexpr int kRulerLength = 78;  // columns 2 to 79 of rows 22 and 23
constexpr int kLastRulerColumn = 79;
constexpr int kCursorLength = 28;

// Item 1 lands on row 6, just under the headings on rows 4 and 5.
int itemRow(int item) {
    return item + 5;
}

std::string itemNumber(int item) {
    return " " + std::to_string(item);
}

void drawItem(ProgramContext& context, const Catalogue& catalogue, int item) {
    // Numbers of two digits start one column earlier, so the closing bracket is in column 22 and
    // the description in column 24 either way. drawCursor relies on this to cover the description
    // exactly.
    printAt(context, itemNumber(item) + ") " + catalogue.itemDescription(item), itemRow(item),
            item < 10 ? 20 : 19, kNormal);
}

void drawCursor(ProgramContext& context, const Catalogue& catalogue, int item) {
    printAt(context, " " + catalogue.itemDescription(item).substr(0, kCursorLength), itemRow(item),
            23, kFieldHighlight);
}

void showWidth(ProgramContext& context, int width) {
    std::string text = std::to_string(width);
    // Padded to three places so that a shorter number leaves no old digit behind.
    text.resize(3, ' ');
    printAt(context, text, 21, 19, kNormal);
}

// Writes on the ruler, cut at its last column.
void rulerText(ProgramContext& context, const std::string& text, int row, int column) {
    // Also keeps the length below from reaching zero or less. From column 70, for example, 10
    // characters fit.
    if (column > kLastRulerColumn || text.empty()) return;
    printAt(context, text.substr(0, static_cast<std::size_t>(kLastRulerColumn - column + 1)), row,
            column, kFieldHighlight);
}

struct Selection {
    // A reference, so chosen entries go straight into the caller's format.
    ReportFormat& format;
    int width = 0;
    int rulerPosition = 1;  // the last column used on the ruler row
    int rulerRow = kRulerRow;
    bool totals = false;
};

// A heading that runs past row 22 goes on at column 2 of row 23.
void addToRuler(ProgramContext& context, Selection& selection, const std::string& heading) {
    const int width = static_cast<int>(heading.size());
    const int position = selection.rulerPosition;
    // With 70 as the last used column and a heading of 12, 9 characters fill columns 71 to 79 and
    // the other 3 start row 23.
    if (selection.rulerRow == kRulerRow && position + width > kRulerLength) {
        const std::size_t first = static_cast<std::size_t>(std::max(0, 79 - position));
        rulerText(context, heading.substr(0, first), kRulerRow, position + 1);
        rulerText(context, heading.substr(std::min(first, heading.size())), kRulerRow + 1, 2);
    } else {
        rulerText(context, heading, selection.rulerRow, position + 1);
    }
    selection.rulerPosition += width;
    // Carries the position over to row 23. In the same example 70 + 12 = 82 becomes 4, the last of
    // columns 2 to 4 that the remainder took. On row 23 there is no further wrap, and rulerText
    // cuts what runs over.
    if (selection.rulerPosition > kRulerLength && selection.rulerRow == kRulerRow) {
        selection.rulerPosition -= kRulerLength;
        selection.rulerRow = kRulerRow + 1;
    }
}

void append(ProgramContext& context, const Catalogue& catalogue, Selection& selection, int code) {
    selection.format.entries.push_back(code);
    const int width = entryWidth(catalogue, code);
    // An entry without width is recorded but changes neither the ruler nor the width shown.
    if (width == 0) return;
    selection.width += width;
    addToRuler(context, selection, entryHeading(catalogue, code));
    showWidth(context, selection.width);
}

void showSelectionHelp(ProgramContext& context) {
    commandKeysMessage(context);
    showHelpLine(context,
                 "<Esc> ESCAPE  " + help::kUpDownHint + " SELECT  <Enter> CHOOSE  <F1> REPORT");
}

void addSpaces(ProgramContext& context, const Catalogue& catalogue, Selection& selection) {
    const int entries = static_cast<int>(selection.format.entries.size());
    // Refused before the question is asked when no spacer could fit any more.
    if (selection.width >= kMaxWidth || entries >= kMaxSpacerEntries) {
        errorTone(context);
        return;
    }
    for (;;) {
        LineAnswer answer = askLine(context, "HOW MANY SPACES DO YOU WANT TO ADD?", 2);
        if (leavesBack(answer.key)) break;
        int spaces = 0;
        // Blanks are skipped, so 1 followed by a blank and 2 reads as 12. Any other character that
        // is not a digit makes the whole answer 0, which adds nothing, just like an empty answer.
        for (char c : answer.text) {
            if (c == ' ') continue;
            if (c < '0' || c > '9') {
                spaces = 0;
                break;
            }
            spaces = spaces * 10 + (c - '0');
        }
        if (spaces == 0) break;
        // Too many spaces ask the question again, unlike 0, which ends it.
        if (spaces > kMaxSpacer || selection.width + spaces > kMaxWidth) {
            errorTone(context);
            continue;
        }
        // The code itself carries the number of spaces as its distance from kSpacerBase.
        append(context, catalogue, selection, kSpacerBase + spaces);
        break;
    }
}

}  // namespace

void drawCatalogueScreen(ProgramContext& context, const Catalogue& catalogue) {
    clearWorkArea(context);
    printAt(context, "     Column Description          Length", 4, 19, kNormal);
    printAt(context, "-------------------------       ------", 5, 20, kNormal);
    for (int item = 1; item <= catalogue.addSpacesItem(); ++item)
        drawItem(context, catalogue, item);
    printAt(context, "Columns Used:    0", 21, 2, kNormal);
}

// Expects the catalogue screen to be drawn already. The entries are emptied first and filled as
// the user chooses, so after Esc the format holds a partial selection, while its title is left
// alone.
bool selectColumns(ProgramContext& context, const Catalogue& catalogue, ReportFormat& format) {
    format.entries.clear();
    Selection selection{format};
    const int items = catalogue.addSpacesItem();
    int cursor = 1;
    drawCursor(context, catalogue, cursor);
    showSelectionHelp(context);
    for (;;) {
        const std::string keyText = getKey(context);
        if (keyText == key::Up || keyText == key::Down) {
            drawItem(context, catalogue, cursor);
            // An item number of two digits is drawn from column 19, and its leading blank wipes
            // the mark there, so the mark is put back.
            if (selection.totals && cursor == catalogue.totalsCode())
                printAt(context, "*", itemRow(cursor), 19, kNormal);
            cursor = keyText == key::Up ? (cursor == 1 ? items : cursor - 1)
                                        : (cursor == items ? 1 : cursor + 1);
            drawCursor(context, catalogue, cursor);
        } else if (leavesBack(keyText)) {
            return false;
        } else if (keyText == key::F1) {
            // Below kMinWidth the key does nothing and the selection goes on.
            if (selection.width > kMinWidth - 1) return true;
        } else if (keyText == key::Enter) {
            const int entries = static_cast<int>(format.entries.size());
            if (cursor == catalogue.totalsCode()) {
                // The totals entry can be chosen once; a second Enter on it is ignored without a
                // tone.
                if (selection.totals) continue;
                if (entries >= kMaxEntries) {
                    errorTone(context);
                    continue;
                }
                printAt(context, "*", itemRow(cursor), 19, kNormal);
                selection.totals = true;
                append(context, catalogue, selection, cursor);
            } else if (cursor == catalogue.addSpacesItem()) {
                addSpaces(context, catalogue, selection);
                showSelectionHelp(context);
            } else if (entries >= kMaxEntries ||
                       selection.width + entryWidth(catalogue, cursor) > kMaxWidth) {
                errorTone(context);
            } else {
                // Nothing marks a column as taken, so the same one may be chosen again while
                // entries and width allow.
                append(context, catalogue, selection, cursor);
            }
        }
    }
}

CreateResult createFormat(ProgramContext& context, const Catalogue& catalogue,
                          ReportFormat& format) {
    drawCatalogueScreen(context, catalogue);
    showHelpLine(context, help::kEscape);
    LineAnswer title = askLine(context, "REPORT TITLE?", kMaxTitleLength);
    if (leavesBack(title.key)) return CreateResult::BackToSource;
    // Built apart from the caller's format, which stays unchanged unless the selection is
    // finished.
    ReportFormat created;
    created.title = keptTitle(title.text);
    if (!selectColumns(context, catalogue, created)) return CreateResult::BackToChoice;
    format = created;
    return CreateResult::Created;
}

}  // namespace homefin::report
