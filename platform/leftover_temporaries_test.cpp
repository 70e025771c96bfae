/*
 * Tests the name rule alone on a table of spellings, then the removal in a real temporary
 * directory where entries that must stay lie beside those that must go.
 */
#include "platform/leftover_temporaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

TEST(LeftoverTemporaries, OnlyTheTemporaryFileOfTheNamedWriteCounts) {
    struct Case {
        const char* entry;
        bool leftover;
    } cases[] = {
        {".PAYER.INF.a1B2c3", true},
        {".payer.inf.a1B2c3", true},  // names match without regard to case
        {"PAYER.INF", false},
        {".PAYER.INF", false},
        {".PAYER.INF.a1B2c", false},    // five characters where mkostemp puts six
        {".PAYER.INF.a1B2c3d", false},  // seven
        {".PAYER.INF.a1-2c3", false},
        {".MEMO.DAT.a1B2c3", false},  // another file's
        {".PAYER.INFxa1B2c3", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isLeftoverTemporary(c.entry, "PAYER.INF"), c.leftover) << c.entry;
}

TEST(LeftoverTemporaries, OnlyTheNamedKindsAreRemovedAndNeverALink) {
    testing::TempDrives drives;
    const fs::path b = drives.directory('B');
    for (const char* name : {".TRANSACT.JNL.a1B2c3", ".TRANSACT.NEW.x9y8z7", ".PAYER.INF.a1B2c3",
                             "TRANSACT.DAT", ".homefin.lock"})
        std::ofstream(b / name) << "x";
    std::ofstream(drives.root() / "elsewhere") << "keep";
    // The endings "linked" and "folder" are six letters each, so both entries match the name
    // pattern of TRANSACT.JNL; only their file type keeps them from being removed.
    fs::create_symlink(drives.root() / "elsewhere", b / ".TRANSACT.JNL.linked");
    fs::create_directory(b / ".TRANSACT.JNL.folder");

    removeLeftoverTemporaries(drives.drives(), 'B', {"TRANSACT.JNL", "TRANSACT.NEW"});

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(b)) left.insert(entry.path().filename());
    // Comparing the whole set catches a file left behind as well as one removed wrongly: of seven
    // entries two go. The PAYER.INF temporary stays because its name was not passed in.
    EXPECT_EQ(left, (std::set<std::string>{".PAYER.INF.a1B2c3", "TRANSACT.DAT", ".homefin.lock",
                                           ".TRANSACT.JNL.linked", ".TRANSACT.JNL.folder"}));
    // The link's target lies outside drive B, so the set above would not show its loss.
    EXPECT_TRUE(fs::exists(drives.root() / "elsewhere"));
}

}  // namespace
}  // namespace homefin
