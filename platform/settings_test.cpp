/*
 * Pins down how settings are built, refused and passed on. The file tests parse text over the
 * defaults for /h and compare the results or the exact messages, so rewording a message means
 * changing its case here. The round-trip tests serialize, read back and compare whole Settings
 * objects, which also covers members added later. No settings file on disk is read.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

TEST(Settings, DefaultsPutTheDrivesUnderHome) {
    Settings settings = defaultSettings("/h");
    EXPECT_EQ(settings.drives.at('A'), "/h/A");
    EXPECT_EQ(settings.drives.at('B'), "/h/B");
    EXPECT_EQ(settings.programDrive, 'A');
    EXPECT_EQ(settings.dataDrive, 'B');
    EXPECT_EQ(settings.printerDevice, "LPT1:");
    EXPECT_EQ(settings.printer.file, "/h/printer.txt");
}

TEST(Settings, FileOverridesTheDefaults) {
    Settings settings = defaultSettings("/h");
    // Mixes the spellings a file may use: lower and upper case letters, blanks around "=" or none,
    // relative and absolute directories, and a path with ".." that stays inside /h.
    std::string text =
        "# my machine\n"
        "drive.c = disks/c\n"
        "drive.d = ./x/../y\n"
        "drive.B=/mnt/data\n"
        "data_drive = c\n"
        "printer_command = lp -d office\n"
        "display = monochrome\n"
        "sound = off\n"
        "type_ahead = keep\n"
        "date = 12-31-99\n";
    ASSERT_EQ(parseSettingsFile(text, "/h", settings), "");
    EXPECT_EQ(settings.drives.at('C'), "/h/disks/c");
    EXPECT_EQ(settings.drives.at('B'), "/mnt/data");
    EXPECT_EQ(settings.dataDrive, 'C');
    // The defaults name a printer file, so this shows that the command replaced it.
    EXPECT_EQ(settings.printer.kind, PrinterTarget::Kind::Command);
    EXPECT_EQ(settings.printer.command, "lp -d office");
    EXPECT_TRUE(settings.monochrome);
    EXPECT_FALSE(settings.sound);
    EXPECT_TRUE(settings.keepTypeAhead);
    EXPECT_EQ(settings.date, "12-31-99");
}

TEST(Settings, ProblemsNameTheLine) {
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"colour = blue\n", "line 1: unknown setting \"colour\""},
        {"\n\ndisplay = green\n", "line 3: display must be colour or monochrome"},
        {"data_drive = E\n", "line 1: data_drive must be one letter A to D"},
        {"drive.E = /x\n", "line 1: unknown drive \"drive.E\""},
        {"date = 13-01-88\n", "line 1: date must be MM-DD-YY"},
        {"date = 02-31-26\n", "line 1: date must be MM-DD-YY"},
        {"date = 02-29-26\n", "line 1: date must be MM-DD-YY"},
        {"date = 04-31-99\n", "line 1: date must be MM-DD-YY"},
        {"date = 12x31y26\n", "line 1: date must be MM-DD-YY"},
        {"\ndrive.B = ../../../etc\n",
         "line 2: drive.B = ../../../etc leaves the home directory (give a full path for a "
         "directory outside it)"},
        {"drive.C = disks/../..\n",
         "line 1: drive.C = disks/../.. leaves the home directory (give a full path for a "
         "directory outside it)"},
        {"just words\n", "line 1: expected \"key = value\""},
        {"printer_command = lp -d \"office\n",
         "line 1: printer_command has a \" without its closing \""},
        {"printer_command = lp | tee x\n",
         "line 1: printer_command is started without a shell: quote the | or leave it out"},
    };
    for (const auto& c : cases) {
        // Fresh settings for each case, since a refused text may leave its earlier lines applied.
        Settings settings = defaultSettings("/h");
        EXPECT_EQ(parseSettingsFile(c.text, "/h", settings), c.problem) << c.text;
    }
}

TEST(Settings, TravelToTheNextProgramUnchanged) {
    // The home holds the separators and the escape sign itself, and drives A and B inherit them,
    // so a value that was not escaped would split its field or change on the way.
    Settings settings = defaultSettings("/home/u/a;b=c%d");
    settings.drives['D'] = "/odd;dir=%";
    settings.printer = {PrinterTarget::Kind::Command, {}, "lp -o x=1"};
    settings.date = "02-29-88";
    settings.monochrome = true;
    settings.keepTypeAhead = true;
    Settings read;
    ASSERT_TRUE(deserializeSettings(serializeSettings(settings), read));
    EXPECT_EQ(read, settings);

    // A line that names no printer passes on as it was read (the fuzzer's find).
    Settings sparse;
    // The value starts after the first "=", so the home here is an escape character followed by
    // "=".
    ASSERT_TRUE(deserializeSettings("home=\x1b=;", sparse));
    Settings again;
    ASSERT_TRUE(deserializeSettings(serializeSettings(sparse), again));
    EXPECT_EQ(again, sparse);
}

TEST(Settings, DamagedTextIsRefused) {
    Settings read;
    // Refused for the missing home.
    EXPECT_FALSE(deserializeSettings("", read));
    // The last field lacks its closing ";", as if the text had been cut off.
    EXPECT_FALSE(deserializeSettings("home=/h;drive.A=/x", read));
    EXPECT_FALSE(deserializeSettings("home=/h;bogus=1;", read));
    // "%4" is an escape with its second digit missing.
    EXPECT_FALSE(deserializeSettings("home=/h%4;", read));
}

TEST(Settings, FixedDateWins) {
    Settings settings = defaultSettings("/h");
    settings.date = "07-04-26";
    EXPECT_EQ(todayMMDDYY(settings), "07-04-26");
    settings.date.reset();
    // The day depends on the clock, so only the length of MM-DD-YY can be checked.
    EXPECT_EQ(todayMMDDYY(settings).size(), 8u);
}

}  // namespace
}  // namespace homefin
