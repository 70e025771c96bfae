// REGADD's start-up to its first full screen (the list on the last records, the form and the
// help line), in-process on a memory console whose script answers the question about
// automatic transactions and then ends, beside reading the bytes that start-up needs (the
// accounts, the counters, the last six records, the form description and the category list).
// Start-up reads only the records the list shows, so the register's size should not matter.

#include <fstream>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "programs/regadd/regadd.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

void layRegister(testing::TempDrives& drives, std::int64_t size) {
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(size));
    for (int i = 1; i <= size; ++i)
        records.push_back(testing::storedRecord("01", std::to_string(1000 + i % 9000), "070426",
                                                "PAYEE " + std::to_string(i), 2500, 100000));
    testing::layTransactionDisk(
        drives, {{1, {"01", "FIRST CHECKING", 100000}}, {6, {"06", "VISA", 20000}}}, records);
}

void startUp(benchmark::State& state) {
    testing::TempDrives drives;
    layRegister(drives, state.range(0));
    Settings settings = defaultSettings(drives.root());
    settings.date = "07-04-26";
    HandoverBlock block = defaultBlock(settings);

    for (auto _ : state) {
        MemoryConsole console("N");
        ProgramContext context{ProgramId::Regadd, console, drives.drives(), block, settings};
        try {
            runRegadd(context);
        } catch (const KeyScriptEnded&) {
            // The first full screen is up and the program waits for a key.
        }
        drives.drives().closeAll();
        benchmark::DoNotOptimize(console.screen());
    }
}

std::string readPart(const std::filesystem::path& path, std::streamoff from, std::size_t length) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(from < 0 ? 0 : from);
    std::string bytes(length, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void readWhatStartUpNeeds(benchmark::State& state) {
    testing::TempDrives drives;
    layRegister(drives, state.range(0));
    std::filesystem::path a = drives.directory('A'), b = drives.directory('B');
    std::streamoff lastSix = (state.range(0) - 6) * 128;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readPart(b / "GENERAL.INF", 0, 15 * 146));
        benchmark::DoNotOptimize(readPart(b / "TRECORD.CNT", 0, 6));
        benchmark::DoNotOptimize(readPart(b / "TRANSACT.DAT", lastSix, 6 * 128));
        benchmark::DoNotOptimize(readPart(a / "REGFIND.DAT", 0, 1 << 16));
        benchmark::DoNotOptimize(readPart(b / "TRCAT.DAT", 0, 1 << 16));
    }
}

const bool registered = [] {
    bench::registerOperation("REGADD start-up to the first screen", {0, 1000, 32767}, startUp,
                             readWhatStartUpNeeds);
    return true;
}();

}  // namespace
}  // namespace homefin
