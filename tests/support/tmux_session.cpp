#include "tests/support/tmux_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace homefin::testing {
namespace {

// Pause between two looks; for a screen wait each look also costs a tmux process.
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// The pane's shell waits this long after the command so that its last screen stays readable;
// the server is killed long before in any test.
constexpr int kKeepScreenSeconds = 600;

// Makes one shell word of any text. A single quote cannot stand inside single quotes, so it closes
// the quoting, adds an escaped quote and reopens: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// The status is the exit code, 127 when the program could not be executed, or 128 plus the signal
// number.
struct Output {
    int status = -1;
    std::string text;
};

// Runs a program with arguments (no shell), its output captured. tmux gets an environment
// without TMUX (a developer's own session must not matter) and without the terminal state a
// program of the suite may have left there.
Output run(const std::vector<std::string>& arguments) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // Only standard output is captured; standard error still goes where the test's own goes.
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        // Changed after the fork, so the test process keeps its own environment.
        unsetenv("TMUX");
        unsetenv("HOMEFIN_SHELL_TTY");
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Leaves without exit(), which would run the test process's exit handlers and flush its
        // copied stdio buffers a second time.
        _exit(127);
    }
    // The parent's write end must go, or read() would never report end of file.
    close(pipeFds[1]);
    Output output;
    char buffer[4096];
    for (;;) {
        // Drains the pipe before waiting for the child: a child with more output than the pipe
        // holds would otherwise block while the parent waits for it.
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.text.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by signal 9 gives 137.
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return output;
}

// The result serves as session name, socket name and stem of the status file, so it must differ
// between processes as well as within one.
std::string uniqueName() {
    static int counter = 0;
    std::random_device random;
    return "homefin-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-" +
           std::to_string(random() % 1000000);
}

}  // namespace

bool tmuxInstalled() {
    static const bool installed = [] {
        try {
            return run({"tmux", "-V"}).status == 0;
        } catch (const std::exception&) {
            return false;
        }
    }();
    return installed;
}

// In a build with the address sanitizer, a program still running when its window closes at the
// end of a test can be caught in the leak check the sanitizer makes at exit and spin there for
// ever, orphaned, after the test has passed. The programs of terminal tests run without that
// check; the other tests keep it.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kSanitizerOptions = " ASAN_OPTIONS=detect_leaks=0";
#else
constexpr const char* kSanitizerOptions = "";
#endif

TmuxSession::TmuxSession(const std::string& command,
                         const std::map<std::string, std::string>& environment)
    : name_(uniqueName()), socket_(name_) {
    statusFile_ = std::filesystem::temp_directory_path() / (name_ + ".status");
    std::filesystem::remove(statusFile_);

    // The suite throws away keys typed ahead of a key wait; a test's keys would then be lost
    // whenever the machine is slow, so tests keep them unless they ask otherwise.
    std::string pane = std::string("env HOMEFIN_TYPE_AHEAD=keep") + kSanitizerOptions;
    for (const auto& [variable, value] : environment)
        pane += " " + shellQuote(variable + "=" + value);
    pane += " sh -c " + shellQuote(command) + "; echo $? > " + shellQuote(statusFile_.string()) +
            "; exec sleep " + std::to_string(kKeepScreenSeconds);
    // Ends the server once the test process is gone, should it die before the destructor runs.
    std::string watch = "while kill -0 " + std::to_string(getpid()) + " && tmux -L " + socket_ +
                        " has-session; do sleep 1; done >/dev/null 2>&1; tmux -L " + socket_ +
                        " kill-server >/dev/null 2>&1";
    // The options come before the session so that its pane starts at 80 x 25 (no status line).
    auto started = run({"tmux",
                        "-L",
                        socket_,
                        "-f",
                        "/dev/null",
                        "start-server",
                        ";",
                        "set-option",
                        "-g",
                        "status",
                        "off",
                        ";",
                        "set-option",
                        "-g",
                        "default-terminal",
                        "tmux-256color",
                        ";",
                        "set-option",
                        "-g",
                        "history-limit",
                        "0",
                        ";",
                        "new-session",
                        "-d",
                        "-s",
                        name_,
                        "-x",
                        "80",
                        "-y",
                        "25",
                        pane,
                        ";",
                        "run-shell",
                        "-b",
                        watch});
    if (started.status != 0) {
        run({"tmux", "-L", socket_, "kill-server"});
        throw std::runtime_error("tmux could not start the session");
    }
    auto path = run({"tmux", "-L", socket_, "display-message", "-p", "#{socket_path}"}).text;
    while (!path.empty() && path.back() == '\n') path.pop_back();
    socketPath_ = path;
}

