#pragma once
// The menu bar with pull-down menus of the module menus, the title frame of rows 1 to 3, and
// the framed pop-up box that work programs open over their screen. The chosen position is the
// block's (handoverMenu, handoverItem).

#include <cstdint>
#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"

namespace homefin {

// The help lines of the two phases; HOLDHUB words them differently.
struct MenuWording {
    std::string barHelp = help::kMenuBar;
    std::string pullDownHelp = help::kPullDown;
};
inline MenuWording assetMenuWording() {
    return {help::kLeftRightHint + " SELECT  <Enter> PULL-DOWN MENU",
            "<Esc> ESCAPE  " + help::kUpDownHint + " SELECT  <Enter> ENTER SELECTION"};
}

// What a menu program gives: its menus in bar order, the fixed bar text written on the message
// line, the program title of the frame and the help wording.
struct MenuDescription {
    struct Menu {
        int column = 1;     // the bar column; the title is shown two columns further right
        std::string title;  // with a blank on each side, " FUNCTIONS "
        std::vector<std::string> entries;  // 1 to 6
    };
    std::vector<Menu> menus;  // 1 to 4
    std::string barText;
    std::string programTitle;
    MenuWording wording;
};

// The tables built from a description.
struct MenuTable {
    int titleColumn = 1;
    std::string title;
    int entryWidth = 0;                // the longest entry text
    std::vector<std::string> entries;  // " " + text, padded to entryWidth + 2

    int entryCount() const { return static_cast<int>(entries.size()); }
    int panelWidth() const { return entryWidth + 4; }
};

struct MenuBar {
    std::vector<MenuTable> menus;
    std::string barText;
    std::string programTitle;
    MenuWording wording;

    int menuCount() const { return static_cast<int>(menus.size()); }
};

// Throws std::invalid_argument for a description outside the limits (a fault of the program).
MenuBar buildMenus(const MenuDescription& description);

// The yellow single-line frame of rows 1 to 3 with the title on its top border.
void drawTitleFrame(ProgramContext& context, const std::string& programTitle);
// The title again, ending at column 79, after 20 line cells that erase a longer text.
void redrawTitle(ProgramContext& context, const std::string& programTitle);
// The chosen entry's text at the right of the top border, after 9 line cells.
void showChoice(ProgramContext& context, const MenuBar& bar);

// Step 1 of a menu program's main loop: the bar's help line, a clear message line and the
// program title on the frame.
void showMenuHome(ProgramContext& context, const MenuBar& bar);
// The bar and pull-down interaction; returns true with handoverMenu and handoverItem set to the
// chosen entry, false when the program was asked to end (key::Terminate).
[[nodiscard]] bool menuLoop(ProgramContext& context, const MenuBar& bar);

// Pauses of the animations, in milliseconds.
constexpr int kBlinkPause = 20;
constexpr int kRollUpPause = 25;

// A single-line box in attribute 7 over the screen; closing puts back what was under it and
// the colour selected before.
struct FramedBox {
    SavedRect under;
    std::uint8_t colour = 7;
};
FramedBox openFramedBox(ProgramContext& context, int row, int column, int width, int height);
void closeFramedBox(ProgramContext& context, const FramedBox& box);

}  // namespace homefin
