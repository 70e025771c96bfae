#pragma once
// The fixture of a test of the real programs in a real terminal: skipped where tmux cannot be
// run, and with a home of its own (drive A and drive B) for the programs, removed after it.

#include <gtest/gtest.h>

#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin::testing {

class TerminalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    }
    TerminalHome home;
};

}  // namespace homefin::testing
