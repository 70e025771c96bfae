/*
 * Builds menu tables from a description, draws the title frame, runs the menu bar with its
 * pull-down panels and opens framed boxes. menuLoop moves along the bar and passes Enter to
 * pullDown, which saves the screen under its panel, moves among the entries and restores the
 * screen before it returns. Both keep the current choice in the context block, where showChoice
 * reads it afterwards. Menu and entry numbers in the block count from 1, while the vectors are
 * indexed from 0. Each saved rectangle is taken before anything is drawn over it.
 */
#include "common/widgets/menu_bar.h"

#include <algorithm>
#include <stdexcept>

#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "platform/keys.h"

namespace homefin {
namespace {

constexpr std::uint8_t kFrameLines = 14;   // yellow on black
constexpr std::uint8_t kFrameTitle = 224;  // black on yellow
constexpr char kHorizontal = '\xC4';

// For a text of blanks the search gives npos, and npos + 1 wraps to 0, so the whole text is
// erased.
std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Writes `text` so that it ends at column 79 of row 1, after `erase` line cells that wipe out
// a longer text written there before.
void printOnTopBorder(ProgramContext& context, const std::string& text, int erase) {
    // A title of 19 characters starts at column 61 and ends at 79, which leaves the frame's corner
    // at column 80 alone.
    int column = 80 - static_cast<int>(text.size());
    printAt(context, std::string(erase, kHorizontal), 1, column - erase, kFrameLines);
    printAt(context, text, 1, column, kFrameTitle);
}

void showTitle(ProgramContext& context, const MenuTable& menu, std::uint8_t value) {
    printAt(context, menu.title, 2, menu.titleColumn, value);
}

// Entry 1 stands on row 4, below the panel's blank top line. Starting one column in leaves the
// panel's outer blanks in reverse when the entry changes its attribute.
void showEntry(ProgramContext& context, const MenuTable& menu, int item, std::uint8_t value) {
    printAt(context, menu.entries[item - 1], item + 3, menu.titleColumn + 1, value);
}

SavedRect openPanel(ProgramContext& context, const MenuTable& menu) {
    int width = menu.panelWidth();
    // The height adds a blank line above and below the entries: three entries cover rows 3 to 7,
    // so the panel also hides the bottom line of the title frame.
    SavedRect under = saveRect(context, 3, menu.titleColumn, width, menu.entryCount() + 2);
    printAt(context, std::string(width, ' '), 3, menu.titleColumn, kReverse);
    for (int item = 1; item <= menu.entryCount(); ++item)
        printAt(context, " " + menu.entries[item - 1] + " ", item + 3, menu.titleColumn, kReverse);
    printAt(context, std::string(width, ' '), menu.entryCount() + 4, menu.titleColumn, kReverse);
    return under;
}

// The panel rolls up: the screen under it comes back one row at a time from the bottom.
void rollUp(ProgramContext& context, const SavedRect& under) {
    for (int row = under.height - 1; row >= 0; --row) {
        restoreRectRow(context, under, row);
        context.console.pause(kRollUpPause);
    }
}

void blink(ProgramContext& context, const MenuTable& menu, int item) {
    // Eight steps alternate normal and reverse, so the entry ends in reverse; at 20 ms each the
    // blink takes 160 ms.
    for (int step = 0; step < 8; ++step) {
        showEntry(context, menu, item, step % 2 == 0 ? kNormal : kReverse);
        context.console.pause(kBlinkPause);
    }
}

// The pull-down phase; true when an entry was chosen, false after Esc.
bool pullDown(ProgramContext& context, const MenuBar& bar) {
    const MenuTable& menu = bar.menus[context.block.handoverMenu - 1];
    SavedRect under = openPanel(context, menu);
    showHelpLine(context, bar.wording.pullDownHelp);
    // A reference into the block, so each move is stored at once. It restarts at 1 whenever a
    // panel opens, and after Esc it keeps the last entry reached.
    std::int16_t& item = context.block.handoverItem;
    item = 1;
    showEntry(context, menu, item, kNormal);
    for (;;) {
        std::string pressed = getAnswerKey(context);
        if (pressed == key::Up && item > 1) {
            showEntry(context, menu, item, kReverse);
            --item;
            showEntry(context, menu, item, kNormal);
        } else if (pressed == key::Down && item < menu.entryCount()) {
            showEntry(context, menu, item, kReverse);
            ++item;
            showEntry(context, menu, item, kNormal);
        } else if (leavesBack(pressed)) {
            if (pressed == key::Terminate)
                restoreRect(context, under);  // no animation now
            else
                rollUp(context, under);
            // Back on the bar its own help must show again. A choice leaves the pull-down's help
            // standing until showMenuHome replaces it.
            showHelpLine(context, bar.wording.barHelp);
            return false;
        } else if (pressed == key::Enter) {
            blink(context, menu, item);
            rollUp(context, under);
            return true;
        }
    }
}

}  // namespace

MenuBar buildMenus(const MenuDescription& description) {
    if (description.menus.empty() || description.menus.size() > 4)
        throw std::invalid_argument("a menu bar holds 1 to 4 menus");
    MenuBar bar{{}, description.barText, description.programTitle, description.wording};
    for (const MenuDescription::Menu& given : description.menus) {
        if (given.entries.empty() || given.entries.size() > 6)
            throw std::invalid_argument("a menu holds 1 to 6 entries");
        MenuTable menu;
        menu.titleColumn = given.column + 2;
        menu.title = given.title;
        // The longest entry has to be known before the next loop can pad the entries to one width.
        for (const std::string& text : given.entries)
            menu.entryWidth = std::max(menu.entryWidth, static_cast<int>(text.size()));
        for (const std::string& text : given.entries) {
            std::string entry = " " + text;
            // Equal widths give each entry a highlight of the same length: "Last Search" beside a
            // longest text of 19 becomes one blank, 11 characters and 9 blanks, 21 in all.
            entry.resize(menu.entryWidth + 2, ' ');
            menu.entries.push_back(entry);
        }
        // The sum is the panel's last column: title column 44 with a longest entry of 20 gives 44
        // + 24 - 1 = 67.
        if (menu.titleColumn + menu.panelWidth() - 1 > kScreenColumns)
            throw std::invalid_argument("a pull-down menu must fit on the screen");
        bar.menus.push_back(menu);
    }
    return bar;
}

void drawTitleFrame(ProgramContext& context, const std::string& programTitle) {
    // The 78 is the inner width; with the two corners the frame fills 80 columns.
    printAt(context, boxTop(78), 1, 1, kFrameLines);
    printAt(context, boxSide(78), 2, 1, kFrameLines);
    printAt(context, boxBottom(78), 3, 1, kFrameLines);
    printOnTopBorder(context, programTitle, 0);
}

void redrawTitle(ProgramContext& context, const std::string& programTitle) {
    printOnTopBorder(context, programTitle, 20);
}

void showChoice(ProgramContext& context, const MenuBar& bar) {
    const MenuTable& menu = bar.menus[context.block.handoverMenu - 1];
    const std::string& entry = menu.entries[context.block.handoverItem - 1];
    // The table's padding is cut to one blank so that the text ends close to the corner. " Write
    // Checks " takes 14 columns, and with the 9 line cells it covers a title of 19.
    printOnTopBorder(context, withoutTrailingBlanks(entry) + " ", 9);
}

void showMenuHome(ProgramContext& context, const MenuBar& bar) {
    showHelpLine(context, bar.wording.barHelp);
    clearMessage(context);
    redrawTitle(context, bar.programTitle);
}

bool menuLoop(ProgramContext& context, const MenuBar& bar) {
    // A block from elsewhere may hold any number; the bar stands on one of its menus.
    std::int16_t& menu = context.block.handoverMenu;
    // The held number goes back into the block, because pullDown and showChoice index the menus
    // with it.
    menu = static_cast<std::int16_t>(std::clamp<int>(menu, 1, bar.menuCount()));
    // The bar text must come first, since the highlighted title is printed over its place on row
    // 2.
    showMessage(context, bar.barText);
    showTitle(context, bar.menus[menu - 1], kReverse);
    for (;;) {
        std::string pressed = getAnswerKey(context);
        if (pressed == key::Left && menu > 1) {
            showTitle(context, bar.menus[menu - 1], kNormal);
            --menu;
            showTitle(context, bar.menus[menu - 1], kReverse);
        } else if (pressed == key::Right && menu < bar.menuCount()) {
            showTitle(context, bar.menus[menu - 1], kNormal);
            ++menu;
            showTitle(context, bar.menus[menu - 1], kReverse);
        } else if (pressed == key::Enter) {
            // After Esc in the panel the loop goes on with the same title still highlighted.
            if (pullDown(context, bar)) return true;
        } else if (pressed == key::Terminate) {
            return false;
        }
    }
}

FramedBox openFramedBox(ProgramContext& context, int row, int column, int width, int height) {
    // Members are initialized in order before any drawing, so the box keeps the untouched screen
    // and the colour selected at that moment.
    FramedBox box{saveRect(context, row, column, width, height), context.state.colour};
    int inner = std::max(width - 2, 0);
    printAt(context, boxTop(inner), row, column, kNormal);
    for (int line = 1; line < height - 1; ++line)
        printAt(context, boxSide(inner), row + line, column, kNormal);
    // A box of height 1 is just its top line; one of height 8 has its sides at offsets 1 to 6 and
    // its bottom at 7.
    if (height > 1) printAt(context, boxBottom(inner), row + height - 1, column, kNormal);
    return box;
}

// Boxes that overlap must be closed in the reverse order of opening, because each puts back the
// screen as it found it.
void closeFramedBox(ProgramContext& context, const FramedBox& box) {
    restoreRect(context, box.under);
    context.state.colour = box.colour;
}

}  // namespace homefin
