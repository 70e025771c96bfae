#include "platform/signal_handling.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace homefin {
namespace {

// A handler can reach no object, so what it needs lives at namespace scope. The restore state
// is written only while the handled signals are blocked, and read with async-signal-safe calls
// only.
struct TerminalRestore {
    int ttyFd = -1;
    int outFd = -1;
    termios shellTty{};
    char sequence[512]{};
    std::size_t length = 0;
    volatile sig_atomic_t active = 0;
};
TerminalRestore gRestore;
volatile sig_atomic_t gTermination = 0;

// The crash handler must run where a stack overflow cannot reach.
alignas(16) char gAlternateStack[64 * 1024];

void writeAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

void giveTerminalBack() {
    if (!gRestore.active) return;
    // Cleared before the work, so that a signal arriving during the restore does not start it
    // again.
    gRestore.active = 0;
    writeAll(gRestore.outFd, gRestore.sequence, gRestore.length);
    // TCSADRAIN lets the bytes just written reach the terminal before its mode changes.
    tcsetattr(gRestore.ttyFd, TCSADRAIN, &gRestore.shellTty);
}

// A hang-up is the terminal going away, not someone asking: the kernel delivers it once for
// the closed terminal and again when the shell that started the suite goes, and the terminal
// read reports it too. However often it comes, it never cuts the way out short, and a request
// that follows a hang-up is not "asked twice" either: only a second SIGTERM or SIGINT after a
// first one is.
void onTermination(int signal) {
    const int saved = errno;
    if (gTermination == 0) {
        gTermination = signal;
    } else if (signal != SIGHUP && gTermination != SIGHUP) {
        endBySignal(signal);  // asked twice: no more waiting
    }
    errno = saved;
}

void onCrash(int signal) {
    endBySignal(signal);
}

void install(int signal, void (*handler)(int), int flags) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    // An ignored signal stays ignored across exec while a handled one falls back to its default,
    // so SIG_IGN here was the starter's choice.
    if (current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    // Everything that can be blocked waits while a handler runs; endBySignal therefore has to
    // unblock its signal.
    sigfillset(&action.sa_mask);
    // No SA_RESTART: a request to end interrupts the wait for a key.
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

// Blocks the requests to end for the life of the object.
class TerminationBlocked {
  public:
    TerminationBlocked() {
        sigset_t handled = terminationSignalSet();
        sigprocmask(SIG_BLOCK, &handled, &previous_);
    }
    // Puts back the earlier mask instead of unblocking, so a caller that already blocks these
    // signals, like the console's constructor, keeps them blocked.
    ~TerminationBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    TerminationBlocked(const TerminationBlocked&) = delete;
    TerminationBlocked& operator=(const TerminationBlocked&) = delete;

  private:
    sigset_t previous_;
};

}  // namespace

void installSignalHandlers() {
    stack_t stack{};
    stack.ss_sp = gAlternateStack;
    stack.ss_size = sizeof gAlternateStack;
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);
    for (int signal : kTerminationSignals) install(signal, onTermination, 0);
    for (int signal : kCrashSignals) install(signal, onCrash, SA_ONSTACK);
    ignoreFileSizeSignal();
}

void ignoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

void resetSignalsForOtherPrograms() {
    ::signal(SIGXFSZ, SIG_DFL);
}

int terminationRequested() {
    return gTermination;
}

void requestTermination(int signal) {
    // The first request is kept, as it decides the signal reported at the end.
    if (gTermination == 0) gTermination = signal;
}

void clearTerminationRequest() {
    gTermination = 0;
}

void setTerminalRestore(int ttyFd, int outFd, const termios& shellTty) {
    TerminationBlocked blocked;
    gRestore.ttyFd = ttyFd;
    gRestore.outFd = outFd;
    gRestore.shellTty = shellTty;
    // From here on a handler restores with whatever sequence is stored, so the console stores its
    // sequence before this call.
    gRestore.active = 1;
}

void setTerminalRestoreSequence(std::string_view sequence) {
    TerminationBlocked blocked;
    // Whatever exceeds the 512 bytes is cut off; the buffer is fixed because a handler must not
    // allocate.
    std::size_t length = std::min(sequence.size(), sizeof gRestore.sequence);
    std::memcpy(gRestore.sequence, sequence.data(), length);
    gRestore.length = length;
}

void clearTerminalRestore() {
    TerminationBlocked blocked;
    gRestore.active = 0;
}

bool terminalRestoreActive() {
    return gRestore.active != 0;
}

void endBySignal(int signal) {
    giveTerminalBack();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // While blocked, the raised signal would only stay pending and the process would not die of
    // it.
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // Reached only if the signal did not end the process: SIGTERM, 15, then gives 143. _exit runs
    // no exit handlers, which could not be relied on inside a signal handler.
    _exit(128 + signal);
}

sigset_t terminationSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kTerminationSignals) sigaddset(&set, signal);
    return set;
}

}  // namespace homefin
