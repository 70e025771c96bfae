/*
 * Checks createFreshDataDisk on a temporary drive B: the exact bytes and modes of a new disk, a
 * disk that is already there, and a category list that is missing. Each test gets its own drives
 * and its own small category template from the fixture.
 */
#include "startup/fresh_data_disk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

using testing::TempDrives;

struct FreshDisk : ::testing::Test {
    TempDrives drives;
    std::filesystem::path categories = drives.root() / "TRCAT.template";
    void SetUp() override {
        std::ofstream(categories, std::ios::binary) << "\"HOUSEHOLD\"\r\n\"RENT\"\r\n";
    }
};

TEST_F(FreshDisk, HoldsEveryDataFileWithItsFreshContent) {
    ASSERT_EQ(createFreshDataDisk(drives.directory('B'), categories), "");
    struct Expected {
        const char* name;
        std::string bytes;
    } expected[] = {
        {"GENERAL.INF", std::string(15 * 146, ' ')},
        {"TRECORD.CNT", std::string(6, '\0')},
        {"TRANSACT.DAT", ""},
        {"ASSTLIAB.DAT", ""},
        {"ARECORD.CNT", std::string(6, '\0')},
        {"ALSSEARC.DAT", ""},
        {"ALGENRL.INF", std::string(6400, ' ')},
        {"TRCAT.DAT", "\"HOUSEHOLD\"\r\n\"RENT\"\r\n"},
    };
    for (const Expected& file : expected) {
        // Compared byte for byte, so length counts too: GENERAL.INF must be 15 * 146 = 2190
        // spaces.
        EXPECT_EQ(drives.read('B', file.name), file.bytes) << file.name;
        struct stat info {};
        ASSERT_EQ(stat((drives.directory('B') / file.name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file.name;
    }
    std::string memo = drives.read('B', "MEMO.DAT");
    // 11 lines of 46 bytes: two quotes, 42 spaces and CR LF make 46, and 11 * 46 = 506.
    EXPECT_EQ(memo.size(), 506u);
    EXPECT_EQ(memo.substr(0, 46), "\"" + std::string(42, ' ') + "\"\r\n");
}

TEST_F(FreshDisk, AnExistingDataDiskIsLeftAlone) {
    // The name is in lower case on purpose: it must still count as the register.
    drives.write('B', "transact.dat", std::string(128, 'x'));
    ASSERT_EQ(createFreshDataDisk(drives.directory('B'), categories), "");
    EXPECT_FALSE(drives.exists('B', "TRECORD.CNT"));  // a zero count would hide the register
    EXPECT_EQ(drives.read('B', "transact.dat"), std::string(128, 'x'));
}

TEST_F(FreshDisk, MissingCategoryListIsReported) {
    EXPECT_NE(createFreshDataDisk(drives.directory('B'), drives.root() / "none"), "");
    // The list is read before any file is created, so the failure leaves no half-made disk.
    EXPECT_FALSE(drives.exists('B', "GENERAL.INF"));
}

}  // namespace
}  // namespace homefin
