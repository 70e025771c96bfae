/*
 * Runs one export in memory, then offers a way to put the text on disk. runExport reads the books,
 * finds the slot of the chosen account, and feeds the register record by record to the writer of
 * the chosen format, whose finish() gives the text. Problems come back as a status and a report
 * with no text. writeWholeFile is separate and knows nothing of the books: it replaces a regular
 * file through a temporary one, or writes straight into a pipe or terminal.
 */
#include "exporter/export_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "exporter/csv_export.h"
#include "exporter/export_books.h"
#include "exporter/ledger_export.h"
#include "exporter/qif_export.h"
#include "formats/account_file.h"
#include "platform/error_numbers.h"

namespace homefin {
namespace {

constexpr int kChannel = 1;

// Works for each of the three writers because they share add(number, record) without a common base
// class. Returns the status of the read, where anything but 0 means the writer may have seen only
// part of the register.
template <typename Export>
int exportRegister(Drives& drives, char drive, const ExportBooks& books, Export& out) {
    return readRegisterInBlocks(drives, drive, kChannel, books.recordCount,
                                [&](int number, std::string_view record) {
                                    out.add(number, record);
                                });
}

}  // namespace

ExportResult runExport(const ExportOptions& options, Drives& drives, char dataDrive, int today) {
    ExportResult result;
    ExportBooks books;
    bool unreadable = false;
    if (std::string problem = readExportBooks(drives, dataDrive, books, unreadable);
        !problem.empty()) {
        // Books that can't be read give 2; books that were read but can't be exported give 1 and
        // the word "refused".
        result.status = unreadable ? 2 : 1;
        result.report = (unreadable ? "" : "refused: ") + problem + "; nothing was exported\n";
        return result;
    }
    int slot = 0;
    if (!options.account.empty()) {
        // Slots count from 1 and the array from 0, which leaves slot 0 free to mean "not found".
        // Empty slots are passed over before their ID is compared, and the first match ends the
        // search.
        for (int n = 1; n <= kAccountSlotCount && slot == 0; ++n) {
            const std::string& record = books.accounts[static_cast<std::size_t>(n - 1)];
            if (!isEmptySlot(record) && accountId(record) == options.account) slot = n;
        }
        if (slot == 0) {
            result.status = 1;
            result.report = "refused: GENERAL.INF has no account " + options.account +
                            "; nothing was exported\n";
            return result;
        }
    }
    int status = 0;
    switch (options.format) {
        case ExportFormat::Ledger: {
            LedgerExport out(books, options, today);
            status = exportRegister(drives, dataDrive, books, out);
            // finish() is asked for only after a complete read, so a register cut short by an
            // error never yields an export that looks whole.
            if (status == 0) result.text = out.finish();
            break;
        }
        case ExportFormat::Csv: {
            CsvExport out(books, options);
            status = exportRegister(drives, dataDrive, books, out);
            if (status == 0) result.text = out.finish();
            break;
        }
        case ExportFormat::Qif: {
            QifExport out(books, options, slot, today);
            status = exportRegister(drives, dataDrive, books, out);
            if (status == 0) result.text = out.finish();
            if (out.leftOutSplits() > 0)
                result.report = std::to_string(out.leftOutSplits()) +
                                " asset/liability split(s) left out: QIF splits add up to the "
                                "amount, and these stand apart from it\n";
            // Appended with += because the note about left-out splits may already be in the
            // report.
            if (out.sevenSplitRecords() > 0)
                result.report += std::to_string(out.sevenSplitRecords()) +
                                 " record(s) written with seven splits (six categories and the "
                                 "part they leave uncovered): an import that takes six at most "
                                 "refuses them\n";
            break;
        }
    }
    // Runs after the switch so that it replaces any notes the QIF branch left in the report; they
    // would describe an export that isn't given out.
    if (status != 0) {
        result.status = 2;
        result.text.clear();
        result.report = "could not read TRANSACT.DAT: " +
                        error::wordsOf(status, error::kDataDriveWords, "disk error ") +
                        "; nothing was exported\n";
    }
    return result;
}

namespace {

// Writes the text into a file that is not a regular one (a terminal, a pipe, /dev/null) as it
// stands: such a file is not replaced.
std::string writeInto(const std::filesystem::path& file, const std::string& text) {
    // Opened without O_CREAT or O_TRUNC: the caller has already found the file to exist, and a
    // pipe or device has nothing to cut off.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return "cannot write " + file.string() + ": " + std::strerror(errno);
    std::size_t done = 0;
    int failure = 0;
    // A pipe or terminal may take only part of the text per call, so the loop goes on from `done`.
    // An interrupted call is repeated, and a write of 0 bytes counts as EIO, or the loop could
    // spin forever.
    while (done < text.size() && failure == 0) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) failure = wrote < 0 ? errno : EIO;
        else done += static_cast<std::size_t>(wrote);
    }
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) return "cannot write " + file.string() + ": " + std::strerror(failure);
    return "";
}

}  // namespace

std::string writeWholeFile(const std::filesystem::path& named, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code failed;
    // fs::status looks through a link to the file behind it, so a link to a directory or a pipe is
    // treated as that directory or pipe.
    const fs::file_status status = fs::status(named, failed);
    fs::path file = named;
    if (fs::exists(status)) {
        if (fs::is_directory(status)) return named.string() + " is a directory";
        if (!fs::is_regular_file(status)) return writeInto(named, text);
        // A link keeps pointing where it did: the file it names is the one replaced.
        if (fs::is_symlink(fs::symlink_status(named, failed))) file = fs::canonical(named, failed);
        if (failed) return "cannot write " + named.string() + ": " + failed.message();
    }
    // The temporary file must lie in the target's own directory, because rename can't move a file
    // between file systems. A bare name such as books.journal has no parent path and gets ".".
    const std::filesystem::path directory =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string pattern = (directory / ("." + file.filename().string() + ".XXXXXX")).string();
    // mkostemp writes the name it chose over the X's in `pattern`, so from here on `pattern` names
    // the real temporary file for the rename and the unlink.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return "cannot write in " + directory.string() + ": " + std::strerror(errno);
    std::size_t done = 0;
    int failure = 0;
    while (done < text.size() && failure == 0) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A write that takes nothing is counted as a full disk, which also ends the loop.
        if (wrote <= 0) failure = wrote < 0 ? errno : ENOSPC;
        else done += static_cast<std::size_t>(wrote);
    }
    // The order matters: the content is synced before the rename, so a crash can't leave the final
    // name on a half-written file. Each step runs only if those before it succeeded, and `failure`
    // keeps the first error.
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(pattern.c_str(), file.c_str()) != 0) failure = errno;
    // Until the rename succeeds an existing file keeps its old content, so removing the temporary
    // file is all the cleanup needed.
    if (failure != 0) {
        ::unlink(pattern.c_str());
        if (failure == EFBIG || failure == ENOSPC || failure == EDQUOT)
            return "cannot write " + file.string() + ": the disk is full; nothing was written";
        return "cannot write " + file.string() + ": " + std::strerror(failure) +
               "; nothing was written";
    }
    // The rename itself made durable with the directory.
    const int directoryFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file already stands under its name here, so the outcome of this step doesn't change
    // the answer.
    if (directoryFd >= 0) {
        ::fsync(directoryFd);
        ::close(directoryFd);
    }
    return "";
}

}  // namespace homefin
