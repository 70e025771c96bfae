#pragma once
// A module menu program (REGHUB, HOLDHUB) on the memory console: its work programs installed
// on drive A, a run until the keys are used up, and which menu of its bar is highlighted.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "common/screen/colours.h"
#include "common/widgets/menu_bar.h"
#include "tests/support/program_fixture.h"

namespace homefin::testing {

struct ModuleMenuFixture : ProgramFixture {
    using MenuProgram = NextProgram (*)(ProgramContext&);

    ModuleMenuFixture(ProgramId id, MenuProgram menuProgram, MenuDescription description,
                      std::initializer_list<const char*> workPrograms)
        : ProgramFixture(id), program(menuProgram), menus(std::move(description)) {
        installPrograms(workPrograms);
    }

    // Runs the menu until the script is used up (it then waits in its menu).
    void runUntilScriptEnds(const std::string& script) {
        console.type(script);
        EXPECT_THROW(program(context), KeyScriptEnded);
    }
    // The menu whose title is shown in reverse video on the bar: 0 for none, -1 for several.
    int highlightedMenu() const {
        int found = 0;
        for (std::size_t menu = 0; menu < menus.menus.size(); ++menu)
            if (console.attribute(2, menus.menus[menu].column + 2) == kReverse)
                found = found ? -1 : static_cast<int>(menu) + 1;
        return found;
    }

    MenuProgram program;
    MenuDescription menus;
};

}  // namespace homefin::testing
