// REGPRINT writing a report file over the whole register, in-process on a memory console whose
// script designs a format (columns 1 to 8 and the totals), chooses the file and leaves, beside
// a bare writer that puts the same bytes into a file just as durably (write, fsync, rename,
// fsync of the directory). Worksheet and DIF files of 2048 records, text of 32767 records.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "platform/memory_console.h"
#include "programs/regprint/regprint.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// The report's keyboard poll finds no key.
struct QuietPollConsole : MemoryConsole {
    using MemoryConsole::MemoryConsole;
    bool keyWaiting() override { return false; }
};

void layRegister(testing::TempDrives& drives, std::int64_t size) {
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(size));
    for (int i = 1; i <= size; ++i)
        records.push_back(
            testing::storedRecord(i % 3 == 0 ? "06" : "01", std::to_string(1000 + i % 9000),
                                  "070426", "PAYEE " + std::to_string(i), 2500 + i, 100000 - i));
    testing::layTransactionDisk(
        drives, {{1, {"01", "FIRST CHECKING", 100000}}, {6, {"06", "VISA", 20000}}}, records);
    drives.write('A', "DEFAULT.WKS", testing::shippedFile("DEFAULT.WKS"));
    drives.write('A', "REGHUB.PRG", "");
    fs::permissions(drives.directory('A') / "REGHUB.PRG", fs::perms::owner_all);
}

const std::string kColumns =
    "{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}"
    "{Down}{Enter}{Down*6}{Enter}{F1}";

struct Format {
    char key;
    std::string fileName;
};

// The register on temporary drives, and what REGPRINT starts with from the transaction menu.
struct BenchDisk {
    BenchDisk(std::int64_t size, const Format& format)
        : settings(defaultSettings(drives.root())),
          script("ANBench{Enter}" + kColumns + "D" + format.key + "TBENCH{Enter}NN") {
        layRegister(drives, size);
        settings.date = "07-04-26";
        block = defaultBlock(settings);
        block.handoverMenu = 3;
        block.handoverItem = 1;
    }
    void writeReport() {
        QuietPollConsole console(script);
        ProgramContext context{ProgramId::Regprint, console, drives.drives(), block, settings};
        benchmark::DoNotOptimize(runRegprint(context));
    }
    testing::TempDrives drives;
    Settings settings;
    HandoverBlock block;
    std::string script;
};

void writeReport(benchmark::State& state, const Format& format) {
    BenchDisk disk(state.range(0), format);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(disk.drives.directory('B') / format.fileName);
        state.ResumeTiming();
        disk.writeReport();
    }
    state.counters["bytes"] =
        static_cast<double>(fs::file_size(disk.drives.directory('B') / format.fileName));
}

// The same bytes written by a bare program, as durably as the report file.
void writeBytes(benchmark::State& state, const Format& format) {
    BenchDisk disk(state.range(0), format);
    disk.writeReport();
    const fs::path directory = disk.drives.directory('B');
    const std::string bytes = disk.drives.read('B', format.fileName);
    const fs::path temporary = directory / ".bare", target = directory / "BARE";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (written <= 0) break;
            done += static_cast<std::size_t>(written);
        }
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.c_str(), target.c_str());
        const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir);
        ::close(dir);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

const Format kWorksheet{'L', "BENCH.WKS"};
const Format kDif{'D', "BENCH.DIF"};
const Format kText{'Q', "BENCH"};

const bool registered = [] {
    bench::registerOperation(
        "REGPRINT worksheet file of the register", {2048},
        [](benchmark::State& state) { writeReport(state, kWorksheet); },
        [](benchmark::State& state) { writeBytes(state, kWorksheet); });
    bench::registerOperation(
        "REGPRINT DIF file of the register", {2048},
        [](benchmark::State& state) { writeReport(state, kDif); },
        [](benchmark::State& state) { writeBytes(state, kDif); });
    bench::registerOperation(
        "REGPRINT text file of the register", {32767},
        [](benchmark::State& state) { writeReport(state, kText); },
        [](benchmark::State& state) { writeBytes(state, kText); });
    return true;
}();

}  // namespace
}  // namespace homefin
