// The start-up program to FINHUB's first screen, as the real executables run it (headless),
// on a register of 0 and of 32767 records that changed since the last session, so that each
// start backs it up. Beside it: two bare spawns of a program that does nothing, linked as the
// suite's programs are (the start-up program and the menu it hands over to are two programs
// loaded), and a durable copy of the data drive's files: the least a start that keeps a backup
// must do.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/benchmark_table.h"
#include "tests/support/process_runs.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A home whose data drive holds `records` transactions, laid by a first session.
struct StartupHome {
    testing::TempDrives scratch;
    fs::path home = scratch.root() / "home";
    std::vector<std::string> variables = {"HOMEFIN_HOME=" + home.string(), "HOMEFIN_DATE=07-04-26",
                                          "HOMEFIN_HEADLESS_KEYS=keys:"};

    explicit StartupHome(std::int64_t records) {
        bench::runProgram(bench::builtPrograms() / "homefin-startup", variables);
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(records) * 128);
        for (int i = 1; i <= records; ++i)
            bytes += testing::storedRecord("01", std::to_string(1000 + i % 9000), "070426",
                                           "PAYEE " + std::to_string(i), 2500, 100000);
        write("TRANSACT.DAT", bytes);
        write("TRECORD.CNT", testing::counterFile(static_cast<int>(records)));
    }
    fs::path data() const { return home / "B"; }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(data() / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    // What a session does to the register: it changes, so the next start backs it up.
    void touchRegister() {
        fs::last_write_time(data() / "TRANSACT.DAT", fs::file_time_type::clock::now());
    }
};

void startUp(benchmark::State& state) {
    StartupHome home(state.range(0));
    for (auto _ : state) {
        home.touchRegister();
        state.SetIterationTime(
            bench::secondsToRun(bench::builtPrograms() / "homefin-startup", home.variables, 1));
    }
}

void copyDurably(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        fs::copy_file(entry.path(), to / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
        int fd = ::open((to / entry.path().filename()).c_str(), O_RDONLY);
        ::fsync(fd);
        ::close(fd);
    }
}

void spawnAndCopy(benchmark::State& state) {
    StartupHome home(state.range(0));
    fs::path copy = home.scratch.root() / "copy";
    for (auto _ : state) {
        auto start = Clock::now();
        bench::runProgram(bench::linkedProgram(), {});
        bench::runProgram(bench::linkedProgram(), {});
        copyDurably(home.data(), copy);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        fs::remove_all(copy);
    }
}

const bool registered = [] {
    bench::registerOperation("start-up to the main menu, backing up the data", {0, 32767}, startUp,
                             spawnAndCopy, true);
    return true;
}();

}  // namespace
}  // namespace homefin
