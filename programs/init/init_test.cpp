#include "programs/init/init.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "formats/budget_file.h"
#include "platform/data_disk.h"
#include "startup/fresh_data_disk.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::ProgramFixture;

const std::string kCategories = "\"HOUSING\"\r\n\"Rent\"\r\n\"INCOME\"\r\n\"Salary\"\r\n";

struct InitFixture : testing::BasicProgramFixture<testing::HookedConsole> {
    explicit InitFixture(int item) : BasicProgramFixture(ProgramId::Init) {
        block.handoverMenu = 1;
        block.handoverItem = static_cast<std::int16_t>(item);
        installPrograms({"FINHUB.PRG"});
        drives.write('A', kNewCategoryList, kCategories);
    }
    NextProgram run(const std::string& script) {
        console.type(script);
        NextProgram next = runInit(context);
        EXPECT_EQ(console.keysLeft(), 0u) << script;
        return next;
    }
    std::string messageLine() const { return console.text(2, 1, 80); }
};

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each kind of disk on a new drive C: the files are those of the start-up's fresh data disk of
// that kind, byte for byte, and the program goes back to FINHUB.
TEST(Init, LaysTheFilesOfAFreshDataDiskOnANewDrive) {
    struct Case {
        int item;
        DataDiskType type;
    } cases[] = {{1, DataDiskType::Transaction}, {3, DataDiskType::AssetLiability}};
    for (const Case& c : cases) {
        InitFixture f(c.item);
        f.drives.insert('C');
        EXPECT_EQ(f.run("cy{Enter}"), NextProgram::handOver("FINHUB.PRG"));

        fs::path fresh = f.drives.root() / "fresh";
        fs::create_directory(fresh);
        f.drives.write('A', "template", kCategories);
        ASSERT_EQ(createFreshDataDisk(fresh, f.drives.directory('A') / "template"), "");
        std::vector<std::string> expected = dataDiskFileNames(c.type);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(namesIn(f.drives.directory('C')), expected) << c.item;
        for (const std::string& name : expected) {
            EXPECT_EQ(f.drives.read('C', name), fileBytes(fresh / name)) << name;
            struct stat info {};
            ASSERT_EQ(stat((f.drives.directory('C') / name).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
        }
    }
}

TEST(Init, OffersTheDataDriveAndShowsWhatItWillCreate) {
    InitFixture f(1);
    fs::remove_all(f.drives.directory('B'));
    f.drives.insert('B');
    f.console.type("{Enter}");
    EXPECT_THROW(runInit(f.context), KeyScriptEnded);
    EXPECT_EQ(f.console.text(4, 3, 45), "A NEW TRANSACTION DATA DISK IN DRIVE B HOLDS:");
    EXPECT_EQ(f.console.text(6, 5, 30), "GENERAL.INF   2190 BYTES      ");
    EXPECT_EQ(f.console.text(10, 5, 24),
              "TRCAT.DAT     " + std::to_string(kCategories.size()) + " BYTES  ");
    EXPECT_NE(f.messageLine().find("MAKE DRIVE B A NEW TRANSACTION DATA DISK?(Y/N)"),
              std::string::npos);
    EXPECT_FALSE(f.drives.exists('B', "GENERAL.INF"));
}

// Every file of a directory with its bytes, to see that a refused drive is left as it was.
std::map<std::string, std::string> driveContents(const fs::path& directory) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(directory))
        contents[entry.path().filename().string()] = fileBytes(entry.path());
    return contents;
}

// A drive holding any file of the kind is refused as soon as it is chosen, before any
// question: the files there are named, nothing on the drive changes, and the program stops. A
// file of the other kind does not count. A drive that is not there yet is refused the same
// way once the disk put in holds such a file.
TEST(Init, ADriveHoldingAFileOfThatKindIsRefusedBeforeAnyQuestion) {
    struct Case {
        int item;
        const char* present;
        bool refused;
        bool insertedLater;
    } cases[] = {{1, "TRANSACT.DAT", true, false},  {1, "trcat.dat", true, false},
                 {3, "ALGENRL.INF", true, false},   {1, "GENERAL.INF", true, true},
                 {3, "TRANSACT.DAT", false, false}, {1, "ASSTLIAB.DAT", false, false},
                 // A register's journal alone: a new register would take its batch.
                 {1, "TRANSACT.JNL", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present);
        InitFixture f(c.item);
        f.drives.write('C', c.present, "kept");
        f.drives.write('C', "NOTES.TXT", std::string("other\0bytes", 11));
        const fs::path directory = f.drives.directory('C');
        const auto before = driveContents(directory);
        std::string chosen = "c";
        if (c.insertedLater) {
            // The disk goes in at the key that answers the request for it.
            chosen = "c{Enter}";
            f.console.onKey = [&](const std::string&) {
                if (f.messageLine().find("INSERT A BLANK DISK IN DRIVE C") != std::string::npos)
                    f.drives.insert('C');
            };
        } else {
            f.drives.insert('C');
        }
        f.console.type(chosen);
        EXPECT_THROW(runInit(f.context), KeyScriptEnded);
        f.context.state = {};
        if (!c.refused) {
            EXPECT_NE(f.messageLine().find("(Y/N)"), std::string::npos);
            EXPECT_EQ(f.run("cy{Enter}"), NextProgram::handOver("FINHUB.PRG"));
            EXPECT_EQ(f.drives.read('C', c.present), "kept");
            EXPECT_GT(driveContents(directory).size(), 2u);
            continue;
        }
        EXPECT_NE(f.messageLine().find("DRIVE C HOLDS DATA FILES - NOT INITIALIZED"),
                  std::string::npos)
            << f.messageLine();
        EXPECT_EQ(f.console.text(4, 3, 22), "DRIVE C ALREADY HOLDS:");
        EXPECT_EQ(f.console.text(6, 5, 12),
                  std::string(c.present) + std::string(12 - std::strlen(c.present), ' '));
        EXPECT_EQ(f.console.text(7, 5, 12), std::string(12, ' '));  // only files of the kind
        EXPECT_EQ(f.run("c{Enter}"), NextProgram::handOver("FINHUB.PRG"));
        EXPECT_EQ(driveContents(directory), before);
    }
}

