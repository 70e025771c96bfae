// `homefin check` over a sound data drive with registers of 1000, 10000 and 32767 records,
// beside reading every file of the drive into memory, the least a check must do.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "startup/check/data_check.h"
#include "startup/fresh_data_disk.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// A sound register on account 01: a deposit of 90,000.00, then cheques of 2.50.
void laySoundDisk(testing::TempDrives& drives, std::int64_t records) {
    fs::path data = drives.directory('B');
    createFreshDataDisk(data, fs::path(HOMEFIN_SOURCE_DIR) / "startup/files/TRCAT.DAT");
    std::vector<std::string> register_;
    std::int64_t balance = 9000000;
    register_.push_back(testing::storedRecord("01", "d", "070126", "OPENING", balance, balance));
    for (int i = 2; i <= records; ++i) {
        balance -= 250;
        register_.push_back(testing::storedRecord("01", std::to_string(1000 + i % 9000), "070426",
                                                  "PAYEE " + std::to_string(i), 250, balance));
    }
    testing::layTransactionDisk(drives, {{1, {"01", "FIRST CHECKING", balance}}}, register_);
}

void check(benchmark::State& state) {
    testing::TempDrives drives;
    laySoundDisk(drives, state.range(0));
    for (auto _ : state) {
        CheckReport report = checkDataDrive(DriveFiles(drives.directory('B')));
        if (!report.problems.empty()) state.SkipWithError(report.problems.front().c_str());
        benchmark::DoNotOptimize(report);
    }
}

void readEveryFile(benchmark::State& state) {
    testing::TempDrives drives;
    laySoundDisk(drives, state.range(0));
    for (auto _ : state)
        for (const auto& entry : fs::directory_iterator(drives.directory('B'))) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            benchmark::DoNotOptimize(bytes.str());
        }
}

const bool registered = [] {
    bench::registerOperation("homefin check of the data drive", bench::kRegisterSizes, check,
                             readEveryFile);
    return true;
}();

}  // namespace
}  // namespace homefin
