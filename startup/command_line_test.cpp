/*
 * Tests the homefin command inside the test process, by calling homefinCommand with its output
 * streams redirected into strings. Two tests look at the text and exit status of help, version and
 * an unknown command. The last takes the command names out of homefinUsage and the setting names
 * out of the README, and looks each up in the documents that must mention it.
 */
#include "startup/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace homefin {
namespace {

std::string sourceFile(const std::string& name) {
    // A file that cannot be opened reads as an empty string, which the caller has to test for.
    std::ifstream in(std::string(HOMEFIN_SOURCE_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a command prints on its standard output, and its exit status.
std::pair<std::string, int> run(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
    // Not for an empty list, "import" or "export": the first starts the suite, and the others
    // replace this process through execv.
    const int status = homefinCommand(arguments, std::filesystem::current_path());
    // Put back before out is destroyed, or std::cout would write to a dead buffer.
    std::cout.rdbuf(saved);
    return {out.str(), status};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputWithStatusZero) {
    struct Case {
        std::vector<std::string> arguments;
        std::string begins;
    };
    // "restore --help" matters most here: it has the same shape as "restore NAME", so help must be
    // answered before the arguments are taken as a backup's name.
    const Case cases[] = {
        {{"--help"}, "usage: homefin "},
        {{"-h"}, "usage: homefin "},
        {{"--version"}, "homefin 1."},
        {{"check", "--help"}, "usage: homefin check\n"},
        {{"backups", "-h"}, "usage: homefin backups\n"},
        {{"restore", "--help"}, "usage: homefin restore NAME\n"},
    };
    for (const Case& c : cases) {
        const auto [out, status] = run(c.arguments);
        EXPECT_EQ(status, 0) << c.arguments[0];
        EXPECT_EQ(out.rfind(c.begins, 0), 0u) << out;
    }
}

TEST(CommandLine, AnUnknownCommandGetsTheUsageAndStatusTwo) {
    std::ostringstream err;
    std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
    const auto [out, status] = run({"balance"});
    std::cerr.rdbuf(saved);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err.str(), homefinUsage());
}

// The manual page and the README describe what `homefin --help` lists, and the manual page every
// setting of the README's settings table: they are kept in step by hand, and this holds them.
TEST(CommandLine, TheManualPageAndTheReadmeDescribeEveryCommandAndSetting) {
    const std::string manual = sourceFile("doc/homefin.1");
    const std::string readme = sourceFile("README.md");
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(readme.empty());
    // The usage line of the suite itself gives no match, as padding follows "homefin" there
    // instead of a single space and a name.
    const std::regex commandLine(R"((?:usage:| ) homefin ([a-z-]+))");
    const std::string usage = homefinUsage();
    int commands = 0;
    for (std::sregex_iterator it(usage.begin(), usage.end(), commandLine), end; it != end; ++it) {
        const std::string command = (*it)[1];
        ++commands;
        std::string manualCommand = command;  // roff writes a hyphen as \-
        // Steps by 2 to pass the inserted backslash and its hyphen, which would otherwise be found
        // again without end: "--help" becomes "\-\-help".
        for (std::size_t at = 0; (at = manualCommand.find('-', at)) != std::string::npos; at += 2)
            manualCommand.insert(at, "\\");
        EXPECT_NE(manual.find(".B homefin " + manualCommand), std::string::npos) << command;
        EXPECT_NE(readme.find("homefin " + command), std::string::npos) << command;
    }
    // Keeps the loop from passing unnoticed when the pattern matches nothing.
    EXPECT_GE(commands, 6);

    const std::size_t table = readme.find("| key | value | default |");
    ASSERT_NE(table, std::string::npos);
    const std::size_t tableEnd = readme.find("\n\n", table);
    const std::string rows = readme.substr(table, tableEnd - table);
    // The table's heading and rule lines have no backquoted key, so only setting rows match.
    const std::regex settingKey(R"(\n\| `([a-z_]+)`)");
    int settings = 0;
    for (std::sregex_iterator it(rows.begin(), rows.end(), settingKey), end; it != end; ++it) {
        ++settings;
        EXPECT_NE(manual.find(".B " + std::string((*it)[1])), std::string::npos) << (*it)[1];
    }
    EXPECT_GE(settings, 9);
    // Looked up by itself, since the key pattern takes neither a dot nor a capital.
    EXPECT_NE(manual.find(".BR drive.A"), std::string::npos);
}

}  // namespace
}  // namespace homefin
