/*
 * Gathers what an export needs before its first record: it refuses drives it must not work on,
 * then loads the accounts, the record count and the category names into ExportBooks. Each step
 * returns its sentence at the first problem, so later steps rely on the earlier ones having
 * passed. The register is only counted here; its records are read afterwards by
 * readRegisterInBlocks. All channel reads share kChannel, so each one closes it before the next
 * opens it.
 */
#include "exporter/export_books.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/data_files.h"
#include "platform/error_numbers.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
constexpr int kChannel = 1;

// The files an export reads.
constexpr const char* kReadFiles[] = {kAccountFile, kCounterFile, kTransactionFile,
                                      kCategoryFile};

std::string diskWords(const char* name, int status) {
    return std::string("could not read ") + name + ": " +
           error::wordsOf(status, error::kDataDriveWords, "disk error ");
}

// Records 1 to `limit` of a file that exists (fewer when it holds fewer).
int readRecords(Drives& drives, char drive, const char* name, int length, std::int64_t limit,
                std::string& records, std::int64_t& available) {
    // Cleared first, so that a failed open leaves no bytes or count of an earlier file in the
    // caller's variables.
    records.clear();
    available = 0;
    int status = drives.open(kChannel, drive, name, OpenMode::Random, length);
    if (status != 0) return status;
    status = drives.recordCount(kChannel, available);
    const std::int64_t count = std::min(available, limit);
    if (status == 0 && count > 0) status = drives.readBlock(kChannel, 1, count, records);
    // Closed even after a failed read, or the channel would still be open for the next file. The
    // first error wins: the status of the close is returned only when count and read went well.
    const int closed = drives.close(kChannel);
    return status != 0 ? status : closed;
}

}  // namespace

std::string readExportBooks(Drives& drives, char drive, ExportBooks& books, bool& unreadable) {
    unreadable = false;
    // All four names are checked before any file is opened. This refusal and the next leave
    // `unreadable` false, since the disk itself can be read.
    for (const char* name : kReadFiles) {
        fs::path target;
        if (drives.linkOutside(drive, name, target) == 0)
            return std::string(name) + " on the data drive is a link to " + target.string() +
                   ", outside the drive: put the file itself in its place";
    }
    if (drives.exists(drive, kJournalFile) == 0)
        return "TRANSACT.JNL holds a batch a program was stopped in the middle of, and the "
               "export writes nothing on the data drive: start the suite (or homefin import) "
               "to finish it, then export again";
    // Sorts a status three ways: 0 is there, FileNotFound is missing and leaves `unreadable`
    // alone, anything else sets it. Every path that sets the flag returns, so a caller that finds
    // it set after present() knows that this very file caused it.
    auto present = [&](const char* name) {
        const int status = drives.exists(drive, name);
        if (status != 0 && status != error::FileNotFound) unreadable = true;
        return status;
    };
    if (int status = present(kAccountFile)) {
        if (unreadable) return diskWords(kAccountFile, status);
        return "the data drive holds no GENERAL.INF: it is not a transaction data disk";
    }
    std::string bytes;
    std::int64_t available = 0;
    if (int status = readRecords(drives, drive, kAccountFile,
                                 static_cast<int>(kAccountRecordLength), kAccountSlotCount, bytes,
                                 available)) {
        unreadable = true;
        return diskWords(kAccountFile, status);
    }
    // A slot is filled only from a whole record. If the file holds two, slots 1 and 2 get them and
    // the rest become empty accounts, so no entry is left unset or cut short.
    for (std::size_t slot = 0; slot < books.accounts.size(); ++slot) {
        const std::size_t at = slot * kAccountRecordLength;
        books.accounts[slot] = at + kAccountRecordLength <= bytes.size()
                                   ? bytes.substr(at, kAccountRecordLength)
                                   : emptyAccountRecord();
    }

    // A missing counter file is no error: `counter` stays empty and goes to decodeCounters like
    // that.
    std::string counter;
    if (int status = present(kCounterFile); status == 0) {
        status = readRecords(drives, drive, kCounterFile, kCounterRecordLength, 1, counter,
                             available);
        if (status != 0) {
            unreadable = true;
            return diskWords(kCounterFile, status);
        }
    } else if (unreadable) {
        return diskWords(kCounterFile, status);
    }
    const RecordCounters counters = decodeCounters(counter);
    // Stays 0 when there is no TRANSACT.DAT, whatever the counter file says.
    books.recordCount = 0;
    if (int status = present(kTransactionFile); status == 0) {
        if (int opened = drives.open(kChannel, drive, kTransactionFile, OpenMode::Random,
                                     static_cast<int>(kTransactionLength));
            opened != 0) {
            unreadable = true;
            return diskWords(kTransactionFile, opened);
        }
        int counted = drives.recordCount(kChannel, available);
        const int closed = drives.close(kChannel);
        if (counted == 0) counted = closed;
        if (counted != 0) {
            unreadable = true;
            return diskWords(kTransactionFile, counted);
        }
        // The count as far as the file bears it out: records beyond it are not the register's.
        books.recordCount = usableCount(counters.records, available);
    } else if (unreadable) {
        return diskWords(kTransactionFile, status);
    }

    books.categoriesFound = false;
    // Reset so that a drive without TRCAT.DAT does not keep names from an earlier read into the
    // same `books`. The export goes on without them.
    books.categories = CategoryNames{};
    fs::path path;
    if (int status = drives.resolve(drive, kCategoryFile, path); status == 0) {
        std::error_code failure;
        // With an error code passed in, this gives false instead of throwing, so a directory of
        // that name and a failed lookup both end here.
        if (!fs::is_regular_file(path, failure)) {
            unreadable = true;
            return "TRCAT.DAT on the data drive is not a file";
        }
        std::ifstream in(path, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) {
            unreadable = true;
            return diskWords(kCategoryFile, error::DeviceIo);
        }
        books.categoriesFound = true;
        books.categories = readCategoryNames(text);
    } else if (status != error::FileNotFound) {
        unreadable = true;
        return diskWords(kCategoryFile, status);
    }
    return "";
}

}  // namespace homefin
