// REGPRINT writing a report file over the whole register, in-process on a memory console whose
// script designs a format (columns 1 to 8 and the totals), chooses the file and leaves, beside
// a bare loop that reads the small files the product must read (the counter, the accounts, and
// for a worksheet the template DEFAULT.WKS) and the register in the same blocks of 255 records,
// and puts the same bytes into a file just as durably (write, fsync, rename, fsync of the
// directory). A second line sets the product beside the durable write alone.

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

// A worksheet of more records than this is full: its message takes a key.
constexpr std::int64_t kWorksheetHolds = 32736;

std::string reportScript(std::int64_t size, const Format& format) {
    const bool full = format.key == 'L' && size > kWorksheetHolds;
    return "ANBench{Enter}" + kColumns + "D" + format.key + "TBENCH{Enter}" +
           (full ? "{Enter}" : "") + "NN";
}

// The register on temporary drives, and what REGPRINT starts with from the transaction menu.
struct BenchDisk {
    BenchDisk(std::int64_t size, const Format& format)
        : settings(defaultSettings(drives.root())), script(reportScript(size, format)) {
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

// The bytes put into a file as durably as the report file: written, made durable, renamed
// into place, the directory made durable.
void writeDurably(const fs::path& directory, const std::string& bytes) {
    const fs::path temporary = directory / ".bare", target = directory / "BARE";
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

// The register read in blocks of 255 records, as the report reads it; a byte of each record is
// taken so that every record is looked at.
std::uint64_t readRegister(const fs::path& path, std::string& block) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::uint64_t taken = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, block.data(), block.size())) > 0)
        for (ssize_t offset = 0; offset < got; offset += 128)
            taken += static_cast<unsigned char>(block[static_cast<std::size_t>(offset)]);
    ::close(fd);
    return taken;
}

// The bytes of a small file, read whole as the product reads its counter, accounts and
// worksheet template.
std::size_t readWhole(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char bytes[4096];
    std::size_t taken = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, bytes, sizeof bytes)) > 0) taken += static_cast<std::size_t>(got);
    ::close(fd);
    return taken;
}

// The report's bytes (made once by the product) and where the bare loops find the register.
struct BareDisk {
    BareDisk(std::int64_t size, const Format& format) : disk(size, format) {
        disk.writeReport();
        bytes = disk.drives.read('B', format.fileName);
    }
    fs::path directory() { return disk.drives.directory('B'); }
    BenchDisk disk;
    std::string bytes;
};

// The floor: the small files and the register read, and the same bytes written as durably.
void readAndWriteBytes(benchmark::State& state, const Format& format) {
    BareDisk bare(state.range(0), format);
    const fs::path registerFile = bare.directory() / "TRANSACT.DAT";
    std::vector<fs::path> smallFiles = {bare.directory() / "TRECORD.CNT",
                                        bare.directory() / "GENERAL.INF"};
    if (format.key == 'L') smallFiles.push_back(bare.disk.drives.directory('A') / "DEFAULT.WKS");
    std::string block(255 * 128, ' ');
    for (auto _ : state) {
        for (const fs::path& file : smallFiles) benchmark::DoNotOptimize(readWhole(file));
        benchmark::DoNotOptimize(readRegister(registerFile, block));
        writeDurably(bare.directory(), bare.bytes);
    }
    state.counters["bytes"] = static_cast<double>(bare.bytes.size());
}

// The same bytes written as durably, without reading the register.
void writeBytes(benchmark::State& state, const Format& format) {
    BareDisk bare(state.range(0), format);
    for (auto _ : state) writeDurably(bare.directory(), bare.bytes);
    state.counters["bytes"] = static_cast<double>(bare.bytes.size());
}

const Format kWorksheet{'L', "BENCH.WKS"};
const Format kDif{'D', "BENCH.DIF"};
const Format kText{'Q', "BENCH"};

const std::vector<std::int64_t> kCellFileSizes = {1000, 2048, 10000, 32767};

void registerReportFile(const std::string& operation, const std::vector<std::int64_t>& sizes,
                        const Format& format) {
    bench::registerOperation(
        operation, sizes, [format](benchmark::State& state) { writeReport(state, format); },
        [format](benchmark::State& state) { readAndWriteBytes(state, format); });
    bench::registerReference(
        operation + ", beside the durable write alone", sizes,
        [format](benchmark::State& state) { writeReport(state, format); },
        [format](benchmark::State& state) { writeBytes(state, format); });
}

const bool registered = [] {
    registerReportFile("REGPRINT worksheet file of the register", kCellFileSizes, kWorksheet);
    registerReportFile("REGPRINT DIF file of the register", kCellFileSizes, kDif);
    registerReportFile("REGPRINT text file of the register", bench::kRegisterSizes, kText);
    return true;
}();

}  // namespace
}  // namespace homefin
