/*
 * Drives the hand-over routines with scripted keys and a drive A that is filled, left without the
 * file or ejected. When the script runs out, the next wait for a key throws KeyScriptEnded; tests
 * of endless prompts use that to stop at the prompt and read its text. Where a drive is not ready,
 * the first key goes to the error box and the next to the prompt. Checks cover the return value,
 * the message line and the menu position in the block.
 */
#include "common/program/handover.h"

#include <gtest/gtest.h>

#include "common/screen/messages.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

TEST(HandOverFromMenu, StartsWithoutAPromptWhenTheProgramIsThere) {
    ProgramFixture f(ProgramId::Reghub);
    f.installPrograms({"REGADD.PRG"});
    // The lower-case name finds REGADD.PRG: the probe does not depend on case.
    EXPECT_TRUE(handOverFromMenu(f.context, "regadd.prg", 2));
    EXPECT_EQ(f.console.text(2, 3, 19), "PLEASE STAND BY....");
    EXPECT_EQ(f.console.keysLeft(), 0u);
}

TEST(HandOverFromMenu, EscAtTheDiskPromptKeepsTheMenuPosition) {
    ProgramFixture f(ProgramId::Reghub);
    // Starts at 0, so the 1 below must come from the Esc.
    f.block.menuPositionKept = 0;
    f.drives.eject('A');
    f.console.type(" {Esc}");  // the error box of the drive that is not ready, then the prompt
    EXPECT_FALSE(handOverFromMenu(f.context, "REGADD.PRG", 2));
    EXPECT_EQ(f.context.state.message,
              "INSERT PROGRAM DISK 2 IN DRIVE A AND PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
    EXPECT_EQ(f.block.menuPositionKept, 1);
    EXPECT_EQ(f.context.state.errorFlag, 0);
}

TEST(HandOverFromMenu, AnyOtherKeyTriesAgainUntilTheDiskIsIn) {
    ProgramFixture f(ProgramId::Holdhub);
    f.drives.eject('A');
    // x closes the error box; the prompt then finds no key and throws with its message still in
    // place.
    f.console.type("x");
    EXPECT_THROW(handOverFromMenu(f.context, "HOLDREC.PRG", 2), KeyScriptEnded);
    EXPECT_EQ(f.context.state.message,
              "INSERT PROGRAM DISK 2 INTO DRIVE A AND PRESS THE ENTER KEY");
    f.drives.insert('A');
    f.installPrograms({"HOLDREC.PRG"});
    f.console.type(" ");
    EXPECT_TRUE(handOverFromMenu(f.context, "HOLDREC.PRG", 2));
}

TEST(ReturnToMenu, WorkProgramsAskWithoutEnd) {
    ProgramFixture f(ProgramId::Regadd);
    f.drives.eject('A');
    f.console.type("x{Esc}x");  // the error box, Esc at the prompt does not leave: the box again
    EXPECT_THROW(returnToMenu(f.context), KeyScriptEnded);
    EXPECT_EQ(f.context.state.message,
              "INSERT YOUR PROGRAM DISK 2 INTO DRIVE A AND PRESS THE ENTER KEY");
    f.drives.insert('A');
    f.installPrograms({"REGHUB.PRG"});
    f.console.type("{Enter}");
    EXPECT_EQ(returnToMenu(f.context), NextProgram::handOver("REGHUB.PRG"));
}

TEST(ReturnToMenu, EachWorkProgramsPromptForProgramDiskTwo) {
    const std::string ending = " AND PRESS THE ENTER KEY";
    // The wordings differ in YOUR and in IN or INTO: Regacct, Regprint and Holdrpt have IN,
    // Holdrec has INTO without YOUR, and the rest have INTO with YOUR.
    struct Case {
        ProgramId program;
        std::string text;
    } cases[] = {
        {ProgramId::Regacct, "INSERT PROGRAM DISK 2 IN DRIVE A" + ending},
        {ProgramId::Regprint, "INSERT PROGRAM DISK 2 IN DRIVE A" + ending},
        {ProgramId::Holdrpt, "INSERT PROGRAM DISK 2 IN DRIVE A" + ending},
        {ProgramId::Holdrec, "INSERT PROGRAM DISK 2 INTO DRIVE A" + ending},
        {ProgramId::Regadd, "INSERT YOUR PROGRAM DISK 2 INTO DRIVE A" + ending},
        {ProgramId::Regfind, "INSERT YOUR PROGRAM DISK 2 INTO DRIVE A" + ending},
        {ProgramId::Regbal, "INSERT YOUR PROGRAM DISK 2 INTO DRIVE A" + ending},
        {ProgramId::Regauto, "INSERT YOUR PROGRAM DISK 2 INTO DRIVE A" + ending},
        {ProgramId::Regcat, "INSERT YOUR PROGRAM DISK 2 INTO DRIVE A" + ending},
    };
    for (const Case& c : cases) {
        ProgramFixture f(c.program);
        f.drives.eject('A');
        f.console.type("x");  // the error box, then the prompt waits
        EXPECT_THROW(returnToMenu(f.context), KeyScriptEnded);
        EXPECT_EQ(f.context.state.message, c.text) << programFileName(c.program);
        // returnToMenu sets the panel colour before the probe, and it must still hold at the
        // prompt.
        EXPECT_EQ(f.context.state.colour, 31) << programFileName(c.program);
    }
}

TEST(StartRetryMessage, AProgramFileTheProgramDriveLacksIsNotInstalled) {
    const std::string notInstalled =
        "BU.PRG IS NOT PART OF THE INSTALLED SUITE - PRESS ANY KEY TO TRY AGAIN";
    const std::string prompt = "INSERT PROGRAM DISK 2 IN DRIVE A AND PRESS ANY KEY TO CONTINUE";
    // Only the first case makes the probe report FileNotFound, and only that error replaces the
    // disk prompt; the other two fail for different reasons.
    struct Case {
        const char* what;
        bool driveThere;
        bool fileThere;
        std::string message;
    } cases[] = {
        {"the drive holds no such file", true, false, notInstalled},
        {"the drive is not there", false, false, prompt},
        {"the file is there but cannot be started", true, true, prompt},
    };
    for (const Case& c : cases) {
        ProgramFixture f(ProgramId::Reghub);
        // The file exists but its content is no program, so the start fails without FileNotFound.
        if (c.fileThere) f.drives.write('A', "bu.prg", "not a program");
        if (!c.driveThere) f.drives.eject('A');
        // Where no box comes up, the space answers the prompt and tries again; the next Esc then
        // leaves.
        f.console.type(" {Esc}{Esc}");  // an error box where there is one, then the prompt
        EXPECT_FALSE(handOverFromMenu(f.context, "bu.prg", 2)) << c.what;
        EXPECT_EQ(f.context.state.message, c.message) << c.what;
        EXPECT_EQ(f.context.state.helpText, help::kMenu) << c.what;
        EXPECT_EQ(f.block.menuPositionKept, 1) << c.what;
    }
    // A work program going back to a menu that is not installed says so too.
    ProgramFixture g(ProgramId::Regadd);
    g.console.type("x");
    EXPECT_THROW(returnToMenu(g.context), KeyScriptEnded);
    EXPECT_EQ(g.context.state.message,
              "REGHUB.PRG IS NOT PART OF THE INSTALLED SUITE - PRESS ANY KEY TO TRY AGAIN");
}

TEST(HandOverFromMenu, AnEmptyProgramDriveNamesNoLetter) {
    ProgramFixture f(ProgramId::Reghub);
    f.block.handoverText[programDrive] = "";
    f.console.type(" {Esc}");  // the error box of the drive that is not ready, then the prompt
    EXPECT_FALSE(handOverFromMenu(f.context, "REGADD.PRG", 2));
    EXPECT_EQ(f.context.state.message,
              "INSERT PROGRAM DISK 2 IN DRIVE  AND PRESS ANY KEY TO CONTINUE");
}

TEST(ReturnToMenu, TheAssetProgramsGoBackToTheirOwnMenu) {
    // Holdrec leads to HOLDHUB.PRG where Regadd led to REGHUB.PRG, so the menu follows from the
    // program's id.
    ProgramFixture f(ProgramId::Holdrec);
    f.installPrograms({"HOLDHUB.PRG"});
    EXPECT_EQ(returnToMenu(f.context), NextProgram::handOver("HOLDHUB.PRG"));
}

TEST(ReturnToMainProgram, SetsTheMainMenuPosition) {
    ProgramFixture f(ProgramId::Reghub);
    f.installPrograms({"FINHUB.PRG"});
    // Menu 4 and kept 1 differ from the 2 and 0 expected, so the assignments are seen to happen.
    f.block.handoverMenu = 4;
    f.block.handoverItem = 1;
    f.block.menuPositionKept = 1;
    EXPECT_TRUE(returnToMainProgram(f.context));
    EXPECT_EQ(f.block.handoverMenu, 2);
    EXPECT_EQ(f.block.handoverItem, 1);
    EXPECT_EQ(f.block.menuPositionKept, 0);
}

TEST(ReturnToMainProgram, EscPutsThePositionBack) {
    ProgramFixture f(ProgramId::Reghub);
    f.block.handoverMenu = 4;
    f.block.handoverItem = 1;
    f.block.menuPositionKept = 1;
    // One Esc is enough: drive A is there and only lacks FINHUB.PRG, which brings no error box
    // before the prompt.
    f.console.type("{Esc}");
    EXPECT_FALSE(returnToMainProgram(f.context));
    EXPECT_EQ(f.block.handoverMenu, 4);
    EXPECT_EQ(f.block.handoverItem, 1);
    // This 1 comes from handOverFromMenu, since the value was set to 0 before the attempt.
    EXPECT_EQ(f.block.menuPositionKept, 1);
}

TEST(ReturnToSystem, WhichKeysConfirm) {
    // x and Enter confirm like Y; only N and Esc among these keys refuse.
    struct Case {
        const char* key;
        bool ends;
    } cases[] = {{"Y", true},  {"y", true},  {"x", true},     {"{Enter}", true},
                 {"N", false}, {"n", false}, {"{Esc}", false}};
    for (const Case& c : cases) {
        ProgramFixture f(ProgramId::Reghub);
        // An empty file will do, because it is opened and closed without being read.
        f.drives.write('A', "HF1.EXE", "");
        f.console.type(c.key);
        EXPECT_EQ(returnToSystem(f.context), c.ends) << c.key;
        EXPECT_EQ(f.console.text(2, 3, 47), "DO YOU WANT TO RETURN TO OPERATING SYSTEM?(Y/N)");
    }
}

TEST(ReturnToSystem, AsksForProgramDiskOneUntilItIsInOrEsc) {
    ProgramFixture f(ProgramId::Reghub);
    // After Y the failed open leads to the prompt, and the keys that follow bring further tries
    // until Esc ends them.
    f.console.type("Y x x {Esc}");
    EXPECT_FALSE(returnToSystem(f.context));
    EXPECT_EQ(f.context.state.message,
              "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS ANY KEY TO CONTINUE");
    f.drives.write('A', "HF1.EXE", "");
    // A new call asks the question again, so Y is needed once more.
    f.console.type("Y");
    EXPECT_TRUE(returnToSystem(f.context));
}

}  // namespace
}  // namespace homefin
