#pragma once
// The console on a real terminal, through ncurses (wide-character build). Code page 437 is
// shown as the matching Unicode characters; the 16 colours map to colour pairs (bold stands in
// for bright foregrounds where the terminal has only 8 colours); a terminal without colours
// counts as a monochrome adapter. The terminal is left exactly as the shell had it on the final
// exit and on a crash (see signal_handling.h); a hand-over passes it to the next program without
// showing the shell's screen in between. A request to end (SIGHUP, SIGTERM, SIGINT, or the
// terminal gone) makes readKey return key::Terminate from then on.

#include <memory>
#include <string>

#include "platform/console.h"

namespace homefin {

// The terminal state of the shell that started the session, passed from program to program at
// each hand-over so that the last one can restore it (hex of the termios structure).
inline constexpr const char* kShellTtyVariable = "HOMEFIN_SHELL_TTY";

struct TerminalOptions {
    bool sound = true;  // false: tones are silent
    bool forceMonochrome = false;
    bool keepTypeAhead = false;  // true: keys typed ahead are never thrown away
};

class TerminalConsole : public Console {
  public:
    // Takes over the terminal on standard input and output; throws std::runtime_error when
    // there is none. Only one may exist at a time.
    explicit TerminalConsole(const TerminalOptions& options = {});
    ~TerminalConsole() override;  // restores the terminal (final exit)
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    void refresh() override;
    std::string readKey() override;
    bool keyWaiting() override;
    void discardTypeAhead() override;
    void tone(int hertz, double ticks) override;
    void pause(int milliseconds) override;
    bool monochromeAdapter() const override;

    // Call just before replacing the process by the next program: the screen stays as it is and
    // the terminal is not restored; the next program takes it over. Sets kShellTtyVariable in
    // the environment for it. Should the replacement fail, the console goes on working.
    void prepareHandOver();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace homefin
