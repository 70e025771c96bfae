#include "platform/signal_handling.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace homefin {
namespace {

// Runs in a child: installs the handlers, takes each request in turn (a signal raised, or the
// terminal read's own report of a hang-up), and ends with 0 if it got through them all; a
// request that ends the program at once ends the child by that signal.
int statusAfter(const std::vector<int>& signals, bool terminalReportsHangUpFirst) {
    const pid_t child = fork();
    if (child == 0) {
        installSignalHandlers();
        if (terminalReportsHangUpFirst) requestTermination(SIGHUP);
        for (int signal : signals) raise(signal);
        _exit(terminationRequested() == 0 ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

TEST(SignalHandling, AHangUpCountsOnceAndOnlyASecondAskEndsAtOnce) {
    struct Case {
        const char* what;
        std::vector<int> signals;
        bool terminalReportsHangUpFirst;
        int status;  // 0: the way out goes on; 128 + n: ended at once by signal n
    };
    const Case cases[] = {
        {"one hang-up", {SIGHUP}, false, 0},
        {"the window's hang-up and the shell's", {SIGHUP, SIGHUP}, false, 0},
        {"three hang-ups", {SIGHUP, SIGHUP, SIGHUP}, false, 0},
        {"the terminal read's report, then the signal", {SIGHUP}, true, 0},
        {"a hang-up after SIGTERM", {SIGTERM, SIGHUP}, false, 0},
        {"SIGTERM after a hang-up", {SIGHUP, SIGTERM}, false, 0},
        {"SIGTERM asked twice", {SIGTERM, SIGTERM}, false, 128 + SIGTERM},
        {"SIGINT after SIGTERM", {SIGTERM, SIGINT}, false, 128 + SIGINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(statusAfter(c.signals, c.terminalReportsHangUpFirst), c.status);
    }
}

}  // namespace
}  // namespace homefin
