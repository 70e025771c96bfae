#pragma once
// The console every program draws on and reads keys from. Programs change cells of the screen
// buffer and the cursor state directly; a backend shows them and delivers keys. Two backends
// exist: the terminal (ncurses) and the in-memory console of the tests.

#include <string>

#include "platform/screen.h"

namespace homefin {

// Thrown by the memory console when its key script is used up, so that a program under test
// stops instead of waiting for a key that never comes. Only the test harness catches it.
struct KeyScriptEnded {};

class Console {
public:
    virtual ~Console() = default;

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    CursorState& cursor() { return cursor_; }
    const CursorState& cursor() const { return cursor_; }

    // Shows the screen buffer and cursor; only cells that changed since the last refresh are sent.
    virtual void refresh() = 0;
    // Refreshes, then waits for one key and returns its key text (see keys.h).
    virtual std::string readKey() = 0;
    // True when a key is waiting to be read.
    virtual bool keyWaiting() = 0;
    // Throws away keys typed ahead.
    virtual void discardTypeAhead() = 0;
    // A tone of the given frequency for a number of clock ticks (1/18.2 s).
    virtual void tone(int hertz, double ticks) = 0;
    // The one delay hook for animation pauses.
    virtual void pause(int milliseconds) = 0;
    // True when the display cannot show colours (a monochrome adapter).
    virtual bool monochromeAdapter() const = 0;

protected:
    Screen screen_;
    CursorState cursor_;
};

}  // namespace homefin
