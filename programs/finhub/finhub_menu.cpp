/*
 * Draws the menu bar and its pull-downs and reads keys until an entry is chosen. finhubMenus first
 * turns the shared table into titles and padded entry texts. chooseMainEntry then moves along the
 * bar, and Enter opens pullDown, which returns an entry or sends the user back to the bar. Both
 * take their keys through finhubKey, so a hot key never reaches them as a choice. Menus and
 * entries are counted from 1 and vectors from 0, hence the many subtractions of 1.
 */
#include <algorithm>

#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "platform/keys.h"
#include "programs/finhub/finhub.h"

namespace homefin::finhub {
namespace {

constexpr std::uint8_t kRuleColour = 14;    // yellow on black
constexpr std::uint8_t kTitleColour = 224;  // black on yellow

// Entry 1 lies on row 4, below the blank top row of the panel. Starting one column in leaves the
// reverse border at both sides untouched when the highlight moves.
void showEntry(ProgramContext& context, const FinhubMenu& menu, int item, std::uint8_t value) {
    printAt(context, menu.entries[item - 1], item + 3, menu.column + 1, value);
}

// The pull-down of one menu; the chosen entry, or 0 after Esc. The screen under the panel is
// put back at once either way.
int pullDown(ProgramContext& context, const FinhubMenu& menu) {
    // One border column on each side: "Income Statement" has 16 characters, its padded entry 18
    // and the panel 20.
    int width = menu.width() + 2;
    // Must come before the first print of the panel. The height counts the entries plus a blank
    // row above and below them.
    SavedRect under = saveRect(context, 3, menu.column, width, menu.entryCount() + 2);
    showHelpLine(context, help::kPullDown);
    printAt(context, std::string(width, ' '), 3, menu.column, kReverse);
    for (int item = 1; item <= menu.entryCount(); ++item)
        printAt(context, " " + menu.entries[item - 1] + " ", item + 3, menu.column, kReverse);
    printAt(context, std::string(width, ' '), menu.entryCount() + 4, menu.column, kReverse);
    int item = 1;
    showEntry(context, menu, item, kNormal);
    for (;;) {
        std::string pressed = finhubKey(context);
        if (pressed == key::Up && item > 1) {
            showEntry(context, menu, item, kReverse);
            showEntry(context, menu, --item, kNormal);
        } else if (pressed == key::Down && item < menu.entryCount()) {
            showEntry(context, menu, item, kReverse);
            showEntry(context, menu, ++item, kNormal);
        } else if (pressed == key::Enter || leavesBack(pressed)) {
            restoreRect(context, under);
            return pressed == key::Enter ? item : 0;
        }
    }
}

}  // namespace

std::vector<FinhubMenu> finhubMenus(const HubTable& table) {
    std::vector<FinhubMenu> menus;
    for (const HubMenu& given : table.menus) {
        std::size_t width = 0;
        for (const MenuEntry& entry : given.entries) width = std::max(width, entry.label.size());
        FinhubMenu menu{given.column, given.title, {}};
        for (const MenuEntry& entry : given.entries) {
            std::string text = " " + entry.label;
            // The width plus 2 covers the leading blank and at least one trailing blank, so even
            // the longest label ends in a blank.
            text.resize(width + 2, ' ');
            menu.entries.push_back(text);
        }
        menus.push_back(menu);
    }
    return menus;
}

std::string finhubKey(ProgramContext& context) {
    for (;;) {
        std::string pressed = waitKey(context);
        if (!pressed.empty()) return pressed;
        // A hot key ran: its window is gone, the normal colours are back, a new key is awaited.
        normalColour(context);
    }
}

std::string finhubUpperKey(ProgramContext& context) {
    return upperKey(finhubKey(context));
}

void drawMainTitle(ProgramContext& context, const std::string& title) {
    // The rule fills columns 2 to 79 and goes first, which wipes a longer title left there. The
    // title then ends at column 79: 14 characters start at 66.
    printAt(context, std::string(78, '\xC4'), 1, 2, kRuleColour);
    printAt(context, title, 1, 80 - static_cast<int>(title.size()), kTitleColour);
}

void drawMainTitles(ProgramContext& context, const std::vector<FinhubMenu>& menus, int current) {
    // Messages appear on row 2 as well, so the line is cleared before the titles are drawn on it.
    clearMessage(context);
    for (int menu = 1; menu <= static_cast<int>(menus.size()); ++menu)
        printAt(context, menus[menu - 1].title, 2, menus[menu - 1].column,
                menu == current ? kReverse : kNormal);
}

std::string choiceTitle(const std::string& entry) {
    // Without a double blank, find gives npos and the whole entry is kept. Trailing blanks are
    // then cut back to exactly one.
    std::string title = entry.substr(0, entry.find("  "));
    title.erase(title.find_last_not_of(' ') + 1);
    return title + " ";
}

int chooseMainEntry(ProgramContext& context, const std::vector<FinhubMenu>& menus, int& current) {
    int last = static_cast<int>(menus.size());
    // The value comes from the block and indexes menus below, so it is forced into range; menus
    // must not be empty.
    current = std::clamp(current, 1, last);
    for (;;) {
        drawMainTitle(context, " Main Program ");
        drawMainTitles(context, menus, current);
        showHelpLine(context, help::kMenuBar);
        for (;;) {
            std::string pressed = finhubKey(context);
            int before = current;
            if (pressed == key::Left && current > 1) --current;
            if (pressed == key::Right && current < last) ++current;
            // At either end of the bar the key changes nothing, and nothing is redrawn.
            if (current != before) {
                const FinhubMenu& previous = menus[before - 1];
                printAt(context, previous.title, 2, previous.column, kNormal);
                printAt(context, menus[current - 1].title, 2, menus[current - 1].column, kReverse);
            }
            if (pressed == key::Enter) break;
        }
        // After Esc the result is 0, and the outer loop draws title, bar and help line afresh with
        // the same menu current.
        if (int item = pullDown(context, menus[current - 1])) return item;
    }
}

}  // namespace homefin::finhub
