#pragma once
// What the suite's commands of the shell (`homefin import`, `homefin export`) do before they
// touch the data drive: the settings read, the data drive found, and the session lock taken,
// so that no session of the suite works on the register meanwhile. Their messages go to
// standard error made printable, for they may quote an argument or the settings file.

#include <filesystem>
#include <string>

#include "platform/drives.h"
#include "platform/settings.h"

namespace homefin {

struct ShellCommand {
    const char* name = "";  // "import": messages begin "homefin import: "
    Settings settings;
    std::filesystem::path dataDirectory;
    Drives drives;  // the drives of the settings
    int lock = -1;  // the session lock, held until the process ends
};

// Reads the settings and finds the data drive, then takes the session lock when `lock` is
// set. 0, or the exit status after the problem was told on standard error.
int startShellCommand(ShellCommand& command, bool lock);

// "homefin NAME: " and the problem, printable, on a line of standard error.
void complain(const ShellCommand& command, const std::string& problem);

}  // namespace homefin
