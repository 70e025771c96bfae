/*
 * Checks the program table against the source tree in both directions. The first test reads the
 * CMake files as text, so the sources must be there at run time, and compares them with the
 * table's rows. The second stays within the table and follows each row's return link.
 */
#include "common/context/program_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace homefin {
namespace {

namespace fs = std::filesystem;

// The program file name each folder of programs/ builds, as its CMakeLists.txt gives it to
// homefin_program().
std::map<std::string, std::string> builtFileNames() {
    std::map<std::string, std::string> names;
    const std::regex call(R"(homefin_program\(\s*\S+\s+(\S+))");
    for (const auto& entry : fs::directory_iterator(fs::path(HOMEFIN_SOURCE_DIR) / "programs")) {
        std::ifstream file(entry.path() / "CMakeLists.txt");
        if (!file) continue;
        std::stringstream text;
        text << file.rdbuf();
        const std::string lists = text.str();
        std::smatch found;
        // A list without the call is stored with an empty name, so its folder still takes part in
        // the comparison.
        if (std::regex_search(lists, found, call))
            names[entry.path().filename().string()] = found[1];
        else
            names[entry.path().filename().string()] = "";
    }
    return names;
}

TEST(ProgramTable, EveryProgramFolderBuildsTheFileItsRowNames) {
    std::map<std::string, std::string> built = builtFileNames();
    ASSERT_FALSE(built.empty());
    for (const ProgramRow& row : programTable()) {
        if (row.kind == ProgramKind::Startup) continue;
        auto found = built.find(row.folder);
        ASSERT_NE(found, built.end()) << "programs/" << row.folder << " is missing";
        EXPECT_EQ(found->second, row.fileName) << "programs/" << row.folder;
        // What stays in the map after the loop is a folder no row claimed; a second row for the
        // same folder would find nothing and fail.
        built.erase(found);
    }
    for (const auto& [folder, file] : built)
        ADD_FAILURE() << "programs/" << folder << " builds " << file
                      << " but has no row in the program table";
}

TEST(ProgramTable, WorkProgramsReturnToAMenu) {
    for (const ProgramRow& row : programTable()) {
        const ProgramKind menuKind = programKind(row.returnsTo);
        EXPECT_TRUE(menuKind == ProgramKind::MainMenu || menuKind == ProgramKind::ModuleMenu)
            << row.fileName;
    }
}

}  // namespace
}  // namespace homefin
