// `homefin check` over a sound data drive with registers of 1000, 10000 and 32767 records,
// beside a bare loop that reads every file of the drive in the same blocks and does the same
// arithmetic over the register: the least a check must do. The first line kept beside it
// compares with reading the files alone, which leaves out the work on every record.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "formats/account_file.h"
#include "formats/reference_codes.h"
#include "formats/transaction_record.h"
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

// A file read whole in blocks of 64 KiB into a buffer of its size.
std::string readInBlocks(const fs::path& path) {
    std::string bytes;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    if (struct stat status; ::fstat(fd, &status) == 0)
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return bytes;
}

// Whether a money field is blanks, digits and at most a minus, and its value in cents.
bool bareMoney(const char* field, int width, std::int64_t& cents) {
    bool sound = true, negative = false;
    cents = 0;
    for (int i = 0; i < width; ++i) {
        char c = field[i];
        if (c >= '0' && c <= '9')
            cents = cents * 10 + (c - '0');
        else if (c == '-')
            negative = true;
        else
            sound = sound && c == ' ';
    }
    if (negative) cents = -cents;
    return sound;
}

// The bare check: every file read, then over the register each record's date and eight money
// fields told, its account found among the fifteen IDs and the account's balance carried on and
// compared with the record's. Returns the faults and breaks found. (A function of its own, so
// that a profiler counts it apart from the drive's laying.)
[[gnu::noinline]] int bareCheckOf(const fs::path& directory, int count) {
    std::string register_, accounts;
    for (const auto& entry : fs::directory_iterator(directory)) {
        std::string bytes = readInBlocks(entry.path());
        if (entry.path().filename() == "TRANSACT.DAT") register_ = std::move(bytes);
        if (entry.path().filename() == "GENERAL.INF") accounts = std::move(bytes);
        benchmark::DoNotOptimize(bytes);
    }
    std::array<std::string, kAccountSlotCount> ids;
    for (int slot = 0; slot < kAccountSlotCount; ++slot)
        ids[slot] = accounts.substr(slot * kAccountRecordLength, kAccountIdLength);
    std::array<std::int64_t, kAccountSlotCount + 1> balances{};
    int faults = 0;
    for (int n = 0; n < count; ++n) {
        const char* record = register_.data() + n * kTransactionLength;
        const char* date = record + kTransactionFields[kDateField].offset;
        bool digits = true;
        for (int i = 0; i < 6; ++i) digits = digits && date[i] >= '0' && date[i] <= '9';
        const int month = (date[0] - '0') * 10 + (date[1] - '0');
        const int day = (date[2] - '0') * 10 + (date[3] - '0');
        faults += !(digits && month >= 1 && month <= 12 && day >= 1 && day <= 31);
        std::int64_t amount = 0, held = 0, split = 0;
        bool sound = bareMoney(record + kTransactionFields[kAmountField].offset, 7, amount) &&
                     bareMoney(record + kTransactionFields[kBalanceField].offset, 9, held);
        for (int s = 0; s < kSplitCount; ++s)
            sound = sound &&
                    bareMoney(record + kTransactionFields[splitAmountField(s)].offset, 7, split);
        faults += !sound;
        int slot = 0;
        for (int i = 0; i < kAccountSlotCount && slot == 0; ++i)
            if (ids[i][0] == record[1] && ids[i][1] == record[2]) slot = i + 1;
        if (slot == 0) continue;
        const char code = record[kTransactionFields[kReferenceField].offset];
        balances[slot] += code == 'd' || code == 'b' ? amount : -amount;
        faults += held != balances[slot];
    }
    return faults;
}

void bareCheck(benchmark::State& state) {
    testing::TempDrives drives;
    laySoundDisk(drives, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            bareCheckOf(drives.directory('B'), static_cast<int>(state.range(0))));
}

const bool registered = [] {
    bench::registerOperation("homefin check of the data drive (beside a bare check of its files)",
                             bench::kRegisterSizes, check, bareCheck);
    bench::registerReference("homefin check of the data drive (beside reading its files only)",
                             bench::kRegisterSizes, check, readEveryFile);
    return true;
}();

}  // namespace
}  // namespace homefin
