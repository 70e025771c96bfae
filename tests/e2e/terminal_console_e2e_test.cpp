#include <gtest/gtest.h>

#include "tests/support/tmux_session.h"