TmuxSession::~TmuxSession() {
    try {
        if (!closed_) run({"tmux", "-L", socket_, "kill-server"});
    } catch (const std::exception&) {
    }
    std::error_code ignored;
    std::filesystem::remove(statusFile_, ignored);
    if (!socketPath_.empty()) std::filesystem::remove(socketPath_, ignored);
}

void TmuxSession::sendKeys(const std::vector<std::string>& tmuxKeys) {
    for (const auto& key : tmuxKeys) run({"tmux", "-L", socket_, "send-keys", "-t", name_, key});
}

void TmuxSession::sendKeysSlowly(const std::vector<std::string>& tmuxKeys) {
    for (const auto& key : tmuxKeys) {
        sendKeys({key});
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
}

void TmuxSession::sendKeysTogether(const std::vector<std::string>& tmuxKeys) {
    // One send-keys call carries the whole list, unlike sendKeys(), which starts a client per key.
    std::vector<std::string> command{"tmux", "-L", socket_, "send-keys", "-t", name_};
    command.insert(command.end(), tmuxKeys.begin(), tmuxKeys.end());
    run(command);
}

void TmuxSession::paste(const std::string& text) {
    // The -- lets text that begins with a dash pass as data. The buffer is deleted by -d once
    // pasted.
    run({"tmux", "-L", socket_, "set-buffer", "-b", "homefin-paste", "--", text});
    // -p: bracketed if the program turned the mode on; each LF goes out as CR.
    run({"tmux", "-L", socket_, "paste-buffer", "-p", "-d", "-b", "homefin-paste", "-t", name_});
}

void TmuxSession::sendText(const std::string& text) {
    // With -l, "Enter" is typed as five letters instead of pressing the key.
    run({"tmux", "-L", socket_, "send-keys", "-t", name_, "-l", text});
}

bool TmuxSession::waitForText(const std::string& text, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The text must lie within one screen row; a phrase wrapped onto the next row is not
        // found. The screen is checked before the deadline, so even a zero timeout gets one look.
        for (const auto& line : capture())
            if (line.find(text) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool TmuxSession::waitForExit(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // Any status from 0 up means the command has ended; -1 means not yet.
    while (exitStatus() < 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

int TmuxSession::exitStatus() const {
    std::ifstream file(statusFile_);
    int status = -1;
    // The shell writes the number and the newline at once; a partial read shows no newline.
    std::string line;
    // "7" without its newline sets eof and counts as still running; "7" with it gives 7.
    if (!std::getline(file, line) || file.eof()) return -1;
    try {
        status = std::stoi(line);
    } catch (const std::exception&) {
        return -1;
    }
    return status;
}

std::vector<std::string> TmuxSession::capture() {
    auto output = run({"tmux", "-L", socket_, "capture-pane", "-p", "-t", name_});
    std::vector<std::string> lines;
    std::istringstream stream(output.text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    // Pads or cuts to 25 entries, so callers can index rows 0 to 24 even when the capture failed
    // or the window was resized.
    lines.resize(25);
    return lines;
}

std::string TmuxSession::captureWithColours() {
    return run({"tmux", "-L", socket_, "capture-pane", "-e", "-p", "-t", name_}).text;
}

void TmuxSession::resize(int columns, int rows) {
    run({"tmux", "-L", socket_, "resize-window", "-t", name_, "-x", std::to_string(columns), "-y",
         std::to_string(rows)});
}

void TmuxSession::closeWindow() {
    run({"tmux", "-L", socket_, "kill-window", "-t", name_});
    closed_ = true;
}

bool waitForProcessEnd(int pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
    for (;;) {
        std::ifstream file(stat);
        std::string line;
        if (!file || !std::getline(file, line)) return true;
        // "pid (name) S ...": the state follows the last parenthesis.
        const std::size_t close = line.rfind(')');
        if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z')
            return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

// Unlike run(), this goes through a shell, so pipes and redirections in the command work. The
// status is -1 when the command could not be started or its status not collected.
std::string runCommand(const std::string& command, int* exitStatus) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        if (exitStatus != nullptr) *exitStatus = -1;
        return output;
    }
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    int status = pclose(pipe);
    if (exitStatus != nullptr)
        *exitStatus = status == -1        ? -1
                      : WIFEXITED(status) ? WEXITSTATUS(status)
                                          : 128 + WTERMSIG(status);
    return output;
}

}  // namespace homefin::testing
