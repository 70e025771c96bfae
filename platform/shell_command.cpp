/*
 * Brings a shell command to the point where its drives are mapped; the first step that fails tells
 * its problem on standard error and ends the start with status 2.
 */
#include "platform/shell_command.h"

#include <cstdio>

#include "formats/printable_text.h"
#include "platform/session_lock.h"

namespace homefin {

void complain(const ShellCommand& command, const std::string& problem) {
    const std::string line =
        std::string("homefin ") + command.name + ": " + printableText(problem) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int startShellCommand(ShellCommand& command, bool lock) {
    if (std::string problem = loadSettings(command.settings); !problem.empty()) {
        complain(command, problem);
        return 2;
    }
    const Settings& settings = command.settings;
    auto data = settings.drives.find(settings.dataDrive);
    if (data == settings.drives.end()) {
        complain(command, std::string("the data drive ") + settings.dataDrive +
                              " has no directory");
        return 2;
    }
    command.dataDirectory = data->second;
    // Without the lock, command.lock keeps the value it came with, -1 by default.
    if (lock) {
        if (std::string locked = takeSessionLock(command.dataDirectory, command.lock);
            !locked.empty()) {
            complain(command, locked);
            return 2;
        }
    }
    // Mapped last, so a start that fails leaves command.drives as it was.
    applySettings(settings, command.drives);
    return 0;
}

}  // namespace homefin
