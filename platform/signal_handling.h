#pragma once
// What the programs do with signals. A request to end from outside (the window closed, a
// logout or shutdown: SIGHUP, SIGTERM; an interrupt: SIGINT) is only recorded: the key wait
// then hands the program its terminate key, and the program leaves the way Esc leaves,
// writing what waits in its buffers, before it ends with 128 + the signal. A second SIGTERM
// or SIGINT while the first request is being served ends the program at once; a hang-up counts
// once however often it comes (the closed terminal, the shell's end, the terminal read's own
// report), and nothing after it ends the way out early. A crash (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT, SIGQUIT) gives the terminal back to the shell, on a stack of its own, and
// ends by the signal. SIGXFSZ is ignored, so that a write beyond the file-size limit fails
// like a full disk instead of killing the program.

#include <signal.h>
#include <termios.h>

#include <array>
#include <string_view>

namespace homefin {

inline constexpr std::array<int, 3> kTerminationSignals = {SIGHUP, SIGTERM, SIGINT};
inline constexpr std::array<int, 6> kCrashSignals = {SIGSEGV, SIGBUS,  SIGFPE,
                                                     SIGILL,  SIGABRT, SIGQUIT};

// Installs the handlers (once per process; again after an exec). A signal ignored when the
// program started (nohup) stays ignored.
void installSignalHandlers();

// 0, or the signal that asked the program to end.
int terminationRequested();
// Records a request to end, as the handler does (the terminal console: the terminal is gone).
void requestTermination(int signal);
// Forgets a request (tests that run several programs in one process).
void clearTerminationRequest();

// The way back to the shell's terminal that a handler takes: the terminal's descriptor and
// the state to set, and the bytes that undo the program's screen. Set while a terminal console
// is open.
void setTerminalRestore(int ttyFd, int outFd, const termios& shellTty);
void setTerminalRestoreSequence(std::string_view sequence);
void clearTerminalRestore();
bool terminalRestoreActive();

// Ignores SIGXFSZ, so that a write beyond the file-size limit fails as on a full disk (the
// handlers above do this too; a command without a screen needs only this).
void ignoreFileSizeSignal();

// Before starting a program that is not one of ours: the file-size signal back to its default
// (an ignored signal stays ignored across the start).
void resetSignalsForOtherPrograms();

// Gives the terminal back (when a console has it) and ends the process as `signal` would, so
// that the shell sees 128 + signal. Safe inside a signal handler.
[[noreturn]] void endBySignal(int signal);

// The termination signals, for blocking them across a hand-over (a request sent meanwhile waits
// for the next program) or while the restore state is being written.
sigset_t terminationSignalSet();

}  // namespace homefin
