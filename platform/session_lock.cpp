#include "platform/session_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace homefin {

std::string takeSessionLock(const std::filesystem::path& dataDirectory) {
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
    return "";
}

}  // namespace homefin
