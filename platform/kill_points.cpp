/*
 * Counts the file changes of this process, notes each in the log if one is named, and kills the
 * process when the count reaches the chosen number. The environment is read on the first call
 * only, so later changes to it have no effect.
 */
#include "platform/kill_points.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace homefin {

void beforeFileChange(const char* what, const std::filesystem::path& file) {
    static const long killAt = [] {
        const char* text = std::getenv("HOMEFIN_TEST_KILL_AT");
        return text != nullptr ? std::strtol(text, nullptr, 10) : 0L;
    }();
    static const char* log = std::getenv("HOMEFIN_TEST_CHANGE_LOG");
    static long changes = 0;
    ++changes;
    if (log != nullptr && *log != '\0') {
        const std::string line = std::string(what) + " " + file.filename().string() + "\n";
        const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (::write(fd, line.data(), line.size()) < 0) {
                // A test aid only: a failed note changes nothing.
            }
            ::close(fd);
        }
    }
    // The note is written before the kill, so the log's last line names the change that was not
    // made.
    if (killAt > 0 && changes == killAt) raise(SIGKILL);
}

}  // namespace homefin
