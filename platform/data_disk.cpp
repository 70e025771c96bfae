/*
 * Builds the contents of a new data disk in memory, writes them into a directory, and finds which
 * of a disk's files a directory already holds. dataDiskFiles only composes names and bytes;
 * createDataDiskFiles takes that list and writes it in order, undoing its earlier files when one
 * fails. The search for present files is a separate step that changes nothing, and it shares the
 * fixed name lists with no other function here.
 */
#include "platform/data_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "formats/budget_file.h"
#include "formats/data_files.h"
#include "formats/register_journal.h"

namespace homefin {
namespace {

// Each line is 42 blanks in quotes plus CR LF, 46 bytes, so the page is 11 * 46 = 506 bytes.
std::string memoPage() {
    std::string text;
    for (int line = 0; line < 11; ++line) text += "\"" + std::string(42, ' ') + "\"\r\n";
    return text;
}

// The cast to unsigned char matters: toupper is undefined for the negative values a plain char can
// have.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Writes a new file; never replaces one. Returns "" or the problem.
std::string createFile(const std::filesystem::path& path, const std::string& bytes) {
    // O_EXCL makes the open fail when the name exists, so the unlinks below can only hit a file
    // this call made.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return path.string() + ": " + std::strerror(errno);
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the loop goes on from what has been written.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is built before close and unlink, which may change errno.
            std::string problem = path.string() + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(path.c_str());
            return problem;
        }
        written += static_cast<std::size_t>(n);
    }
    // Forces the bytes to the disk, so that an error the writes did not report shows while the
    // file can still be removed.
    if (::fsync(fd) != 0) {
        std::string problem = path.string() + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(path.c_str());
        return problem;
    }
    if (::close(fd) != 0) return path.string() + ": " + std::strerror(errno);
    return "";
}

}  // namespace

const std::vector<std::string>& dataDiskFileNames(DataDiskType type) {
    static const std::vector<std::string> transaction = {
        kAccountFile, kCounterFile, kTransactionFile, kMemoFile, kCategoryFile};
    static const std::vector<std::string> assetLiability = {kAssetFile, kAssetCounterFile,
                                                            kAssetSearchFile, kAssetNotesFile};
    // The budget file itself is not listed, as its name depends on the year; dataDiskFilesPresent
    // recognises it by its pattern.
    static const std::vector<std::string> budget = {kCategoryFile};
    switch (type) {
        case DataDiskType::Transaction:
            return transaction;
        case DataDiskType::AssetLiability:
            return assetLiability;
        case DataDiskType::Budget:
            break;
    }
    return budget;
}

std::vector<DataDiskFile> dataDiskFiles(DataDiskType type, const std::string& categoryList,
                                        int budgetYear) {
    if (type == DataDiskType::Budget)
        return {{budgetFileName(budgetYear), budgetFileText(newBudgetYear(budgetYear))},
                {kCategoryFile, categoryList}};
    if (type == DataDiskType::Transaction)
        return {{kAccountFile, std::string(15 * 146, ' ')},
                {kCounterFile, std::string(6, '\0')},
                {kTransactionFile, ""},
                {kMemoFile, memoPage()},
                {kCategoryFile, categoryList}};
    return {{kAssetFile, ""},
            {kAssetCounterFile, std::string(6, '\0')},
            {kAssetSearchFile, ""},
            {kAssetNotesFile, std::string(160 * 40, ' ')}};
}

std::vector<std::string> dataDiskFilesPresent(const std::filesystem::path& directory,
                                              DataDiskType type, std::string& problem) {
    std::vector<std::string> present;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        std::string name = entry.path().filename().string();
        // Only the comparison ignores case: "trcat.dat" matches TRCAT.DAT and is returned as
        // "trcat.dat".
        for (const std::string& dataFile : dataDiskFileNames(type))
            if (upper(name) == dataFile) present.push_back(name);
        // The journal of a register is never laid on a new disk, but where one lies there is a
        // register: a new one laid beside it would take its batch.
        if (type == DataDiskType::Transaction && upper(name) == kJournalFile)
            present.push_back(name);
        if (type == DataDiskType::Budget && isBudgetFileName(name)) present.push_back(name);
    }
    // An empty result means no files only when `problem` is empty too; it is not cleared here, so
    // the caller passes it in empty.
    if (error) problem = directory.string() + ": " + error.message();
    return present;
}

std::string createDataDiskFiles(const std::filesystem::path& directory,
                                const std::vector<DataDiskFile>& files) {
    std::vector<std::filesystem::path> created;
    for (const DataDiskFile& file : files) {
        std::string problem = createFile(directory / file.name, file.bytes);
        if (!problem.empty()) {
            // The file that failed is not in `created`: if the third name already exists, the
            // first two are removed and the third stays untouched.
            for (const auto& path : created) ::unlink(path.c_str());
            return problem;
        }
        created.push_back(directory / file.name);
    }
    return "";
}

}  // namespace homefin
