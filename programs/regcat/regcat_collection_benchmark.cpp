// REGCAT's collection over a full register (32767 records, six category splits each) beside a
// bare loop that reads the same file in the same blocks and buckets the same splits. The
// collection should stay within twice the bare loop.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "common/register/record_source.h"
#include "formats/index_codes.h"
#include "formats/transaction_record.h"
#include "platform/memory_console.h"
#include "programs/regcat/category_collection.h"
#include "programs/regcat/split_gathering.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

constexpr int kFullRegister = 32767;

struct FullRegister {
    FullRegister() {
        std::vector<std::string> records;
        records.reserve(kFullRegister);
        for (int i = 0; i < kFullRegister; ++i) {
            std::vector<std::pair<std::int64_t, int>> splits;
            for (int split = 0; split < kSplitCount; ++split)
                splits.push_back(
                    {100 + i % 997, categoryCodeOfSequence((i + split * 23) % 140 + 1)});
            records.push_back(testing::recordWithSplits(splits, "PAYEE " + std::to_string(i)));
        }
        testing::layTransactionDisk(drives, {{1, {"01", "FIRST CHECKING", 0}}}, records);
    }
    testing::TempDrives drives;
};

FullRegister& fullRegister() {
    static FullRegister full;
    return full;
}

void collection(benchmark::State& state) {
    FullRegister& full = fullRegister();
    Settings settings = defaultSettings(full.drives.root());
    HandoverBlock block = defaultBlock(settings);
    MemoryConsole console;
    ProgramContext context{ProgramId::Regcat, console, full.drives.drives(), block, settings};
    RecordSource source;
    source.recordCount = kFullRegister;
    for (auto _ : state) {
        const regcat::CategoryCollection collected = regcat::gatherSplits(context, 1, source);
        benchmark::DoNotOptimize(collected.lists[0].data());
    }
    state.SetItemsProcessed(state.iterations() * kFullRegister);
}
BENCHMARK(collection)->Unit(benchmark::kMillisecond);

// The bare loop: the file in blocks of 255 records, each split's code turned into its category
// and the (record, split) pair put in that category's bucket; fresh buckets on every pass, as
// the collection starts fresh on every run of the program.
void bareLoop(benchmark::State& state) {
    FullRegister& full = fullRegister();
    const std::string path = (full.drives.directory('B') / "TRANSACT.DAT").string();
    constexpr std::size_t kBlock = 255 * kTransactionLength;
    std::string block(kBlock, ' ');
    for (auto _ : state) {
        std::array<std::vector<std::pair<int, int>>, kCategoryCount> buckets;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        int recordNumber = 0;
        std::size_t got = 0;
        while (recordNumber < kFullRegister &&
               (got = std::fread(block.data(), 1, kBlock, file)) > 0) {
            for (std::size_t offset = 0;
                 offset + kTransactionLength <= got && recordNumber < kFullRegister;
                 offset += kTransactionLength) {
                ++recordNumber;
                const char* record = block.data() + offset;
                for (int split = 0; split < kSplitCount; ++split) {
                    const char* code = record + kTransactionFields[splitIndexField(split)].offset;
                    const int value = (code[0] - '0') * 1000 + (code[1] - '0') * 100 +
                                      (code[2] - '0') * 10 + (code[3] - '0');
                    const int sequence = categorySequence(value);
                    if (sequence != 0) buckets[sequence - 1].push_back({recordNumber, split});
                }
            }
        }
        std::fclose(file);
        benchmark::DoNotOptimize(buckets[0].data());
    }
    state.SetItemsProcessed(state.iterations() * kFullRegister);
}
BENCHMARK(bareLoop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace homefin

BENCHMARK_MAIN();