TEST(Init, AnEmptyDriveAsksForADiskUntilOneIsThere) {
    InitFixture f(3);
    f.console.type("dy");
    EXPECT_THROW(runInit(f.context), KeyScriptEnded);
    EXPECT_NE(f.messageLine().find("INSERT A BLANK DISK IN DRIVE D AND PRESS THE ENTER KEY"),
              std::string::npos);
    f.drives.insert('D');
    f.context.state = {};
    EXPECT_EQ(f.run("dy{Enter}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_TRUE(f.drives.exists('D', "ALGENRL.INF"));
}

TEST(Init, NoOrEscWritesNothing) {
    for (const char* script : {"cn{Esc}", "c{Esc}", "{Esc}"}) {
        InitFixture f(1);
        f.drives.insert('C');
        EXPECT_EQ(f.run(script), NextProgram::handOver("FINHUB.PRG")) << script;
        EXPECT_TRUE(namesIn(f.drives.directory('C')).empty()) << script;
    }
}

// A budget disk: this year's budget without amounts, which BU.PRG reads, and the category list
// a new transaction disk gets. A drive that holds a budget of any year, or a category list, is
// refused before the question.
TEST(Init, LaysABudgetDiskAndRefusesOneThatHoldsABudget) {
    InitFixture f(2);
    f.drives.insert('C');
    EXPECT_EQ(f.run("cy{Enter}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_EQ(namesIn(f.drives.directory('C')),
              (std::vector<std::string>{"BUDGET26.DAT", "TRCAT.DAT"}));
    EXPECT_EQ(fileBytes(f.drives.directory('C') / "TRCAT.DAT"), kCategories);
    const BudgetRead read =
        readBudgetFile(fileBytes(f.drives.directory('C') / "BUDGET26.DAT"), 2026);
    ASSERT_TRUE(read.budget) << read.problem;
    EXPECT_TRUE(read.budget->lines[120].income);   // 1301
    EXPECT_FALSE(read.budget->lines[0].income);    // 0101

    for (const char* occupant : {"budget19.dat", "TRCAT.DAT"}) {
        InitFixture g(2);
        g.drives.insert('D');
        g.drives.write('D', occupant, "x");
        g.console.type("d");
        EXPECT_THROW(runInit(g.context), KeyScriptEnded);
        EXPECT_NE(g.messageLine().find("DRIVE D HOLDS DATA FILES - NOT INITIALIZED"),
                  std::string::npos)
            << occupant;
        EXPECT_EQ(namesIn(g.drives.directory('D')), (std::vector<std::string>{occupant}));
    }
}

// A full disk at the last file (ALGENRL.INF, 6400 bytes): the three written before it go
// again, so that the drive is not left looking initialised.
TEST(Init, AFullDiskLeavesNoHalfDisk) {
    InitFixture f(3);
    f.drives.insert('C');
    {
        testing::FileSizeLimit limit(1000);
        f.console.type("cy");
        EXPECT_THROW(runInit(f.context), KeyScriptEnded);
    }
    EXPECT_NE(f.messageLine().find("DRIVE C COULD NOT BE INITIALIZED"), std::string::npos);
    EXPECT_NE(f.console.text(6, 5, 74).find("ALGENRL.INF"), std::string::npos);
    EXPECT_TRUE(namesIn(f.drives.directory('C')).empty());
    f.context.state = {};
    EXPECT_EQ(f.run("cy{Enter}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_EQ(namesIn(f.drives.directory('C')).size(), 4u);
}

TEST(Init, AMissingCategoryListIsSaid) {
    InitFixture f(1);
    fs::remove(f.drives.directory('A') / kNewCategoryList);
    f.drives.insert('C');
    f.console.type("");
    EXPECT_THROW(runInit(f.context), KeyScriptEnded);
    EXPECT_NE(f.messageLine().find("TRCAT.NEW IS MISSING FROM THE PROGRAM DISK"),
              std::string::npos);
    EXPECT_TRUE(namesIn(f.drives.directory('C')).empty());
}

}  // namespace
}  // namespace homefin
