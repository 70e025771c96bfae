#include "platform/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace homefin {
namespace {

constexpr std::size_t kReadSize = 4096;

// 1 when the terminal has something to read, 0 when not yet, -1 when the wait was interrupted,
// -2 when the terminal has gone.
int readable(int fd, int timeoutMs) {
    pollfd watch{fd, POLLIN, 0};
    const int ready = ::poll(&watch, 1, timeoutMs);
    if (ready < 0) return errno == EINTR ? -1 : -2;
    if (ready == 0) return 0;
    if ((watch.revents & POLLIN) != 0) return 1;
    return -2;  // POLLHUP, POLLERR or POLLNVAL without anything left to read
}

}  // namespace

TerminalRead readTerminal(int fd, int timeoutMs) {
    TerminalRead result;
    int ready = readable(fd, 0);
    result.origin = ReadOrigin::Queued;
    if (ready == 0 && timeoutMs != 0) {
        ready = readable(fd, timeoutMs);
        result.origin = ReadOrigin::Waited;
    }
    if (ready == -2) result.kind = TerminalRead::Kind::HungUp;
    if (ready != 1) return result;

    char buffer[kReadSize];
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
        result.kind = TerminalRead::Kind::Bytes;
        result.bytes.assign(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        result.kind = TerminalRead::Kind::HungUp;  // end of file or EIO: the terminal is gone
    }
    return result;
}

}  // namespace homefin
