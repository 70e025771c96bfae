#include "platform/terminal_gone.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace homefin {
namespace {

struct Pty {
    int master = -1;
    int slave = -1;
    Pty() { openpty(&master, &slave, nullptr, nullptr, nullptr); }
    ~Pty() {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
};

TEST(TerminalGone, OnlyAClosedTerminalCounts) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    EXPECT_FALSE(terminalGone(pty.slave));
    ASSERT_EQ(write(pty.master, "x", 1), 1);  // a key waiting is no hang-up either
    EXPECT_FALSE(terminalGone(pty.slave));
    close(pty.master);  // the window closed
    pty.master = -1;
    EXPECT_TRUE(terminalGone(pty.slave));
}

void onSignal(int) {}

// Signals arriving while the terminal is looked at (a resize, a child ending) once ended a
// program with "Hangup" although its terminal was there.
TEST(TerminalGone, ASignalDuringTheLookIsNoHangUp) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGWINCH, &action, &previous), 0);
    // The storm is of a fixed number of signals, and the looks go on while it lasts: a look
    // that a signal interrupts again and again ends when the storm does, however busy the
    // machine is.
    std::atomic<bool> stormOver = false;
    const pthread_t looker = pthread_self();
    std::thread storm([&] {
        for (int signal = 0; signal < 100000; ++signal) pthread_kill(looker, SIGWINCH);
        stormOver = true;
    });
    int falseHangUps = 0;
    while (!stormOver)
        if (terminalGone(pty.slave)) ++falseHangUps;
    storm.join();
    sigaction(SIGWINCH, &previous, nullptr);
    EXPECT_EQ(falseHangUps, 0);
}

}  // namespace
}  // namespace homefin
