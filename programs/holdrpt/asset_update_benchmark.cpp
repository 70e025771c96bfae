// The update's pass over a full register: every split of 32767 transactions looked up among 1500
// asset/liability records and applied, beside a bare loop that reads the same file in the same
// blocks and adds up the same split amounts.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "formats/asset_record.h"
#include "formats/transaction_record.h"
#include "programs/holdrpt/update_rules.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin::bench {
namespace {

namespace fs = std::filesystem;
constexpr int kAssets = 1500;
// A whole number of records, and the same 255 that the update reads at a time, so no record
// straddles two full blocks.
constexpr std::size_t kBlock = 255 * kTransactionLength;

// Owns a temporary directory holding one generated register; the destructor removes the directory
// with the file, ignoring errors because a destructor must not throw.
struct RegisterFile {
    fs::path path;
    explicit RegisterFile(std::int64_t records) {
        // A writable array, since mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/homefin-update-XXXXXX";
        path = fs::path(::mkdtemp(pattern)) / "TRANSACT.DAT";
        std::string bytes;
        for (std::int64_t n = 0; n < records; ++n) {
            std::string record = testing::storedRecord(n % 2 ? "CH" : "VI", n % 3 ? "1001" : "p",
                                                       "120126", "PAYEE", 6000, 0);
            for (int split = 0; split < kSplitCount; ++split) {
                setTransactionMoney(record, splitAmountField(split), 1000);
                // Indexes run from 2000 to 3999 and wrap: record 300, split 0 gives 2100 % 2000 =
                // 100, so index 2100.
                setSplitIndex(record, split, 2000 + static_cast<int>((n * 7 + split) % 2000));
            }
            bytes += fitTransaction(record);
        }
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~RegisterFile() {
        std::error_code ignored;
        fs::remove_all(path.parent_path(), ignored);
    }
};

std::vector<std::string> assetRecords() {
    std::vector<std::string> records;
    for (int k = 1; k <= kAssets; ++k) {
        std::string record = newAssetRecord(k, "010126");
        // 13 shares no factor with 2000, so the 1500 indexes are all different: k = 154 gives 2002
        // % 2000 = 2, so index 2002. The other 500 indexes a split can carry have no record, so
        // lookups that find nothing are measured too.
        setAssetField(record, kAssetIndexField, std::to_string(2000 + (k * 13) % 2000));
        records.push_back(record);
    }
    return records;
}

// Calls perRecord with record numbers from 1. The view points into the reused block and holds only
// during the call. End of file and a read error both end the loop, and a partial record at the end
// of a read is dropped.
template <typename PerRecord>
void readInBlocks(const fs::path& path, PerRecord perRecord) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::string block(kBlock, ' ');
    int number = 0;
    for (ssize_t got; (got = ::read(fd, block.data(), kBlock)) > 0;)
        for (ssize_t at = 0; at + static_cast<ssize_t>(kTransactionLength) <= got;
             at += kTransactionLength)
            perRecord(++number, std::string_view(block).substr(static_cast<std::size_t>(at),
                                                                kTransactionLength));
    ::close(fd);
}

void updatePass(benchmark::State& state) {
    RegisterFile file(state.range(0));
    const std::vector<std::string> assets = assetRecords();
    holdrpt::AccountLines lines;
    for (int line = 1; line <= 16; ++line) {
        lines.ids.push_back(line == 1 ? "CH" : line == 6 ? "VI" : "  ");
        lines.included.push_back(true);
    }
    for (auto _ : state) {
        // Built afresh inside the timed loop, so each iteration starts from the same values; the
        // cost of building counts in the result.
        holdrpt::AssetValues values = holdrpt::AssetValues::fromRecords(assets);
        const holdrpt::AccountLineTable table(lines);
        holdrpt::TransactionUpdate update;
        int applied = 0;
        readInBlocks(file.path, [&](int number, std::string_view record) {
            holdrpt::applyTransaction(number, record, table, values, update);
            applied += update.applied;
        });
        benchmark::DoNotOptimize(applied);
    }
}

// The baseline: same reads and same fields, without lookup or rules. The sum goes to DoNotOptimize
// so the compiler cannot drop the work.
void bareLoop(benchmark::State& state) {
    RegisterFile file(state.range(0));
    for (auto _ : state) {
        std::int64_t sum = 0;
        readInBlocks(file.path, [&](int, std::string_view record) {
            for (int split = 0; split < kSplitCount; ++split)
                sum += transactionMoney(record, splitAmountField(split)) + splitIndex(record, split);
        });
        benchmark::DoNotOptimize(sum);
    }
}

// Initialising this constant registers the pair before main runs; its value carries nothing.
const bool registered = [] {
    registerOperation("HOLDRPT update pass (1500 asset records)", kRegisterSizes, updatePass,
                      bareLoop);
    return true;
}();

}  // namespace
}  // namespace homefin::bench
