// The scan of a transaction search (a payee found anywhere, a date range and an amount range)
// over the whole register beside a bare loop that reads the same file and tests the same fields
// with nothing around it; and the same search with its matches stored as the last search beside
// the bare loop followed by one durable write of the matches and one of their count.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/default_block.h"
#include "platform/memory_console.h"
#include "programs/regfind/search_criteria.h"
#include "programs/regfind/search_scan.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin::regfind {
namespace {

// One record in ten is SMITH's; the dates run through two years; the amounts from 1.00 up.
void layRegister(testing::TempDrives& drives, std::int64_t size) {
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(size));
    for (int i = 1; i <= size; ++i) {
        const std::string payee =
            i % 10 == 0 ? "JOHN SMITH " + std::to_string(i) : "PAYEE " + std::to_string(i);
        const int years[] = {98, 99, 0};
        char date[7];
        std::snprintf(date, sizeof date, "%02d%02d%02d", i % 12 + 1, i % 28 + 1, years[i % 3]);
        records.push_back(testing::storedRecord("01", std::to_string(1000 + i % 9000), date, payee,
                                                100 + (i * 37) % 20000, 100000));
    }
    testing::layTransactionDisk(drives, {{1, {"01", "FIRST CHECKING", 100000}}}, records);
}

SearchCriteria benchmarkCriteria() {
    SearchCriteria criteria = blankCriteria(FormDescription{});
    criteria.lower[kPayeeCriterion] = fitRecord("SMITH", 30);
    criteria.upper[kPayeeCriterion] = fitRecord("SMITH", 30);
    criteria.lower[kDateCriterion] = "06/01/98";
    criteria.upper[kDateCriterion] = "06/30/99";
    criteria.lower[kAmountCriterion] = "   10.00";
    criteria.upper[kAmountCriterion] = "  150.00";
    return criteria;
}

struct Fixture {
    explicit Fixture(std::int64_t size)
        : settings(defaultSettings(drives.root())),
          block(defaultBlock(settings)),
          search(prepareSearch(benchmarkCriteria(), ClearanceFilter::Off, static_cast<int>(size))) {
        layRegister(drives, size);
    }
    testing::TempDrives drives;
    Settings settings;
    HandoverBlock block;
    PreparedSearch search;
};

// The scan alone: the matches are kept in memory.
void scanTheRegister(benchmark::State& state) {
    Fixture fixture(state.range(0));
    std::vector<int> matches;
    for (auto _ : state) {
        MemoryConsole console("");
        ProgramContext context{ProgramId::Regfind, console, fixture.drives.drives(), fixture.block,
                               fixture.settings};
        matches.clear();
        scanRange(context, fixture.search, 1, [&](int number) { matches.push_back(number); });
        benchmark::DoNotOptimize(matches.data());
    }
    state.counters["matches"] = static_cast<double>(matches.size());
}

// The search as the user starts it: the scan and the matches written as the last search.
void searchAndStore(benchmark::State& state) {
    Fixture fixture(state.range(0));
    int matches = 0;
    for (auto _ : state) {
        MemoryConsole console("");
        ProgramContext context{ProgramId::Regfind, console, fixture.drives.drives(), fixture.block,
                               fixture.settings};
        matches = scanRegister(context, fixture.search, 1, 2);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = matches;
}

// The floor: the file read in the same large blocks and the same three fields tested in the
// same order by hand.
int bareScan(const std::string& path, std::vector<char>& buffer, std::vector<int>& found) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    found.clear();
    int number = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
        for (ssize_t offset = 0; offset + 128 <= got; offset += 128) {
            ++number;
            const std::string_view record(buffer.data() + offset, 128);
            const std::string_view date = record.substr(8, 6);
            const char key[8] = {date[4] < '5' ? '2' : '1',
                                 date[4] < '5' ? '0' : '9',
                                 date[4],
                                 date[5],
                                 date[0],
                                 date[1],
                                 date[2],
                                 date[3]};
            if (std::memcmp(key, "19980601", 8) < 0 || std::memcmp(key, "19990630", 8) > 0)
                continue;
            if (record.substr(14, 30).find("SMITH") == std::string_view::npos) continue;
            long cents = 0;
            for (char c : record.substr(44, 7))
                if (c >= '0' && c <= '9') cents = cents * 10 + (c - '0');
            if (cents < 1000 || cents > 15000) continue;
            found.push_back(number);
        }
    }
    ::close(fd);
    return static_cast<int>(found.size());
}

void bareLoop(benchmark::State& state) {
    testing::TempDrives drives;
    layRegister(drives, state.range(0));
    const std::string path = (drives.directory('B') / "TRANSACT.DAT").string();
    std::vector<char> buffer(255 * 128);
    std::vector<int> found;
    for (auto _ : state) benchmark::DoNotOptimize(bareScan(path, buffer, found));
    state.counters["matches"] = static_cast<double>(found.size());
}

// The floor of the stored search: the bare loop, then the matches written in one piece and the
// count after them, each made durable.
void bareLoopAndWrite(benchmark::State& state) {
    testing::TempDrives drives;
    layRegister(drives, state.range(0));
    const std::string path = (drives.directory('B') / "TRANSACT.DAT").string();
    const std::string entries = (drives.directory('B') / "LSTSEARC.DAT").string();
    const std::string counters = (drives.directory('B') / "TRECORD.CNT").string();
    std::vector<char> buffer(255 * 128);
    std::vector<int> found;
    for (auto _ : state) {
        bareScan(path, buffer, found);
        std::vector<std::int16_t> numbers(found.begin(), found.end());
        int fd = ::open(entries.c_str(), O_WRONLY | O_CREAT, 0600);
        benchmark::DoNotOptimize(::pwrite(fd, numbers.data(), numbers.size() * 2, 0));
        ::fsync(fd);
        ::close(fd);
        const std::int16_t count = static_cast<std::int16_t>(found.size());
        fd = ::open(counters.c_str(), O_WRONLY);
        benchmark::DoNotOptimize(::pwrite(fd, &count, 2, 4));
        ::fsync(fd);
        ::close(fd);
    }
}

const bool registered = [] {
    bench::registerOperation("REGFIND search scan", bench::kRegisterSizes, scanTheRegister,
                             bareLoop);
    bench::registerOperation("REGFIND search with the last search stored", bench::kRegisterSizes,
                             searchAndStore, bareLoopAndWrite);
    return true;
}();

}  // namespace
}  // namespace homefin::regfind
