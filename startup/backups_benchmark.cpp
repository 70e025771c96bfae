// A backup of a data drive holding a full register (32767 records) and its restore, beside a
// plain durable copy of the same files (each copied in blocks of 64 KiB and synced, the
// directory synced), the least a backup that survives a power cut must do. The backup removes
// the oldest of its backups as it goes, the plain copy does the same with its copies; the
// restore removes the files it replaced, the plain copy the directory it copied over.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <deque>
#include <filesystem>
#include <string>

#include "startup/backups.h"
#include "startup/fresh_data_disk.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

struct FullDrive {
    testing::TempDrives drives;
    fs::path data = drives.directory('B');
    fs::path backups = drives.root() / "backups";

    explicit FullDrive(std::int64_t records) {
        createFreshDataDisk(data, fs::path(HOMEFIN_SOURCE_DIR) / "startup/files/TRCAT.DAT");
        std::vector<std::string> register_;
        for (int i = 1; i <= records; ++i)
            register_.push_back(testing::storedRecord("01", std::to_string(1000 + i % 9000),
                                                      "070426", "PAYEE " + std::to_string(i), 2500,
                                                      100000));
        testing::layTransactionDisk(drives, {{1, {"01", "FIRST CHECKING", 100000}}}, register_);
    }
    // What a session does to the register: it changes, so the next start backs it up.
    void touchRegister() {
        fs::last_write_time(data / "TRANSACT.DAT", fs::file_time_type::clock::now());
    }
};

void plainCopyOfFile(const fs::path& from, const fs::path& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    char buffer[1 << 16];
    for (ssize_t got; (got = ::read(in, buffer, sizeof buffer)) > 0;)
        if (::write(out, buffer, static_cast<std::size_t>(got)) != got) break;
    ::fsync(out);
    ::close(out);
    ::close(in);
}

void syncDirectory(const fs::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(fd);
    ::close(fd);
}

void plainCopy(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file()) plainCopyOfFile(entry.path(), to / entry.path().filename());
    syncDirectory(to);
}

void backUp(benchmark::State& state) {
    FullDrive drive(state.range(0));
    std::time_t now = std::time(nullptr);
    for (auto _ : state) {
        drive.touchRegister();
        BackupResult result = backUpDataDrive(drive.data, drive.backups, now++);
        if (result.made.empty()) state.SkipWithError(result.problem.c_str());
    }
}

void copyAndDropTheOldest(benchmark::State& state) {
    FullDrive drive(state.range(0));
    std::deque<fs::path> copies;
    int made = 0;
    for (auto _ : state) {
        drive.touchRegister();
        copies.push_back(drive.backups / std::to_string(++made));
        plainCopy(drive.data, copies.back());
        if (copies.size() > 10) {
            fs::remove_all(copies.front());
            copies.pop_front();
        }
    }
}

void restore(benchmark::State& state) {
    FullDrive drive(state.range(0));
    const std::string name = backUpDataDrive(drive.data, drive.backups, std::time(nullptr)).made;
    for (auto _ : state) {
        std::string problem = restoreBackup(drive.backups, name, drive.data);
        if (!problem.empty()) state.SkipWithError(problem.c_str());
    }
}

void copyOverTheDrive(benchmark::State& state) {
    FullDrive drive(state.range(0));
    const fs::path copy = drive.drives.root() / "copy";
    plainCopy(drive.data, copy);
    const fs::path incoming = drive.drives.root() / "incoming";
    for (auto _ : state) {
        plainCopy(copy, incoming);
        fs::remove_all(drive.data);
        fs::rename(incoming, drive.data);
        syncDirectory(drive.drives.root());
    }
}

const bool registered = [] {
    bench::registerOperation("backup of the data drive at the start (beside a plain durable copy)",
                             {32767}, backUp, copyAndDropTheOldest);
    bench::registerOperation("restore of a backup (beside a plain durable copy)", {32767}, restore,
                             copyOverTheDrive);
    return true;
}();

}  // namespace
}  // namespace homefin
