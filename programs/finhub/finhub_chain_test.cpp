// One key script through the main program, the transaction menu and the account program and
// back, as the real hand-overs would run them.

#include <gtest/gtest.h>

#include <map>

#include "common/program/program_chain.h"
#include "common/screen/colours.h"
#include "formats/account_file.h"
#include "programs/finhub/finhub.h"
#include "programs/regacct/regacct.h"
#include "programs/reghub/reghub.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::BeforeKeyConsole;
using testing::ProgramFixture;

TEST(Chain, MainProgramToAccountsAndBack) {
    ProgramFixture f(ProgramId::Finhub);
    f.installPrograms({"FINHUB.PRG", "REGHUB.PRG", "REGACCT.PRG"});
    f.drives.write('B', "TRECORD.CNT", std::string(6, '\0'));
    std::string accounts;
    for (int slot = 1; slot <= 15; ++slot) accounts += emptyAccountRecord();
    f.drives.write('B', "GENERAL.INF", accounts);
    f.block.handoverMenu = 1;
    f.block.menuPositionKept = 1;

    BeforeKeyConsole console;
    console.type("{Right}{Enter}{Enter}");               // FINHUB: Transaction Entry
    console.type("{Right}{Enter}{Enter}");               // REGHUB: General Information
    console.type("{Enter}SV{Enter}SAVINGS 1{F1}{Esc}");  // REGACCT: a new account, then leave
    console.type("{Right*2}{Enter}{Enter}");             // REGHUB: Return to Main Menu
    bool checkedInReghub = false;
    console.beforeKey[3] = [&] {
        // REGHUB came from FINHUB: the first menu, whatever FINHUB passed.
        EXPECT_EQ(console.attribute(2, 5), kReverse);
        EXPECT_EQ(f.block.handoverMenu, 1);
    };
    console.beforeKey[21] = [&] {
        // Back from REGACCT: REGHUB's bar stands on SEARCH/MODIFY.
        EXPECT_EQ(console.text(1, 61, 19), " Transaction Entry ");
        EXPECT_EQ(console.attribute(2, 18), kReverse);
        EXPECT_EQ(console.attribute(2, 5), kNormal);
        checkedInReghub = true;
    };

    std::map<std::string, ChainedProgram> programs{
        {"FINHUB.PRG", {ProgramId::Finhub, runFinhub}},
        {"REGHUB.PRG", {ProgramId::Reghub, runReghub}},
        {"REGACCT.PRG", {ProgramId::Regacct, runRegacct}},
    };
    ChainResult result =
        runChain(console, f.drives.drives(), f.block, f.settings, programs, "FINHUB.PRG");

    EXPECT_TRUE(result.scriptEnded);
    EXPECT_EQ(result.visited, (std::vector<std::string>{"FINHUB.PRG", "REGHUB.PRG", "REGACCT.PRG",
                                                        "REGHUB.PRG", "FINHUB.PRG"}));
    EXPECT_TRUE(checkedInReghub);
    // FINHUB opens on FUNCTIONS, the menu the user came through.
    EXPECT_EQ(f.block.handoverMenu, 2);
    EXPECT_EQ(f.block.menuPositionKept, 0);
    EXPECT_EQ(console.attribute(2, 13), kReverse);
    EXPECT_EQ(console.text(1, 66, 14), " Main Program ");
    std::string stored = f.drives.read('B', "GENERAL.INF").substr(0, 146);
    EXPECT_EQ(stored.substr(0, 11), "SVSAVINGS 1");
}

}  // namespace
}  // namespace homefin
