// REGADD's start-up to its first full screen (the list on the last records, the form and the
// help line), in-process on a memory console whose script answers the question about
// automatic transactions and then ends. Registers of 0, 1000 and 32767 records: start-up reads
// only the records the list shows, so the sizes should take about the same time.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "programs/regadd/regadd.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

void startUp(benchmark::State& state) {
    testing::TempDrives drives;
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(state.range(0)));
    for (int i = 1; i <= state.range(0); ++i)
        records.push_back(testing::storedRecord("01", std::to_string(1000 + i % 9000), "070426",
                                                "PAYEE " + std::to_string(i), 2500, 100000));
    testing::layTransactionDisk(
        drives, {{1, {"01", "FIRST CHECKING", 100000}}, {6, {"06", "VISA", 20000}}}, records);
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
BENCHMARK(startUp)->Arg(0)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace homefin

BENCHMARK_MAIN();
