#include "platform/printer_job.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "platform/command_words.h"
#include "platform/error_numbers.h"

namespace homefin {
namespace {

// How long a printer command may keep us waiting before the printer counts as not answering.
constexpr int kWriteTimeoutMs = 30'000;
constexpr auto kFinishTimeout = std::chrono::seconds(60);

// Keeps a write into a pipe whose reader has gone from raising SIGPIPE: the signal is blocked
// for the write and a SIGPIPE it raised is taken back before the mask is restored.
class QuietPipe {
  public:
    QuietPipe() {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }
    ~QuietPipe() {
        if (broken_ && !wasPending_) {
            struct timespec none {};
            while (sigtimedwait(&pipeSignal_, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    void broken() { broken_ = true; }

  private:
    sigset_t pipeSignal_;
    sigset_t previous_;
    bool wasPending_ = false;
    bool broken_ = false;
};

int waitForCommand(pid_t pid) {
    auto deadline = std::chrono::steady_clock::now() + kFinishTimeout;
    for (;;) {
        int status = 0;
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? 0 : error::DeviceFault;
        }
        if (done < 0) {
            if (errno == EINTR) continue;
            return 0;  // already reaped elsewhere: nothing left to report
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return error::DeviceTimeout;
        }
        struct timespec pause {
            0, 10'000'000
        };
        ::nanosleep(&pause, nullptr);
    }
}

// Makes `from` the child's descriptor `to`, open across exec (dup2 onto itself would keep the
// close-on-exec flag). Async-signal-safe.
bool placeDescriptor(int from, int to) {
    if (from == to) return ::fcntl(to, F_SETFD, 0) == 0;
    return ::dup2(from, to) == to;
}

// Starts the command with a pipe to its standard input; its own output goes nowhere, so that
// it cannot write over the screen. Gives the pipe's writing end and the process.
int startCommand(const std::string& command, int& fd, pid_t& pid) {
    // The settings refuse a command that cannot be split; one that gets here anyway starts
    // nothing.
    std::vector<std::string> words = splitCommandWords(command).words;
    if (words.empty()) return error::DeviceTimeout;
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int input[2], report[2];
    if (::pipe2(input, O_CLOEXEC) != 0) return error::DeviceTimeout;
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return error::DeviceTimeout;
    }
    int nowhere = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    long lastDescriptor = std::min(::sysconf(_SC_OPEN_MAX), 4096L);

    pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls from here to exec.
        ::signal(SIGPIPE, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (!placeDescriptor(input[0], 0)) ::_exit(127);
        if (nowhere >= 0) {
            placeDescriptor(nowhere, 1);
            placeDescriptor(nowhere, 2);
        }
        // Nothing of ours (a lock, the terminal) stays open in the command; the report pipe
        // closes itself on exec.
        for (int fd = 3; fd < lastDescriptor; ++fd)
            if (fd != report[1]) ::close(fd);
        ::execvp(argv[0], argv.data());
        int failure = errno;
        ssize_t ignored = ::write(report[1], &failure, sizeof failure);
        (void)ignored;
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(report[1]);
    if (nowhere >= 0) ::close(nowhere);
    if (child < 0) {
        ::close(input[1]);
        ::close(report[0]);
        return error::DeviceTimeout;
    }

    // The report pipe closes unread when exec succeeds; it carries errno when it fails.
    int failure = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got > 0) {
        ::close(input[1]);
        int status;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return error::DeviceTimeout;
    }
    // Writes wait with a time limit instead of blocking on a command that does not read.
    int flags = ::fcntl(input[1], F_GETFL);
    if (flags >= 0) ::fcntl(input[1], F_SETFL, flags | O_NONBLOCK);
    fd = input[1];
    pid = child;
    return 0;
}

}  // namespace

int PrinterJob::start(const PrinterTarget& target, std::unique_ptr<PrinterJob>& job) {
    std::unique_ptr<PrinterJob> started(new PrinterJob());
    if (target.kind == PrinterTarget::Kind::File) {
        if (target.file.empty()) return error::DeviceTimeout;
        started->fd_ = ::open(target.file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (started->fd_ < 0) return error::DeviceTimeout;
    } else {
        if (int status = startCommand(target.command, started->fd_, started->pid_)) return status;
    }
    job = std::move(started);
    return 0;
}

PrinterJob::~PrinterJob() {
    finish();
}

int PrinterJob::write(std::string_view bytes) {
    if (fd_ < 0) return error::DeviceIo;
    QuietPipe quiet;
    while (!bytes.empty()) {
        ssize_t done = ::write(fd_, bytes.data(), bytes.size());
        if (done > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(done));
            continue;
        }
        if (done < 0 && errno == EINTR) continue;
        if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            struct pollfd wait {
                fd_, POLLOUT, 0
            };
            int ready = ::poll(&wait, 1, kWriteTimeoutMs);
            if (ready == 0) return error::DeviceTimeout;
            if (ready < 0 && errno != EINTR) return error::DeviceIo;
            continue;  // writable, or the reader has gone: the next write tells
        }
        if (done < 0 && errno == EPIPE) {
            quiet.broken();
            return error::DeviceFault;
        }
        return error::DeviceIo;
    }
    return 0;
}

int PrinterJob::finish() {
    int status = 0;
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && pid_ < 0) status = error::DeviceIo;
        fd_ = -1;
    }
    if (pid_ > 0) {
        int ended = waitForCommand(pid_);
        if (status == 0) status = ended;
        pid_ = -1;
    }
    return status;
}

}  // namespace homefin
