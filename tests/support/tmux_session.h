#pragma once
// An 80 x 25 tmux session running one command, for end-to-end tests of the real executables.
// Every wait is bounded; the session is always removed, also when a test fails.

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace homefin::testing {

class TmuxSession {
public:
    // Starts `command` (run by sh -c) in a new detached session with the given environment.
    explicit TmuxSession(const std::string& command,
                         const std::map<std::string, std::string>& environment = {});
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Sends keys in tmux's key names ("F1", "Enter", "Escape", "Up", "M-1") one by one.
    void sendKeys(const std::vector<std::string>& tmuxKeys);
    // Sends literal text.
    void sendText(const std::string& text);
    // Waits until the screen shows `text`; false after the timeout.
    bool waitForText(const std::string& text,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits until the command has ended; false after the timeout.
    bool waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The screen as 25 lines of UTF-8 text.
    std::vector<std::string> capture();
    // The screen with escape sequences for the colours (tmux capture-pane -e).
    std::string captureWithColours();
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::string socket_;
};

// Runs a command through the shell and returns its standard output.
std::string runCommand(const std::string& command, int* exitStatus = nullptr);

}  // namespace homefin::testing
