#pragma once
// Starting the real executables from a benchmark: spawn, wait, and time it.

#include <filesystem>
#include <string>
#include <vector>

namespace homefin::bench {

// Starts `program` with the extra environment variables ("NAME=value") on top of this
// process's environment and waits for it; false when it could not start or did not end with 0.
bool runProgram(const std::filesystem::path& program, const std::vector<std::string>& variables);

// Seconds that `runs` starts of `program` take, one after another.
double secondsToRun(const std::filesystem::path& program, const std::vector<std::string>& variables,
                    int runs);

// The yardstick program that does nothing, linked as the suite's programs are, built beside the
// benchmarks.
std::filesystem::path linkedProgram();
// The same, linked statically: a reference beside it.
std::filesystem::path trivialProgram();

// The directory of the suite's programs in the build tree.
std::filesystem::path builtPrograms();

}  // namespace homefin::bench
