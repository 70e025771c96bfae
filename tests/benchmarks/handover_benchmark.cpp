// How long a hand-over takes: FINHUB -> REGHUB -> FINHUB ... run as the real executables,
// headless (each program draws into memory and reads its keys from HOMEFIN_HEADLESS_KEYS), side
// by side with a bare fork and exec of a trivial C++ program. Prints the medians and the ratio.
//
// Usage: handover_benchmark [round trips per run (default 50)] [runs (default 9)]

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Starts a program with extra variables and waits for it; false when it failed.
bool runProgram(const fs::path& program, const std::vector<std::string>& variables) {
    std::vector<std::string> environment(variables);
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int roundTrips = argc > 1 ? std::atoi(argv[1]) : 50;
    int runs = argc > 2 ? std::atoi(argv[2]) : 9;
    fs::path bin = fs::path(HOMEFIN_BINARY_DIR) / "bin";
    fs::path startup = bin / "homefin-startup";
    fs::path trivial = fs::canonical("/proc/self/exe").parent_path() / "trivial_program";
    char pattern[] = "/tmp/homefin-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    std::string home = pattern;

    // FINHUB opens on INIT: FUNCTIONS / Transaction Entry. REGHUB opens on FUNCTIONS:
    // EXIT / Return to Main Menu. FINHUB then stands on FUNCTIONS: Transaction Entry again.
    std::string script = "{Right}{Enter}{Enter}";
    for (int i = 0; i < roundTrips; ++i) script += "{Right*3}{Enter}{Enter}{Enter}{Enter}";
    int handOvers = 1 + 2 * roundTrips;  // the last REGHUB ends when the keys run out

    std::vector<std::string> variables = {"HOMEFIN_HOME=" + home, "HOMEFIN_DATE=07-04-26",
                                          "HOMEFIN_HEADLESS_KEYS=keys:" + script};
    if (!runProgram(startup, variables)) {  // first run lays out the drives
        std::fprintf(stderr, "the suite did not run headless\n");
        return 1;
    }
    std::vector<double> handOver, forkExec;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        runProgram(startup, variables);
        handOver.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                           handOvers);
        start = Clock::now();
        for (int i = 0; i < handOvers; ++i) runProgram(trivial, {});
        forkExec.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                           handOvers);
    }
    double handOverMedian = median(handOver), forkExecMedian = median(forkExec);
    std::printf("hand-over (block written, exec, start-up, first screen): median %.0f us\n",
                handOverMedian);
    std::printf("bare fork and exec of a trivial C++ program:             median %.0f us\n",
                forkExecMedian);
    std::printf("ratio: %.2f (%d hand-overs per run, %d runs)\n", handOverMedian / forkExecMedian,
                handOvers, runs);
    fs::remove_all(home);
    return 0;
}
