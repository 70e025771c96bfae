// Importing a statement of many transactions into an empty register, beside a bare program that
// writes the same records, the count and the balance with one sync each.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "importer/import_run.h"
#include "platform/drives.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/temp_drives.h"

namespace homefin::bench {
namespace {

namespace fs = std::filesystem;

// Day and amount come from the index: i = 29 gives day 2, amount -30.25 and payee number 29. Days
// and amounts together repeat after 3500 transactions, so the payee number is what keeps a longer
// statement's entries distinct.
std::string qifStatement(std::int64_t transactions) {
    std::string text = "!Type:Bank\r\n";
    for (std::int64_t i = 0; i < transactions; ++i) {
        // Stays within 1 to 28, so the day exists in any month.
        int day = static_cast<int>(i % 28) + 1;
        text += "D12/" + std::to_string(day) + "/26\r\nT-" + std::to_string(1 + i % 500) +
                ".25\r\nPPAYEE NUMBER " + std::to_string(i) + "\r\nLGroceries\r\n^\r\n";
    }
    return text;
}

// Leaves a record count of 0 beside an empty register, so the two agree, and a balance of 1000.00,
// held in cents. Both benchmarks call it with the timer paused, because each pass changes these
// files.
void layEmptyRegister(testing::TempDrives& drives) {
    drives.write('B', "GENERAL.INF", testing::accountFile({{1, {"CH", "CHECKING", 100000}}}));
    drives.write('B', "TRANSACT.DAT", "");
    drives.write('B', "TRECORD.CNT", testing::counterFile(0));
    drives.write('B', "TRCAT.DAT", testing::shippedFile("TRCAT.DAT"));
}

void importStatement(benchmark::State& state) {
    testing::TempDrives drives;
    fs::path file = drives.root() / "statement.qif";
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before an import reads it.
    std::ofstream(file, std::ios::binary) << qifStatement(state.range(0));
    ImportOptions options;
    options.file = file;
    options.account = "CH";
    for (auto _ : state) {
        state.PauseTiming();
        layEmptyRegister(drives);
        drives.drives().closeAll();
        state.ResumeTiming();
        std::string report;
        if (runImport(options, drives.drives(), 'B', "12/24/26", report) != 0) {
            state.SkipWithError(report.c_str());
            return;
        }
    }
}

// Opens the files without creating them, so layEmptyRegister must have run first.
void writeTheSameRecords(benchmark::State& state) {
    testing::TempDrives drives;
    // A record takes 128 bytes: 10000 transactions make 1,280,000 bytes, written in one call.
    const std::string records(static_cast<std::size_t>(state.range(0)) * 128, 'x');
    const fs::path directory = drives.directory('B');
    for (auto _ : state) {
        state.PauseTiming();
        layEmptyRegister(drives);
        state.ResumeTiming();
        int fd = ::open((directory / "TRANSACT.DAT").c_str(), O_WRONLY);
        bool written = ::pwrite(fd, records.data(), records.size(), 0) ==
                       static_cast<ssize_t>(records.size());
        ::fsync(fd);
        ::close(fd);
        // With the register's own sync above, a pass makes three.
        for (const char* name : {"TRECORD.CNT", "GENERAL.INF"}) {
            fd = ::open((directory / name).c_str(), O_WRONLY);
            written = written && ::pwrite(fd, "123456", 6, 0) == 6;
            ::fsync(fd);
            ::close(fd);
        }
        if (!written) state.SkipWithError("the bare write failed");
    }
}

// Initializing this constant registers the benchmark before main runs; 10000 reaches both
// functions as state.range(0).
const bool registered = [] {
    registerOperation("import a QIF statement", {10000}, importStatement, writeTheSameRecords);
    return true;
}();

}  // namespace
}  // namespace homefin::bench
