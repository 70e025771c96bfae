/*
 * Draws a boxed list over the work area and runs a key loop until an entry is taken or the user
 * backs out. Both pickers follow one path: openBox saves what lies beneath and draws the frame,
 * the loop moves a highlight and notes a choice, and closeBox puts the screen back. Leaving the
 * loop by break, not by return, is what brings control to closeBox. The index picker also turns
 * pages and records the page in the caller's position, while the account picker has a single page.
 */
#include "common/widgets/pick_list.h"

#include <algorithm>

#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/account_file.h"
#include "formats/fixed_fields.h"
#include "platform/keys.h"

namespace homefin {
namespace {

// A box with a separator under its heading row, in the line characters of every box.
struct PickBox {
    // Screen coordinates of the border itself, so the inside is one less than the difference: 74 -
    // 40 - 1 = 33 columns for the index box. Row top + 1 holds the heading and top + 2 the
    // separator, which puts entries from top + 3 on.
    int top, left, bottom, right;
    int innerWidth() const { return right - left - 1; }
    int firstEntryRow() const { return top + 3; }
    int textColumn() const { return left + 2; }
};

// Entries take rows 7 to 16, ten in all; a larger kPickEntriesPerPage would write over the bottom
// border in row 17.
constexpr PickBox kIndexBox{4, 40, 17, 74};
// Rows 7 to 21 give room for fifteen accounts, and the 23 text columns fit a two-character ID, a
// blank and a 20-character name exactly.
constexpr PickBox kAccountBox{4, 50, 22, 75};

const std::string kIndexPickHelp = "<Esc> ESCAPE  " + help::kUpDownHint +
                                   " CURSOR UP/DOWN  <PgUp/Dn> PREV/NEXT PAGE  <Enter> SELECT";
const std::string kAccountPickHelp =
    "<Esc> ESCAPE  " + help::kUpDownHint + " CURSOR UP/DOWN  <Enter> SELECT";

// What a pick list covers, to be put back as it was.
struct CoveredScreen {
    SavedRect box;
    SavedRect helpLine;
    std::string helpText;
};

CoveredScreen openBox(ProgramContext& context, const PickBox& box, const std::string& helpText) {
    // The braces evaluate left to right and before any drawing, so both rectangles and the help
    // text are taken while the old screen is still intact.
    CoveredScreen covered{
        saveRect(context, box.top, box.left, box.right - box.left + 1, box.bottom - box.top + 1),
        saveRect(context, 25, 1, 80, 1), context.state.helpText};
    const int width = box.innerWidth();
    printAt(context, boxTop(width), box.top, box.left, kNormal);
    printAt(context, "\xB3" + std::string(width, '\xC4') + "\xB3", box.top + 2, box.left, kNormal);
    for (int row = box.top + 1; row < box.bottom; ++row)
        if (row != box.top + 2) printAt(context, boxSide(width), row, box.left, kNormal);
    printAt(context, boxBottom(width), box.bottom, box.left, kNormal);
    showHelpLine(context, helpText);
    return covered;
}

void closeBox(ProgramContext& context, const CoveredScreen& covered) {
    // The help text is state kept beside the screen, so restoring the characters of row 25 alone
    // would leave it naming the list's keys.
    restoreRect(context, covered.box);
    restoreRect(context, covered.helpLine);
    context.state.helpText = covered.helpText;
}

// A line of text inside the box, cut or padded so that it covers what the last page showed.
void putLine(ProgramContext& context, const PickBox& box, int row, std::string_view text) {
    // Text starts one column inside the border, hence one column less than the inner width; in the
    // index box it covers columns 42 to 73.
    printAt(context, fitText(text, box.innerWidth() - 1), row, box.textColumn(), kNormal);
}

void highlight(ProgramContext& context, const PickBox& box, int entry, std::uint8_t attribute) {
    // Changes attributes only and spans the full inner width, including the blank column before
    // the text, so the entry need not be printed again.
    fillAttribute(context, box.firstEntryRow() + entry, box.left + 1, box.innerWidth(), attribute);
}

bool holdsCode(std::string_view entry) {
    const std::string code = pickEntryCode(entry);
    return code.size() == 4 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void showPage(ProgramContext& context, const PickPage& page) {
    putLine(context, kIndexBox, kIndexBox.top + 1, page.title);
    for (int entry = 0; entry < kPickEntriesPerPage; ++entry)
        putLine(context, kIndexBox, kIndexBox.firstEntryRow() + entry, page.entries[entry]);
}

}  // namespace

std::optional<std::string> pickIndexCode(ProgramContext& context, const IndexPickList& list,
                                         IndexPickPosition& position) {
    if (list.pages.empty()) return std::nullopt;
    const int lastPage = static_cast<int>(list.pages.size()) - 1;
    // A position kept from an earlier, longer list may lie past the end: index 15 with 14 pages
    // becomes 13.
    position.pageIndex = std::clamp(position.pageIndex, 0, lastPage);

    CoveredScreen covered = openBox(context, kIndexBox, kIndexPickHelp);
    int entry = 0;
    showPage(context, list.pages[position.pageIndex]);
    highlight(context, kIndexBox, entry, kFieldHighlight);

    std::optional<std::string> chosen;
    for (;;) {
        const std::string keyText = waitKey(context);
        const PickPage& page = list.pages[position.pageIndex];
        if (leavesBack(keyText)) break;
        if (keyText == key::Enter) {
            // Enter on an entry without a code is ignored and the list stays open.
            if (!holdsCode(page.entries[entry])) continue;
            chosen = pickEntryCode(page.entries[entry]);
            break;
        }
        int newPage = position.pageIndex;
        int newEntry = entry;
        if (keyText == key::Up)
            newEntry = std::max(entry - 1, 0);
        else if (keyText == key::Down)
            newEntry = std::min(entry + 1, kPickEntriesPerPage - 1);
        else if (keyText == key::PgUp)
            newPage = std::max(position.pageIndex - 1, 0);
        else if (keyText == key::PgDn)
            newPage = std::min(position.pageIndex + 1, lastPage);
        else
            continue;

        // The old bar is cleared before a page is drawn or the entry changes, while entry still
        // names the highlighted row.
        highlight(context, kIndexBox, entry, kNormal);
        // Only a real page change returns the bar to the first entry; PgUp on the first page or
        // PgDn on the last leaves it where it is.
        if (newPage != position.pageIndex) {
            position.pageIndex = newPage;
            showPage(context, list.pages[newPage]);
            newEntry = 0;
        }
        entry = newEntry;
        highlight(context, kIndexBox, entry, kFieldHighlight);
    }
    closeBox(context, covered);
    return chosen;
}

std::string accountPickLine(std::string_view accountRecord) {
    return accountId(accountRecord) + " " + accountName(accountRecord);
}

std::optional<std::string> pickAccount(ProgramContext& context,
                                       std::span<const std::string> lines) {
    if (lines.empty()) return std::nullopt;
    // Index of the last line shown: with fifteen lines min(15, 22 - 7) - 1 = 14. Further lines are
    // neither drawn nor reachable, which keeps the bottom border intact.
    const int lastLine =
        std::min(static_cast<int>(lines.size()), kAccountBox.bottom - kAccountBox.firstEntryRow()) -
        1;

    CoveredScreen covered = openBox(context, kAccountBox, kAccountPickHelp);
    putLine(context, kAccountBox, kAccountBox.top + 1, "ID   ACCOUNT");
    for (int line = 0; line <= lastLine; ++line)
        putLine(context, kAccountBox, kAccountBox.firstEntryRow() + line, lines[line]);
    int current = 0;
    highlight(context, kAccountBox, current, kFieldHighlight);

    std::optional<std::string> chosen;
    for (;;) {
        const std::string keyText = waitKey(context);
        if (leavesBack(keyText)) break;
        if (keyText == key::Enter) {
            // The ID is cut from the front of the shown line, so callers must pass lines laid out
            // as accountPickLine builds them.
            const std::string id = fitText(lines[current], kAccountIdLength);
            if (isBlank(id)) continue;
            chosen = id;
            break;
        }
        int next = current;
        if (keyText == key::Up)
            next = std::max(current - 1, 0);
        else if (keyText == key::Down)
            next = std::min(current + 1, lastLine);
        else
            continue;
        highlight(context, kAccountBox, current, kNormal);
        current = next;
        highlight(context, kAccountBox, current, kFieldHighlight);
    }
    closeBox(context, covered);
    return chosen;
}

}  // namespace homefin
