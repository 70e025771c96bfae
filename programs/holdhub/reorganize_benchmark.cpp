// Reorganising 1500 asset/liability records sorted by index number (one in ten deleted, so
// every later record moves and ALCAT.DAT is rebuilt) beside a bare program that does the same
// reads and writes: the file read, a stable sort, the new file written in one write with its
// blank last record and made durable, the journal that makes the rest one step written and made
// durable, the new file put in the old one's place, the count written, ALCAT.DAT written whole
// and the journal removed, each made durable.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "formats/asset_record.h"
#include "formats/code_lists.h"
#include "formats/counters.h"
#include "platform/memory_console.h"
#include "programs/holdhub/reorganize.h"
#include "tests/support/asset_test_disk.h"
#include "tests/support/benchmark_table.h"

namespace homefin::holdhub {
namespace {

constexpr int kRecords = 1500;

std::vector<std::string> sampleRecords() {
    std::vector<std::string> records;
    for (int i = 1; i <= kRecords; ++i) {
        // The index values are scattered over 2000 to 3999: record 1 gets 2000 + 7919 % 2000 =
        // 3919 and record 2 gets 3838, so sorting really reorders the file. 7919 and 2000 share no
        // factor, so no value comes twice within 1500 records.
        std::string record =
            testing::assetRecord(i, "ITEM NUMBER " + std::to_string(i),
                                 std::to_string(2000 + (i * 7919) % 2000), 100 * i, 90 * i);
        // A deleted record keeps its place in the file; 150 of the 1500 are marked, which leaves
        // 1350 to write.
        records.push_back(i % 10 == 0 ? deletedAssetRecord(record) : record);
    }
    return records;
}

// The order of the members matters: settings is built from drives and block from settings, so they
// must stay declared in that order. The register is laid once and its bytes kept, so that restore
// can put them back before each round.
struct Disk {
    Disk() : settings(defaultSettings(drives.root())), block(defaultBlock(settings)) {
        testing::layAssetDisk(drives, sampleRecords());
        drives.write('B', "TRANSACT.DAT", "");
        original = drives.read('B', "ASSTLIAB.DAT");
    }
    // A round leaves a shorter, sorted register and a smaller count, and without this the next one
    // would measure less work.
    void restore() {
        drives.write('B', "ASSTLIAB.DAT", original);
        drives.write('B', "ARECORD.CNT", encodeCounters({kRecords, 0, 0}));
    }
    std::string path(const char* name) { return (drives.directory('B') / name).string(); }
    testing::TempDrives drives;
    Settings settings;
    HandoverBlock block;
    std::string original;
};

void reorganize(benchmark::State& state) {
    Disk disk;
    for (auto _ : state) {
        // Laying the files and building the console and context stay out of the measured time. The
        // console is new in each round because the run uses up its keys.
        state.PauseTiming();
        disk.restore();
        // Sort by index, the transaction disk for ALCAT.DAT, then the last message.
        MemoryConsole console("Y{Enter}x");
        ProgramContext context{ProgramId::Holdhub, console, disk.drives.drives(), disk.block,
                               disk.settings};
        state.ResumeTiming();
        reorganizeRecords(context);
    }
}

// Writes beside the target and renames over it, so the target name never stands for a half-written
// file. The rename itself is durable only after the caller has synced the directory.
void durableWrite(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    std::rename(temporary.c_str(), path.c_str());
}

// Syncing a file does not cover its name, so renames and removals need the directory synced too.
void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(fd);
    ::close(fd);
}

void bareReorganize(benchmark::State& state) {
    Disk disk;
    const std::string file = disk.path("ASSTLIAB.DAT"), temporary = disk.path("ASSTLIAB.TMP");
    const std::string counters = disk.path("ARECORD.CNT"), index = disk.path("ALCAT.DAT");
    const std::string journal = disk.path("ALREORG.JNL");
    const std::string directory = disk.drives.directory('B').string();
    for (auto _ : state) {
        state.PauseTiming();
        disk.restore();
        state.ResumeTiming();
        std::string bytes(kRecords * kAssetRecordLength, ' ');
        int fd = ::open(file.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::pread(fd, bytes.data(), bytes.size(), 0));
        ::close(fd);
        std::vector<std::string> records;
        for (int i = 0; i < kRecords; ++i)
            records.push_back(
                bytes.substr(static_cast<std::size_t>(i) * kAssetRecordLength, kAssetRecordLength));
        // Positions are sorted rather than records, so the strings stay where they are until the
        // new file is built.
        std::vector<int> order;
        for (int i = 0; i < kRecords; ++i)
            if (!isDeletedAsset(records[static_cast<std::size_t>(i)])) order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return assetIndex(records[static_cast<std::size_t>(a)]) <
                   assetIndex(records[static_cast<std::size_t>(b)]);
        });
        std::vector<std::string> written;
        std::string newFile;
        int number = 0;
        for (int position : order) {
            std::string record = records[static_cast<std::size_t>(position)];
            char digits[12];
            // The number is raised before use, so the first record gets 0001. Twelve bytes hold
            // any int with its sign and closing null, and the replacement covers just the first
            // four characters of the record.
            std::snprintf(digits, sizeof digits, "%04d", ++number);
            record.replace(0, 4, digits);
            newFile += record;
            written.push_back(std::move(record));
        }
        newFile.append(kAssetRecordLength, ' ');
        fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        benchmark::DoNotOptimize(::write(fd, newFile.data(), newFile.size()));
        ::fsync(fd);
        ::close(fd);
        // The order counts: the temporary file is already synced, and the journal must be durable
        // before the rename below. For this sample its text is REORG 1350 1.
        durableWrite(journal, "REORG " + std::to_string(number) + " 1\r\n");
        syncDirectory(directory);
        std::rename(temporary.c_str(), file.c_str());
        syncDirectory(directory);
        const std::string count = encodeCounters({number, 0, 0});
        // Opened without O_CREAT or O_TRUNC, so the counter file must exist; restore has written
        // it, and the count goes over its start.
        fd = ::open(counters.c_str(), O_WRONLY);
        benchmark::DoNotOptimize(::pwrite(fd, count.data(), count.size(), 0));
        ::fsync(fd);
        ::close(fd);
        // The list is built from the records as written, with their new numbers and order.
        durableWrite(index,
                     assetIndexFileText(assetIndexItems(written, kReorganizedAssetNameLength)));
        // The new index must be durable before the journal goes, as the journal is what lets an
        // interrupted run be finished.
        syncDirectory(directory);
        ::unlink(journal.c_str());
        syncDirectory(directory);
    }
}

// The constant exists for its initialiser, which registers the pair when the program starts, with
// the record count as the size.
const bool registered = [] {
    bench::registerOperation("HOLDHUB reorganise, sorted", {kRecords}, reorganize, bareReorganize);
    return true;
}();

}  // namespace
}  // namespace homefin::holdhub
