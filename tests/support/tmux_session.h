#pragma once
// An 80 x 25 tmux session running one command, for end-to-end tests of the real executables.
// Every wait is bounded; the session is always removed, also when a test fails.
//
// Each session has a tmux server of its own (a private socket), so tests never meet each
// other's sessions or the developer's. The pane starts with TERM=tmux-256color unless the
// environment given says otherwise. When the command ends, the pane keeps its last screen.
// Should the test process die without removing the session, the server ends by itself within
// a few seconds.

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace homefin::testing {

// True when the tmux program can be run; the end-to-end tests are skipped otherwise.
bool tmuxInstalled();

class TmuxSession {
  public:
    // Starts `command` (run by sh -c) in a new detached session with the given environment.
    // HOMEFIN_TYPE_AHEAD=keep is set first, so that keys sent ahead of a key wait are kept.
    // Throws std::runtime_error when tmux cannot start it.
    explicit TmuxSession(const std::string& command,
                         const std::map<std::string, std::string>& environment = {});
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Sends keys in tmux's key names ("F1", "Enter", "Escape", "Up", "M-1") one by one, each
    // as its own write to the terminal (a few milliseconds apart, as fast typing).
    void sendKeys(const std::vector<std::string>& tmuxKeys);
    // Sends the keys 120 ms apart, as a person types: each program's key wait has started
    // before the next key comes, so none is thrown away as typed ahead.
    void sendKeysSlowly(const std::vector<std::string>& tmuxKeys);
    // Sends the keys in one write, as a terminal sends the bytes of one key press.
    void sendKeysTogether(const std::vector<std::string>& tmuxKeys);
    // Pastes the text as a terminal does: marked as pasted where the program asked for it
    // (bracketed paste), line ends as carriage returns.
    void paste(const std::string& text);
    // Sends literal text.
    void sendText(const std::string& text);
    // Waits until the screen shows `text`; false after the timeout.
    bool waitForText(const std::string& text,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits until the command has ended; false after the timeout.
    bool waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The command's exit status once it has ended (128 + n after signal n), else -1.
    int exitStatus() const;
    // The screen as 25 lines of UTF-8 text.
    std::vector<std::string> capture();
    // The screen with escape sequences for the colours (tmux capture-pane -e).
    std::string captureWithColours();
    // Changes the size of the terminal, as a user dragging the window would.
    void resize(int columns, int rows);
    // Closes the window as a user does (tmux kill-window): the terminal goes away, the kernel
    // hangs up the shell and what it started, and no status is written.
    void closeWindow();
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    std::string socket_;
    std::filesystem::path socketPath_;  // tmux leaves the file behind after kill-server
    std::filesystem::path statusFile_;
    bool closed_ = false;  // the window was closed: the server ended with it
};

// Waits until process `pid` (not a child of the test) has ended: gone, or a zombie waiting for
// its parent. False after the timeout.
bool waitForProcessEnd(int pid, std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Runs a command through the shell and returns its standard output.
std::string runCommand(const std::string& command, int* exitStatus = nullptr);

}  // namespace homefin::testing
