/*
 * Plays key scripts against loadProgram and checks what it returns, the message left on screen and
 * the keys left over. A script that ends early throws KeyScriptEnded at the next wait, which
 * freezes the dialogue there so that its state can be checked. One full attempt takes a name with
 * Enter, then a key at the disk prompt, then, when the program is not found, a key after that
 * message.
 */
#include "common/program/program_loader.h"

#include <gtest/gtest.h>

#include "common/screen/messages.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

const std::string kNotFound = "PROGRAM NOT FOUND - PRESS ANY KEY TO CONTINUE";
const std::string kQuestion = "WHAT IS THE NAME OF THE PROGRAM?";

// Covers blanks on either side, a drive, both kinds of slash, "..", an answer of blanks only and a
// name with a blank inside. Most answers are padded to 12 characters, the length loadProgram asks
// for.
TEST(StartableProgramName, OnlyBareNamesOfTheProgramDrive) {
    struct Case {
        const char* answer;
        const char* name;
    } cases[] = {
        {"REGADD.PRG  ", "REGADD.PRG"}, {"  other.exe ", "other.exe"}, {"TOOL        ", "TOOL"},
        {"B:TOOL.EXE  ", ""},           {"../TOOL.EXE ", ""},          {"..          ", ""},
        {"bin/sh      ", ""},           {"\\TOOL.EXE   ", ""},         {"            ", ""},
        {"TWO WORDS   ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(startableProgramName(c.answer), c.name) << c.answer;
}

TEST(LoadProgram, StartsTheNamedProgramWithoutTheBlock) {
    ProgramFixture f(ProgramId::Reghub);
    f.installPrograms({"OTHER.EXE"});
    // The first Enter ends the name and the second answers the disk prompt.
    f.console.type("other.exe{Enter}{Enter}");
    std::optional<NextProgram> next = loadProgram(f.context);
    ASSERT_TRUE(next);
    // The name comes back as typed, in lower case; run rather than handOver marks a program
    // outside the suite.
    EXPECT_EQ(*next, NextProgram::run("other.exe"));
    EXPECT_EQ(f.context.state.message,
              "INSERT YOUR PROGRAM DISK IN DRIVE A AND PRESS THE ENTER KEY");
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
}

// The first script stops at the wait after the not-found message, so the message, help line and
// cleared error flag can be read; the second adds the Esc that leaves from there.
TEST(LoadProgram, ProgramNotFoundThenEscBackToTheMenu) {
    ProgramFixture f(ProgramId::Reghub);
    f.console.type("NOPROG.PRG{Enter}{Enter}");
    EXPECT_THROW(loadProgram(f.context), KeyScriptEnded);
    EXPECT_EQ(f.context.state.message, kNotFound);
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
    EXPECT_EQ(f.context.state.errorFlag, 0);

    ProgramFixture g(ProgramId::Reghub);
    g.console.type("NOPROG.PRG{Enter}{Enter}{Esc}");
    EXPECT_FALSE(loadProgram(g.context));
    EXPECT_EQ(g.console.keysLeft(), 0u);
}

TEST(LoadProgram, AnotherKeyAfterNotFoundAsksAgain) {
    ProgramFixture f(ProgramId::Reghub);
    f.installPrograms({"TOOL.EXE"});
    // The x only answers the not-found message and does not become part of the next name.
    f.console.type("NOPROG.PRG{Enter}{Enter}x{Home}TOOL.EXE{Enter}{Enter}");
    EXPECT_EQ(loadProgram(f.context), NextProgram::run("TOOL.EXE"));
}

// The file is really put on drive B, so the not-found message must come from the refusal of the
// typed path and not from a missing file.
TEST(LoadProgram, APathIsRefusedEvenWhenTheFileIsThere) {
    for (const char* typed : {"B:TOOL.EXE", "../B/TOOL.EXE"}) {
        ProgramFixture f(ProgramId::Reghub);
        f.drives.write('B', "TOOL.EXE", "");
        // Execute permission is set so that its absence cannot be the reason for the refusal.
        std::filesystem::permissions(f.drives.directory('B') / "TOOL.EXE",
                                     std::filesystem::perms::owner_all);
        f.console.type(std::string(typed) + "{Enter}{Enter}");
        EXPECT_THROW(loadProgram(f.context), KeyScriptEnded) << typed;
        EXPECT_EQ(f.context.state.message, kNotFound) << typed;
    }
}

TEST(LoadProgram, BlankAnswerAsksAgainAndEscLeaves) {
    ProgramFixture f(ProgramId::Reghub);
    f.console.type("{Enter}");
    EXPECT_THROW(loadProgram(f.context), KeyScriptEnded);
    // The question is still the last message, which shows that a blank answer never reaches the
    // disk prompt.
    EXPECT_EQ(f.context.state.message, kQuestion);

    // Esc is tried at the question and at the disk prompt; in the second case the program is
    // installed, so only Esc can keep it from starting.
    for (const char* script : {"{Esc}", "TOOL.EXE{Enter}{Esc}"}) {
        ProgramFixture g(ProgramId::Reghub);
        g.installPrograms({"TOOL.EXE"});
        g.console.type(script);
        EXPECT_FALSE(loadProgram(g.context)) << script;
        EXPECT_EQ(g.console.keysLeft(), 0u) << script;
    }
}

TEST(LoadProgram, MainProgramWording) {
    ProgramFixture f(ProgramId::Finhub);
    f.console.type("A:X.PRG{Enter}");
    EXPECT_THROW(loadProgram(f.context, LoaderStyle::MainProgram), KeyScriptEnded);
    EXPECT_EQ(f.context.state.message, kQuestion);  // a ":" asks again at once

    ProgramFixture g(ProgramId::Finhub);
    // With a single Enter the script runs dry at the disk prompt, which keeps that wording as the
    // last message.
    g.console.type("NOPROG.PRG{Enter}");
    EXPECT_THROW(loadProgram(g.context, LoaderStyle::MainProgram), KeyScriptEnded);
    EXPECT_EQ(g.context.state.message, "INSERT YOUR PROGRAM IN DRIVE A AND PRESS THE ENTER KEY");
    ProgramFixture h(ProgramId::Finhub);
    h.console.type("NOPROG.PRG{Enter}{Enter}{Esc}");
    EXPECT_FALSE(loadProgram(h.context, LoaderStyle::MainProgram));
    EXPECT_EQ(h.context.state.message, kNotFound);
    ASSERT_EQ(h.console.tones().size(), 1u);
    // The 10 is the value loadProgram hands to errorTone; module menus stay silent here.
    EXPECT_EQ(h.console.tones()[0], (ToneRecord{440, 10}));
}

// The fixed text has a blank on each side of the drive letter, so without a letter two blanks meet
// in the prompt. Both styles are checked because their wording differs.
TEST(LoadProgram, AnEmptyProgramDriveNamesNoLetter) {
    struct Case {
        LoaderStyle style;
        ProgramId program;
        const char* prompt;
    } cases[] = {
        {LoaderStyle::ModuleMenu, ProgramId::Reghub,
         "INSERT YOUR PROGRAM DISK IN DRIVE  AND PRESS THE ENTER KEY"},
        {LoaderStyle::MainProgram, ProgramId::Finhub,
         "INSERT YOUR PROGRAM IN DRIVE  AND PRESS THE ENTER KEY"},
    };
    for (const Case& c : cases) {
        ProgramFixture f(c.program);
        f.block.handoverText[programDrive] = "";
        f.console.type("TOOL.EXE{Enter}");
        EXPECT_THROW(loadProgram(f.context, c.style), KeyScriptEnded);
        EXPECT_EQ(f.context.state.message, c.prompt);
    }
}

}  // namespace
}  // namespace homefin
