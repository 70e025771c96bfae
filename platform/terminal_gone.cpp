#include "platform/terminal_gone.h"

#include <poll.h>

#include <cerrno>

namespace homefin {

bool terminalGone(int fd) {
    pollfd watch{fd, POLLIN, 0};
    int ready = 0;
    do {
        watch.revents = 0;
        ready = poll(&watch, 1, 0);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) return false;  // nothing known about the terminal: not a hang-up
    return (watch.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace homefin
