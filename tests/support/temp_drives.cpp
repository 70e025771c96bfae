/*
 * Lays out a fresh directory per object with one subdirectory per drive letter, and maps A and B
 * onto theirs. File helpers go through directory(), which creates a missing drive directory, so
 * even read() and exists() can leave one behind.
 */
#include "tests/support/temp_drives.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace homefin::testing {

TempDrives::TempDrives() {
    std::string pattern = (std::filesystem::temp_directory_path() / "homefin-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    insert('A');
    insert('B');
}

TempDrives::~TempDrives() {
    // Drives are closed before the tree under them is deleted.
    drives_.closeAll();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TempDrives::directory(char letter) {
    auto dir = root_ / std::string(1, letter);
    std::filesystem::create_directories(dir);
    return dir;
}

void TempDrives::write(char drive, const std::string& name, const std::string& bytes) {
    std::ofstream out(directory(drive) / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempDrives::read(char drive, const std::string& name) {
    // Read in blocks, not character by character: tests read whole registers, in debug builds
    // too.
    std::ifstream in(directory(drive) / name, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened reads as an empty string.
    if (in) bytes << in.rdbuf();
    return bytes.str();
}

bool TempDrives::exists(char drive, const std::string& name) {
    return std::filesystem::exists(directory(drive) / name);
}

}  // namespace homefin::testing
