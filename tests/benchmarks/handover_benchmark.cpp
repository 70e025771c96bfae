// How long a hand-over takes: FINHUB -> REGHUB -> FINHUB ... run as the real executables,
// headless (each program draws into memory and reads its keys from HOMEFIN_HEADLESS_KEYS),
// beside a bare spawn of a program that does nothing, linked as the suite's programs are. The
// same program linked statically is a reference line beside it.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/benchmark_table.h"
#include "tests/support/process_runs.h"

namespace homefin::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRoundTrips = 20;
constexpr int kHandOvers = 1 + 2 * kRoundTrips;  // the last REGHUB ends when the keys run out

// A home with its drives laid out by a first session, removed at the end of the run.
struct BenchHome {
    fs::path path;
    BenchHome() {
        char pattern[] = "/tmp/homefin-bench-XXXXXX";
        path = ::mkdtemp(pattern) ? pattern : "";
        runProgram(builtPrograms() / "homefin-startup",
                   {"HOMEFIN_HOME=" + path.string(), "HOMEFIN_HEADLESS_KEYS=keys:"});
    }
    ~BenchHome() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

void handOver(benchmark::State& state) {
    BenchHome home;
    // FINHUB opens on INIT: FUNCTIONS / Transaction Entry. REGHUB opens on FUNCTIONS:
    // EXIT / Return to Main Menu. FINHUB then stands on FUNCTIONS: Transaction Entry again.
    std::string script = "{Right}{Enter}{Enter}";
    for (int i = 0; i < kRoundTrips; ++i) script += "{Right*3}{Enter}{Enter}{Enter}{Enter}";
    std::vector<std::string> variables = {"HOMEFIN_HOME=" + home.path.string(),
                                          "HOMEFIN_DATE=07-04-26",
                                          "HOMEFIN_HEADLESS_KEYS=keys:" + script};
    if (!runProgram(builtPrograms() / "FINHUB.PRG", variables)) {
        state.SkipWithError("the suite did not run headless");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(secondsToRun(builtPrograms() / "FINHUB.PRG", variables, 1) /
                               kHandOvers);
}

// As many spawns as the product's iteration has hand-overs, so both are timed alike.
void bareSpawn(benchmark::State& state, const fs::path& program) {
    for (auto _ : state) state.SetIterationTime(secondsToRun(program, {}, kHandOvers) / kHandOvers);
}

const bool registered = [] {
    registerOperation(
        "hand-over to the next program", {}, handOver,
        [](benchmark::State& state) { bareSpawn(state, linkedProgram()); }, true);
    registerReference(
        "a bare spawn of a program linked as the suite's (beside one linked statically)", {},
        [](benchmark::State& state) { bareSpawn(state, linkedProgram()); },
        [](benchmark::State& state) { bareSpawn(state, trivialProgram()); }, true);
    return true;
}();

}  // namespace
}  // namespace homefin::bench
