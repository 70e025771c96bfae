// REGBAL's passes over the whole register beside their floors: the balance forward (the whole
// function, start-up to "BALANCE FORWARD COMPLETED") beside the bare durable steps of its batch
// (below), the register rewritten record by record beside one durable write for comparison, and
// the passes of the analysis and of the reconciliation's outstanding sums beside a bare loop that
// reads every record of the same file.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "common/disk/disk_access.h"
#include "common/register/register_reader.h"
#include "platform/memory_console.h"
#include "programs/regbal/analysis.h"
#include "programs/regbal/outstanding.h"
#include "programs/regbal/regbal.h"
#include "programs/regbal/regbal_session.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

// A register of checking account 01 with stale balance fields, so that every balance forward
// has the whole file to rewrite.
struct Register {
    testing::TempDrives drives;
    Settings settings = defaultSettings(drives.root());
    HandoverBlock block;
    std::string stale;

    explicit Register(std::int64_t size) {
        settings.date = "07-04-26";
        block = defaultBlock(settings);
        std::vector<std::string> records;
        records.reserve(static_cast<std::size_t>(size));
        for (int i = 1; i <= size; ++i)
            records.push_back(testing::storedRecord(i % 4 == 0 ? "06" : "01",
                                                    i % 3 == 0 ? "d" : std::to_string(1000 + i),
                                                    "070426", "PAYEE", 100 + i % 500, 4242));
        testing::layTransactionDisk(
            drives, {{1, {"01", "FIRST CHECKING", 100000}}, {6, {"06", "VISA", 20000}}}, records);
        stale = drives.read('B', "TRANSACT.DAT");
    }

    // Runs one function of REGBAL on a memory console until its script ends.
    void run(int item, const std::string& script) {
        MemoryConsole console(script);
        block.handoverMenu = 1;
        block.handoverItem = static_cast<int16_t>(item);
        ProgramContext context{ProgramId::Regbal, console, drives.drives(), block, settings};
        try {
            runRegbal(context);
        } catch (const KeyScriptEnded&) {
        }
        drives.drives().closeAll();
    }
};

void balanceForward(benchmark::State& state) {
    Register disk(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        disk.drives.write('B', "TRANSACT.DAT", disk.stale);
        state.ResumeTiming();
        disk.run(4, "");  // the script ends at "BALANCE FORWARD COMPLETED"
    }
}

// One durable write of the register's bytes: a new file, written in one go, synced and renamed
// over the old one.
void writeOnce(benchmark::State& state) {
    Register disk(state.range(0));
    MemoryConsole console;
    ProgramContext context{ProgramId::Regbal, console, disk.drives.drives(), disk.block,
                           disk.settings};
    for (auto _ : state)
        disk::replaceFile(context, 1, DriveIndex::Data, "TRANSACT.DAT", disk.stale);
}

// The floor of the balance forward: the register and the balances change together or not at all,
// so besides one durable write of the register the batch must make its journal durable, put the
// register in its place durably, write the balances and sync them, and remove the journal
// durably. Here those steps are bare system calls on the same files: the register read whole,
// the new one written and synced under a new name, a journal of the batch's size written, synced
// and named, the directory synced (both names), the register renamed into place and the
// directory synced, the two balance records of GENERAL.INF written and synced, the journal
// removed and the directory synced. Nothing is parsed, checked or shown.
void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(fd);
    ::close(fd);
}

void writeSynced(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
}

void journalledBatch(benchmark::State& state) {
    Register disk(state.range(0));
    const std::string directory = disk.drives.directory('B').string();
    const std::string registerFile = directory + "/TRANSACT.DAT";
    const std::string staged = directory + "/TRANSACT.NEW";
    const std::string journal = directory + "/TRANSACT.JNL";
    const std::string accounts = directory + "/GENERAL.INF";
    const std::string journalBytes(113, ' ');  // the size of the batch's journal
    std::string bytes(disk.stale.size(), ' ');
    for (auto _ : state) {
        int fd = ::open(registerFile.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::pread(fd, bytes.data(), bytes.size(), 0));
        ::close(fd);
        writeSynced(staged + ".tmp", bytes);
        std::rename((staged + ".tmp").c_str(), staged.c_str());
        writeSynced(journal + ".tmp", journalBytes);
        std::rename((journal + ".tmp").c_str(), journal.c_str());
        syncDirectory(directory);
        std::rename(staged.c_str(), registerFile.c_str());
        syncDirectory(directory);
        fd = ::open(accounts.c_str(), O_RDWR);
        for (const off_t slot : {0, 5}) {
            char record[146];
            benchmark::DoNotOptimize(::pread(fd, record, sizeof record, slot * 146));
            benchmark::DoNotOptimize(::pwrite(fd, record, sizeof record, slot * 146));
        }
        ::fsync(fd);
        ::close(fd);
        ::unlink(journal.c_str());
        syncDirectory(directory);
    }
}

// The same bytes written back record by record in place, then synced.
void writeRecordByRecord(benchmark::State& state) {
    Register disk(state.range(0));
    Drives& drives = disk.drives.drives();
    for (auto _ : state) {
        drives.open(1, 'B', "TRANSACT.DAT", OpenMode::Random, 128);
        for (std::int64_t number = 1; number <= state.range(0); ++number)
            drives.writeRecord(1, number,
                               std::string_view(disk.stale).substr((number - 1) * 128, 128));
        drives.commit(1);
        drives.close(1);
    }
}

void analysis(benchmark::State& state) {
    Register disk(state.range(0));
    MemoryConsole console;
    ProgramContext context{ProgramId::Regbal, console, disk.drives.drives(), disk.block,
                           disk.settings};
    regbal::Session session{context, {}, {}, static_cast<int>(state.range(0))};
    const AccountTable accounts = loadAccountTable(context, 3);
    RecordSource whole;
    whole.recordCount = session.recordCount;
    for (auto _ : state) benchmark::DoNotOptimize(regbal::analyzeRecords(session, accounts, whole));
}

void outstandingSums(benchmark::State& state) {
    Register disk(state.range(0));
    MemoryConsole console;
    ProgramContext context{ProgramId::Regbal, console, disk.drives.drives(), disk.block,
                           disk.settings};
    regbal::Session session{context, {}, {}, static_cast<int>(state.range(0))};
    for (auto _ : state) benchmark::DoNotOptimize(regbal::gatherOutstanding(session, "01"));
}

// Every record of the register read through the same block reader, one byte of each looked at.
void readEveryRecord(benchmark::State& state) {
    Register disk(state.range(0));
    MemoryConsole console;
    ProgramContext context{ProgramId::Regbal, console, disk.drives.drives(), disk.block,
                           disk.settings};
    for (auto _ : state) {
        RegisterReader reader(context, 1);
        int sum = 0;
        for (int number = 1; number <= state.range(0); ++number) sum += reader.record(number)[1];
        benchmark::DoNotOptimize(sum);
    }
}

const bool registered = [] {
    bench::registerOperation("REGBAL balance forward (beside its batch's durable steps)",
                             bench::kRegisterSizes, balanceForward, journalledBatch);
    bench::registerReference("register rewritten record by record (beside one durable write)",
                             bench::kRegisterSizes, writeRecordByRecord, writeOnce);
    bench::registerOperation("REGBAL analysis (beside reading every record)", bench::kRegisterSizes,
                             analysis, readEveryRecord);
    bench::registerOperation("REGBAL outstanding sums (beside reading every record)",
                             bench::kRegisterSizes, outstandingSums, readEveryRecord);
    return true;
}();

}  // namespace
}  // namespace homefin
