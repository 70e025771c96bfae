#pragma once
// The files of a data drive as the check reads them: opened read-only, found by name without
// regard to case (as the programs find them), each read whole.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace homefin {

struct FileRead {
    enum class State { Missing, Read, Unreadable } state = State::Missing;
    std::string bytes;
    std::string error;  // why it could not be read
    bool missing() const { return state == State::Missing; }
    bool read() const { return state == State::Read; }
};

class DriveFiles {
  public:
    explicit DriveFiles(std::filesystem::path directory);
    // False when the directory itself cannot be listed.
    bool listed() const { return listed_; }
    const std::filesystem::path& directory() const { return directory_; }
    // Reads a file once and keeps it for the other checkers.
    const FileRead& file(const std::string& name) const;
    // Every name the directory holds, as it spells them.
    std::vector<std::string> names() const;

  private:
    std::filesystem::path directory_;
    bool listed_ = false;
    std::map<std::string, std::string> namesByUpperCase_;
    mutable std::map<std::string, FileRead> read_;
};

}  // namespace homefin
