#pragma once
// A home directory for running the real programs in a terminal: HOMEFIN_HOME with drive A (the
// program drive) and drive B (the data drive) under it, removed with the object.

#include <filesystem>
#include <string>

#include "tests/support/temp_drives.h"
#include "tests/support/tmux_session.h"

namespace homefin::testing {

// A program file as the build made it.
std::filesystem::path builtProgram(const std::string& fileName);

class TerminalHome {
  public:
    TerminalHome();
    const std::filesystem::path& path() const { return home_; }
    std::filesystem::path drive(char letter) const { return home_ / std::string(1, letter); }

    // Links built program files onto drive A.
    void linkPrograms(std::initializer_list<const char*> fileNames);
    // Copies built program files onto drive A, readable and runnable by every user: for a
    // program run as another user, who may not reach the build tree (a checkout in a folder
    // only its owner may enter).
    void copyPrograms(std::initializer_list<const char*> fileNames);
    // Puts a stand-in program on drive A that only shows `text` and waits.
    void standInProgram(const std::string& fileName, const std::string& text = "MENU REACHED");
    // A data disk with 15 blank accounts and an empty register.
    void blankDataDisk();

    void write(char letter, const std::string& name, const std::string& bytes);
    std::string read(char letter, const std::string& name) const;

  private:
    TempDrives scratch_;
    std::filesystem::path home_;
};

// The terminal's screen as one text, for the message of a failed wait.
std::string screenText(TmuxSession& session);

}  // namespace homefin::testing
