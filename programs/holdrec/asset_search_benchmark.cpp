// A search over 1500 asset/liability records (a description found anywhere and a range of
// current values), its matches stored as the last search, beside a bare program that reads the
// same file, tests the same fields, clears the old count, writes the matches in the same
// batches of 50 (one open and close each) and then their count, each made durable.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/default_block.h"
#include "formats/asset_record.h"
#include "formats/money_text.h"
#include "platform/memory_console.h"
#include "programs/holdrec/asset_search.h"
#include "tests/support/asset_test_disk.h"
#include "tests/support/benchmark_table.h"

namespace homefin::holdrec {
namespace {

constexpr int kRecords = 1500;

struct Disk {
    Disk() : settings(defaultSettings(drives.root())), block(defaultBlock(settings)) {
        std::vector<std::string> records;
        for (int i = 1; i <= kRecords; ++i)
            records.push_back(
                testing::assetRecord(i, (i % 5 == 0 ? "FAMILY CAR " : "ITEM ") + std::to_string(i),
                                     "2100", 100 * i, 1000 * i));
        testing::layAssetDisk(drives, records);
    }
    std::string path(const char* name) { return (drives.directory('B') / name).string(); }
    testing::TempDrives drives;
    Settings settings;
    HandoverBlock block;
};

AssetValues limit(int entry, const std::string& text) {
    AssetValues values = blankValues();
    std::string& value = values[static_cast<std::size_t>(entry - 1)];
    value.replace(0, text.size(), text);
    return values;
}

void searchAndStore(benchmark::State& state) {
    Disk disk;
    AssetValues lower = limit(kDescriptionEntry, "CAR"), upper = lower;
    lower[kValueEntry - 1] = "  1000.00";
    upper[kValueEntry - 1] = " 10000.00";
    const AssetCriteria criteria = assetCriteria(lower, upper, kRecords);
    std::size_t matches = 0;
    for (auto _ : state) {
        MemoryConsole console("");
        ProgramContext context{ProgramId::Holdrec, console, disk.drives.drives(), disk.block,
                               disk.settings};
        std::vector<int> found = findRecords(context, 2, criteria);
        storeLastSearch(context, 2, found);
        matches = found.size();
    }
    state.counters["matches"] = static_cast<double>(matches);
}

void bareSearch(benchmark::State& state) {
    Disk disk;
    const std::string file = disk.path("ASSTLIAB.DAT"), entries = disk.path("ALSSEARC.DAT");
    const std::string counters = disk.path("ARECORD.CNT");
    std::string bytes(kRecords * kAssetRecordLength, ' ');
    for (auto _ : state) {
        int fd = ::open(file.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::pread(fd, bytes.data(), bytes.size(), 0));
        ::close(fd);
        std::vector<std::int16_t> found;
        for (int i = 0; i < kRecords; ++i) {
            const std::string_view record = std::string_view(bytes).substr(
                static_cast<std::size_t>(i) * kAssetRecordLength, kAssetRecordLength);
            if (record[89] == 'D') continue;
            if (record.substr(4, 50).find("CAR") == std::string_view::npos) continue;
            const std::int64_t value = readMoney(record.substr(78, 8));
            if (value < 100000 || value > 1000000) continue;
            found.push_back(static_cast<std::int16_t>(i + 1));
        }
        // Field 3 is cleared before the first batch overwrites the old entries (read, write).
        std::int16_t zero = 0;
        char counterRecord[6];
        fd = ::open(counters.c_str(), O_RDWR);
        benchmark::DoNotOptimize(::pread(fd, counterRecord, sizeof counterRecord, 0));
        benchmark::DoNotOptimize(::pwrite(fd, &zero, 2, 4));
        ::close(fd);
        // The last search goes out in batches of 50, one open and close of the file each.
        for (std::size_t first = 0; first < found.size(); first += 50) {
            const std::size_t count = std::min<std::size_t>(50, found.size() - first);
            fd = ::open(entries.c_str(), O_WRONLY | O_CREAT, 0600);
            benchmark::DoNotOptimize(
                ::pwrite(fd, found.data() + first, count * 2, static_cast<off_t>(first * 2)));
            ::close(fd);
        }
        fd = ::open(entries.c_str(), O_WRONLY);
        ::fsync(fd);
        ::close(fd);
        const std::int16_t count = static_cast<std::int16_t>(found.size());
        fd = ::open(counters.c_str(), O_RDWR);
        benchmark::DoNotOptimize(::pread(fd, counterRecord, sizeof counterRecord, 0));
        benchmark::DoNotOptimize(::pwrite(fd, &count, 2, 4));
        ::fsync(fd);
        ::close(fd);
    }
}

const bool registered = [] {
    bench::registerOperation("HOLDREC search with the last search stored", {kRecords},
                             searchAndStore, bareSearch);
    return true;
}();

}  // namespace
}  // namespace homefin::holdrec
