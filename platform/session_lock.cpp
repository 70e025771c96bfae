/*
 * Guards a data directory with an exclusive flock on a hidden file, held for as long as a
 * descriptor from that open stays open, and can mark the descriptor named in the environment to
 * close at the next exec.
 */
#include "platform/session_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace homefin {

std::string takeSessionLock(const std::filesystem::path& dataDirectory, int& descriptor) {
    std::filesystem::path file = dataDirectory / ".homefin.lock";
    // Not close-on-exec: the descriptor, and with it the lock, passes to the next program.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0)
        return "Cannot use the data directory " + dataDirectory.string() + ": " +
               std::strerror(errno) + ".";
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        if (errno == EWOULDBLOCK)
            return "The data in " + dataDirectory.string() +
                   " is in use by another session of the suite. Leave that session first.";
        return "Cannot lock the data directory " + dataDirectory.string() + ": " +
               std::strerror(errno) + ".";
    }
    // Set only once the lock is held; on failure the caller's value stays untouched.
    descriptor = fd;
    return "";
}

void releaseSessionLockAtExec() {
    const char* passed = std::getenv(kLockVariable);
    if (!passed) return;
    char* end = nullptr;
    long fd = std::strtol(passed, &end, 10);
    // The whole text must be a number above the standard streams: "", "12x" and "2" change
    // nothing.
    if (end != passed && *end == '\0' && fd > 2 && fd < 65536)
        ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
}

}  // namespace homefin
