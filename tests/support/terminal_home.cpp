#include "tests/support/terminal_home.h"

#include <fstream>
#include <iterator>

namespace homefin::testing {

namespace fs = std::filesystem;

fs::path builtProgram(const std::string& fileName) {
    return fs::path(HOMEFIN_BINARY_DIR) / "bin" / fileName;
}

// home_ is built from scratch_, so scratch_ must stay declared before it.
TerminalHome::TerminalHome() : home_(scratch_.root() / "home") {
    fs::create_directories(drive('A'));
    fs::create_directories(drive('B'));
}

void TerminalHome::linkPrograms(std::initializer_list<const char*> fileNames) {
    // Throws if the name already exists on drive A, so link each program once.
    for (const char* name : fileNames) fs::create_symlink(builtProgram(name), drive('A') / name);
}

void TerminalHome::copyPrograms(std::initializer_list<const char*> fileNames) {
    for (const char* name : fileNames) {
        fs::copy_file(builtProgram(name), drive('A') / name);
        fs::permissions(drive('A') / name, fs::perms::owner_all | fs::perms::group_read |
                                               fs::perms::group_exec | fs::perms::others_read |
                                               fs::perms::others_exec);
    }
}

void TerminalHome::standInProgram(const std::string& fileName, const std::string& text) {
    // The shell parses the text unquoted; the sleep keeps it on screen for 30 seconds.
    write('A', fileName, "#!/bin/sh\necho " + text + "\nsleep 30\n");
    fs::permissions(drive('A') / fileName, fs::perms::owner_all);
}

void TerminalHome::blankDataDisk() {
    // 15 records of 146 spaces, 2190 bytes.
    write('B', "GENERAL.INF", std::string(15 * 146, ' '));
    write('B', "TRECORD.CNT", std::string(6, '\0'));
    write('B', "TRANSACT.DAT", "");
}

void TerminalHome::write(char letter, const std::string& name, const std::string& bytes) {
    std::ofstream(drive(letter) / name, std::ios::binary) << bytes;
}

std::string TerminalHome::read(char letter, const std::string& name) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(drive(letter) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string screenText(TmuxSession& session) {
    std::string all;
    for (const std::string& line : session.capture()) all += line + "\n";
    return all;
}

}  // namespace homefin::testing
