/*
 * Counts the file changes announced by the whole process, across all files, and holds or kills the
 * process when the count reaches the number set in the environment. The environment is read once,
 * on the first call, so later changes to it have no effect. A call logs first, then holds, then
 * kills, so the log already names the change at which the process stops.
 */
#include "platform/kill_points.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/signal_handling.h"

namespace homefin {
namespace {

long numberVariable(const char* name) {
    const char* text = std::getenv(name);
    // Unset and non-numeric values both give 0, which the checks below treat as switched off.
    return text != nullptr ? std::strtol(text, nullptr, 10) : 0L;
}

// Stands still until a request to end has come, as a save that takes long would.
void holdUntilAskedToEnd() {
    // The note is created before the wait begins, so a test that sees it can send its request to
    // end.
    if (const char* note = std::getenv("HOMEFIN_TEST_HOLD_NOTE"); note != nullptr) {
        const int fd = ::open(note, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (terminationRequested() == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

void beforeFileChange(const char* what, const std::filesystem::path& file) {
    static const long killAt = numberVariable("HOMEFIN_TEST_KILL_AT");
    static const long holdAt = numberVariable("HOMEFIN_TEST_HOLD_AT");
    static const char* log = std::getenv("HOMEFIN_TEST_CHANGE_LOG");
    static long changes = 0;
    // Counting comes before the comparisons, so the first change is number 1: with a kill at 3,
    // two changes go through.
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
    if (holdAt > 0 && changes == holdAt) holdUntilAskedToEnd();
    if (killAt > 0 && changes == killAt) raise(SIGKILL);
}

}  // namespace homefin
