#pragma once
// A temporary directory holding drives A and B for one test, mapped into a Drives object, with
// helpers to lay fixture files on them and read files back. Removed when it goes out of scope.

#include <filesystem>
#include <string>

#include "platform/drives.h"

namespace homefin::testing {

class TempDrives {
public:
    TempDrives();
    ~TempDrives();
    TempDrives(const TempDrives&) = delete;
    TempDrives& operator=(const TempDrives&) = delete;

    Drives& drives() { return drives_; }
    const std::filesystem::path& root() const { return root_; }
    // The directory of drive 'A' or 'B' (created), or of 'C'/'D' (created on first use).
    std::filesystem::path directory(char letter);

    void write(char drive, const std::string& name, const std::string& bytes);
    std::string read(char drive, const std::string& name);
    bool exists(char drive, const std::string& name);
    // "Takes the disk out": the drive becomes empty; insert() maps it again.
    void eject(char drive) { drives_.unmap(drive); }
    void insert(char drive) { drives_.map(drive, directory(drive)); }

private:
    std::filesystem::path root_;
    Drives drives_;
};

}  // namespace homefin::testing
