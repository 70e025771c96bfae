/*
 * Starts a program as a child process and waits for it to end, so a timing covers spawn, run and
 * exit of one child after another.
 */
#include "tests/support/process_runs.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

namespace homefin::bench {

namespace fs = std::filesystem;

bool runProgram(const fs::path& program, const std::vector<std::string>& variables) {
    // The given variables go first, so a lookup that stops at the first match finds them before an
    // inherited entry of the same name.
    std::vector<std::string> environment(variables);
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    // Pointers are taken only once the strings are all in place, since a growing vector would move
    // them.
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal has no exit code and gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double secondsToRun(const fs::path& program, const std::vector<std::string>& variables, int runs) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) runProgram(program, variables);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

fs::path linkedProgram() {
    return fs::path(HOMEFIN_BINARY_DIR) / "benchmarks" / "linked_program";
}

fs::path trivialProgram() {
    return fs::path(HOMEFIN_BINARY_DIR) / "benchmarks" / "trivial_program";
}

fs::path builtPrograms() {
    return fs::path(HOMEFIN_BINARY_DIR) / "bin";
}

}  // namespace homefin::bench
