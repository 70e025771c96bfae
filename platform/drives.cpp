#include "platform/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include "formats/sequential_items.h"
#include "platform/drive_channel.h"
#include "platform/error_numbers.h"
#include "platform/kill_points.h"
#include "platform/temporary_names.h"

namespace homefin {
namespace {

// Open refuses random record lengths outside 1 to this limit. The lower bound also keeps the
// divisions by the record length further down from dividing by zero.
constexpr int kMaxRecordLength = 32767;
constexpr char kEndOfText = '\x1a';  // DOS text files may end with Ctrl-Z

// Names padded with blanks (fixed-width fields) mean the name without them, as on DOS.
std::string_view trimName(std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // The result is a view into the caller's text and lives no longer than that. Leading blanks
    // stay, and validName then refuses them.
    return name;
}

// Folds ASCII letters only, whatever the locale; other bytes are compared as they stand.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// Compares folded bytes, then length, then the raw bytes, so that two spellings of one name still
// have a fixed order: AB, ab, ABC. The unsigned comparison puts bytes above 127 after ASCII.
bool lessName(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        char x = lowerAscii(a[i]), y = lowerAscii(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// Neither the dot nor the slash passes. A second dot therefore makes a name invalid, and a valid
// name is a single directory entry, not a path.
bool nameCharacter(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// Call this straight after the failing call, before another one can change errno.
int lastError() {
    return error::fromErrno(errno);
}

// Letters outside A to D give 0, a key under which no drive is ever stored.
char driveKey(char letter) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return (upper >= 'A' && upper <= 'D') ? upper : 0;
}

// The drive's directory when the drive is mapped and holds a disk. Whether the directory is
// there is learnt from the look-up of a name in it (findEntry), which needs no call of its own
// when the name is found; directoryThere is for the operations that fail before a look-up.
int readyDirectory(const Drives::Drive* drive, std::filesystem::path& directory) {
    if (drive == nullptr || !drive->directory || drive->faults.notReady) return error::DiskNotReady;
    directory = *drive->directory;
    return 0;
}

bool directoryThere(const std::filesystem::path& directory) {
    std::error_code failure;
    return std::filesystem::is_directory(directory, failure);
}

// Checks the name (before anything touches the disk), then the drive.
int locate(const Drives::Drive* drive, std::string_view name, std::filesystem::path& directory,
           std::string& bare) {
    if (!Drives::validName(name)) return error::BadFileName;
    bare = std::string(trimName(name));
    return readyDirectory(drive, directory);
}

// A name's entry in a drive's directory: its path and what lstat said of it.
struct Entry {
    std::filesystem::path path;
    struct stat info {};
    bool link() const { return S_ISLNK(info.st_mode); }
};

// The spelling of `name` the directory holds, ignoring case: the exact one, else the lowest
// other one. DiskNotReady when the directory is not there.
int findSpelling(const std::filesystem::path& directory, const std::string& name,
                 std::string& best) {
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr)
        return (errno == ENOENT || errno == ENOTDIR) ? error::DiskNotReady : lastError();
    int failure = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            failure = errno;
            break;
        }
        const std::string_view spelled = entry->d_name;
        if (spelled == name) {
            best = name;
            break;
        }
        if (sameName(spelled, name) && (best.empty() || spelled < best)) best = spelled;
    }
    ::closedir(listing);
    if (failure != 0) return error::fromErrno(failure);
    return best.empty() ? error::FileNotFound : 0;
}

// Finds a name in a directory, ignoring case; an exact match wins over other spellings.
int findEntry(const std::filesystem::path& directory, const std::string& name, Entry& found) {
    // The exact spelling wins whatever else the directory holds: when it is there, the
    // directory need not be read.
    found.path = directory / name;
    if (::lstat(found.path.c_str(), &found.info) == 0) return 0;
    std::string spelled;
    if (int status = findSpelling(directory, name, spelled)) return status;
    found.path = directory / spelled;
    // An entry removed since the listing was read is not there.
    if (::lstat(found.path.c_str(), &found.info) != 0) return error::FileNotFound;
    return 0;
}

// Whether the entry is a regular file or a link to one.
bool regularFile(const Entry& entry) {
    if (!entry.link()) return S_ISREG(entry.info.st_mode);
    struct stat target {};
    return ::stat(entry.path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
}

// Opens a file of the drive, creating it when no entry was found (`exists` false). Only a
// regular file is opened: a directory, a device or a pipe could block or never end. The type
// is read from the opened descriptor, so the entry cannot change between the test and the
// use; O_NONBLOCK keeps the open of a pipe from waiting for its other end, and changes
// nothing for a regular file. An entry found is never created again: a dangling link would
// create a file elsewhere. Gives the descriptor, or -1 and the open's error number.
int openRegular(const std::filesystem::path& path, int flags, bool exists, OpenMode mode,
                int& status) {
    int fd = ::open(path.c_str(),
                    flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (exists ? 0 : O_CREAT), 0600);
    if (fd < 0) {
        if (exists && (errno == ENOENT || errno == ELOOP))  // a dangling link (or gone meanwhile)
            status = mode == OpenMode::Input ? error::FileNotFound : error::PathFileAccess;
        else if (exists && (errno == ENXIO || errno == EISDIR))  // a pipe no one reads, a directory
            status = error::PathFileAccess;
        else
            status = lastError();
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        status = error::PathFileAccess;
        return -1;
    }
    status = 0;
    return fd;
}

// A descriptor that is closed unless it is taken.
struct OpenedFile {
    int fd = -1;
    OpenedFile() = default;
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    ~OpenedFile() {
        if (fd >= 0) ::close(fd);
    }
    int take() { return std::exchange(fd, -1); }
};

// The usual open: `path` is a regular file of the drive's own (not a link), opened at once in
// the mode's way without a look-up of the name. -1 for anything else (no such entry, a link,
// a directory, a pipe, a file that cannot be opened so), which the look-up then handles.
int openOwnRegularFile(const std::filesystem::path& path, OpenMode mode) {
    const int flags = mode == OpenMode::Input    ? O_RDONLY
                      : mode == OpenMode::Append ? O_WRONLY | O_APPEND
                                                 : O_RDWR;
    int status = 0;  // the look-up that follows a failure says why
    return openRegular(path, flags | O_NOFOLLOW, true, mode, status);
}

// Whether the link `entry` leads to a file outside `directory` (the drive), and where that
// file is. A link within the drive is the drive's own file.
bool linkLeavesDirectory(const std::filesystem::path& directory,
                         const std::filesystem::path& entry, std::filesystem::path& target) {
    std::error_code failure;
    target = std::filesystem::weakly_canonical(entry, failure);
    if (failure) target = std::filesystem::read_symlink(entry, failure);
    const std::filesystem::path drive = std::filesystem::weakly_canonical(directory, failure);
    if (failure) return true;
    auto [driveEnd, targetAt] = std::mismatch(drive.begin(), drive.end(), target.begin(),
                                              target.end());
    return driveEnd != drive.end();
}

int syncDirectory(const std::filesystem::path& directory) {
    // Syncing a file need not store its directory entry, so a creation, rename or deletion needs
    // this separate sync to outlast a crash.
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    int status = 0;
    // Some file systems cannot sync a directory; that is no failure of ours.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) status = lastError();
    ::close(fd);
    return status;
}

// Writes all bytes at `offset`, or at the end of the file when it is negative (append mode).
int writeAll(int fd, std::string_view bytes, std::int64_t offset) {
    // A call may take only part of the bytes. If 4 of 10 bytes go out at offset 100, the next
    // round writes the other 6 at 104.
    while (!bytes.empty()) {
        ssize_t done = offset < 0 ? ::write(fd, bytes.data(), bytes.size())
                                  : ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (done < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        // No progress and no error would otherwise repeat forever.
        if (done == 0) return error::DiskFull;
        bytes.remove_prefix(static_cast<std::size_t>(done));
        if (offset >= 0) offset += done;
    }
    return 0;
}

int readAll(int fd, std::string& text) {
    text.clear();
    char buffer[65536];
    for (;;) {
        ssize_t done = ::read(fd, buffer, sizeof buffer);
        if (done < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (done == 0) return 0;
        text.append(buffer, static_cast<std::size_t>(done));
    }
}

// Returns -1 on failure and leaves errno for lastError.
std::int64_t fileSize(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return -1;
    return info.st_size;
}

// Empty text counts as well, so a fully read file is at its end.
bool onlyLineEnds(std::string_view rest) {
    return std::all_of(rest.begin(), rest.end(),
                       [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
}

}  // namespace

Drives::Drives() = default;

Drives::~Drives() {
    // A channel still open here was never closed by the program: an Output file it was
    // writing is not known to be complete, so the old file stays.
    for (auto& channel : channels_) {
        if (!channel) continue;
        if (channel->fd >= 0) ::close(channel->fd);
        if (channel->mode == OpenMode::Output && !channel->temporary.empty())
            ::unlink(channel->temporary.c_str());
        channel.reset();
    }
}

// Creates the drive on first use. Channels keep this pointer, which stays valid because the map
// holds the drive through a unique_ptr and unmap clears the directory without removing the entry.
Drives::Drive* Drives::drive(char letter) {
    char key = driveKey(letter);
    if (key == 0) return nullptr;
    auto& slot = drives_[key];
    if (!slot) slot = std::make_unique<Drive>();
    return slot.get();
}

// Unlike the form above, a lookup here adds no entry for a drive that was never used.
const Drives::Drive* Drives::drive(char letter) const {
    auto found = drives_.find(driveKey(letter));
    return found == drives_.end() ? nullptr : found->second.get();
}

void Drives::map(char letter, const std::filesystem::path& directory) {
    if (Drive* d = drive(letter)) d->directory = directory;
}

// Channels already open keep their own path and descriptor, so they go on working; later lookups
// by letter give DiskNotReady.
void Drives::unmap(char letter) {
    if (Drive* d = drive(letter)) d->directory.reset();
}

std::optional<std::filesystem::path> Drives::directory(char letter) const {
    const Drive* d = drive(letter);
    return d ? d->directory : std::nullopt;
}

void Drives::setFaults(char letter, const DriveFaults& faults) {
    if (Drive* d = drive(letter)) {
        // Open channels read the faults through their drive pointer, so new faults reach them at
        // once.
        d->faults = faults;
        d->written = 0;
    }
}

bool Drives::validName(std::string_view name) {
    name = trimName(name);
    // Without a dot, substr with npos takes the whole name as the base. MEMO.DAT splits into 4 and
    // 3 characters; MEMO. and .DAT fail on an empty part, and A.B.C fails because its extension
    // B.C contains a dot.
    std::size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view extension =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8) return false;
    if (dot != std::string_view::npos && (extension.empty() || extension.size() > 3)) return false;
    return std::all_of(base.begin(), base.end(), nameCharacter) &&
           std::all_of(extension.begin(), extension.end(), nameCharacter);
}

namespace {

// The checks every channel operation starts with.
int channelIndex(int channel) {
    return (channel >= 1 && channel <= kChannelCount) ? channel - 1 : -1;
}

}  // namespace

// Gives null both for a number out of range and for a channel that is not open; callers report
// either as BadFileNumber.
Drives::Channel* Drives::openChannel(int channel) const {
    int index = channelIndex(channel);
    return index < 0 ? nullptr : channels_[index].get();
}

// Use `found` only when the result is 0, since it is also set when the mode is wrong. A printer
// channel has mode Output, so its job is tested separately.
int Drives::fileChannel(int channel, OpenMode mode, Channel*& found) {
    found = openChannel(channel);
    if (found == nullptr) return error::BadFileNumber;
    if (found->job || found->mode != mode) return error::BadFileMode;
    return 0;
}

int Drives::open(int channel, char driveLetter, std::string_view name, OpenMode mode,
                 int recordLength) {
    int index = channelIndex(channel);
    if (index < 0) return error::BadFileNumber;
    if (channels_[index]) return error::FileAlreadyOpen;
    if (mode == OpenMode::Random && (recordLength < 1 || recordLength > kMaxRecordLength))
        return error::IllegalFunctionCall;

    Drive* d = drive(driveLetter);
    std::filesystem::path directory;
    std::string bare;
    if (int status = locate(d, name, directory, bare)) return status;

    // An Output file is never opened: its new text goes to a temporary file.
    Entry existing;
    existing.path = directory / bare;
    OpenedFile ready;
    if (mode != OpenMode::Output) ready.fd = openOwnRegularFile(existing.path, mode);
    bool exists = ready.fd >= 0;
    if (!exists) {
        int found = findEntry(directory, bare, existing);
        if (found != 0 && found != error::FileNotFound) return found;
        exists = found == 0;
        // A program writes only the drive's own files: a link to a file elsewhere is read,
        // never written through (nor replaced by a file of the drive).
        if (std::filesystem::path target; exists && existing.link() && mode != OpenMode::Input &&
                                          linkLeavesDirectory(directory, existing.path, target))
            return error::PathFileAccess;
        // Only regular files (or links to them) are opened; a link's file is tested once opened.
        if (exists && !existing.link() && !S_ISREG(existing.info.st_mode))
            return error::PathFileAccess;
    }

    auto opened = std::make_unique<Channel>();
    opened->mode = mode;
    opened->drive = d;
    opened->path = exists ? existing.path : directory / bare;
    const DriveFaults& faults = d->faults;

    switch (mode) {
        case OpenMode::Input: {
            if (!exists) return error::FileNotFound;
            if (faults.failReads) return error::DeviceIo;
            int status = 0;
            int fd = ready.fd >= 0 ? ready.take()
                                   : openRegular(opened->path, O_RDONLY, exists, mode, status);
            if (fd < 0) return status;
            status = readAll(fd, opened->text);
            ::close(fd);
            if (status != 0) return status;
            std::size_t end = opened->text.find(kEndOfText);
            if (end != std::string::npos) opened->text.resize(end);
            break;
        }
        case OpenMode::Output: {
            if (exists && existing.link() && !regularFile(existing)) return error::PathFileAccess;
            if (faults.writeProtected) return error::PermissionDenied;
            // Renaming over a read-only file would succeed; writing it in place would not.
            if (exists && ::access(opened->path.c_str(), W_OK) != 0) return lastError();
            std::string pattern = (directory / ("." + bare + ".XXXXXX")).string();
            int fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // created 0600
            if (fd < 0) return lastError();
            opened->fd = fd;
            opened->temporary = pattern;
            break;
        }
        case OpenMode::Append: {
            if (faults.writeProtected) return error::PermissionDenied;
            int status = 0;
            int fd = ready.fd >= 0
                         ? ready.take()
                         : openRegular(opened->path, O_WRONLY | O_APPEND, exists, mode, status);
            if (fd < 0) return status;
            opened->fd = fd;
            opened->newEntry = !exists;
            break;
        }
        case OpenMode::Random: {
            if (!exists && faults.writeProtected) return error::PermissionDenied;
            opened->recordLength = recordLength;
            int status = 0;
            int fd = ready.fd >= 0 ? ready.take()
                                   : openRegular(opened->path, O_RDWR, exists, mode, status);
            if (fd < 0 && status != error::PathFileAccess && exists &&
                (errno == EACCES || errno == EPERM || errno == EROFS)) {
                // A file we may only read (an installed file on the program drive) still
                // serves record reads; its writes fail as on a write-protected disk.
                fd = openRegular(opened->path, O_RDONLY, exists, mode, status);
                opened->readOnly = true;
            }
            if (fd < 0) return status;
            opened->fd = fd;
            opened->newEntry = !exists;
            break;
        }
    }
    channels_[index] = std::move(opened);
    return 0;
}

namespace {

// Writes through a channel under the drive's faults. A write that fails leaves nothing of
// itself in the file where that can be undone (a grown file is cut back).
int channelWrite(Drives::Channel& channel, std::string_view bytes, std::int64_t offset) {
    Drives::Drive* drive = channel.drive;
    // Once a write to an Output channel has failed, later ones return the same error, so text with
    // a gap in it cannot replace the old file.
    if (channel.failure != 0) return channel.failure;
    int status = 0;
    if (drive != nullptr && drive->faults.writeProtected) {
        status = error::PermissionDenied;
    } else if (channel.readOnly) {
        status = error::PermissionDenied;
    } else if (drive != nullptr && drive->faults.fullAfterBytes &&
               drive->written + static_cast<std::int64_t>(bytes.size()) >
                   *drive->faults.fullAfterBytes) {
        // The limit is inclusive and a write is refused whole: with a limit of 100 and 90 bytes
        // written, 10 more pass and 11 do not.
        status = error::DiskFull;
    } else {
        // The size is taken first so that a failed write which made the file longer can be cut
        // back. Bytes overwritten inside the old size are not restored.
        std::int64_t before = fileSize(channel.fd);
        beforeFileChange("write", channel.path);
        status = writeAll(channel.fd, bytes, offset);
        if (status != 0 && before >= 0 && fileSize(channel.fd) > before) {
            if (::ftruncate(channel.fd, before) != 0) {
                // Nothing more can be done; the status already reports the failure.
            }
        }
        // Only a complete write counts towards fullAfterBytes.
        if (status == 0 && drive != nullptr)
            drive->written += static_cast<std::int64_t>(bytes.size());
    }
    // Only Output keeps the error. On a Random or Append channel the next write is tried afresh.
    if (status != 0 && channel.mode == OpenMode::Output) channel.failure = status;
    return status;
}

}  // namespace

int Drives::close(int channel) {
    int index = channelIndex(channel);
    if (index < 0) return error::BadFileNumber;
    // Taking the channel out first frees its number whatever happens below. Closing a valid number
    // that is not open is a success.
    std::unique_ptr<Channel> closing = std::move(channels_[index]);
    if (!closing) return 0;

    if (closing->job) return closing->job->finish();

    int status = 0;
    if (closing->mode == OpenMode::Output) {
        // A failed write from earlier rules out the rename, so the old file stays as it was.
        status = closing->failure;
        if (status == 0 && closing->drive != nullptr && closing->drive->faults.writeProtected)
            status = error::PermissionDenied;
        // The new text is made durable before it takes the old file's place.
        beforeFileChange("sync", closing->path);
        if (status == 0 && ::fsync(closing->fd) != 0) status = lastError();
        // The descriptor is closed even after an error, but the first error is the one reported.
        if (::close(closing->fd) != 0 && status == 0) status = lastError();
        beforeFileChange("rename", closing->path);
        if (status == 0 && ::rename(closing->temporary.c_str(), closing->path.c_str()) != 0)
            status = lastError();
        if (status != 0) {
            ::unlink(closing->temporary.c_str());
            return status;
        }
        // The new text is already in place here; an error now means only that the rename may not
        // be durable yet.
        return syncDirectory(closing->path.parent_path());
    }
    // Append and Random files are closed without a sync, so a caller that needs their data on disk
    // must commit first. Input has no descriptor left to close.
    if (closing->fd >= 0 && ::close(closing->fd) != 0) status = lastError();
    return status;
}

// The results are dropped; a caller that must know whether an Output file was replaced has to
// close that channel itself.
void Drives::closeAll() {
    for (int channel = 1; channel <= kChannelCount; ++channel) close(channel);
}

bool Drives::isOpen(int channel) const {
    return openChannel(channel) != nullptr;
}

namespace {

// The record's byte offset, or -1 for a record number no file can hold.
std::int64_t recordOffset(std::int64_t recordNumber, std::int64_t recordLength) {
    if (recordNumber < 1) return -1;
    // Compares by division, because the product could overflow. The bound leaves room for one
    // whole record after the offset. Record 3 of length 128 starts at 2 * 128 = 256.
    if (recordNumber - 1 > std::numeric_limits<off_t>::max() / recordLength - 1) return -1;
    return (recordNumber - 1) * recordLength;
}

}  // namespace

// Reads into a buffer of its own, so `record` keeps its old content on failure, whereas
// readRecordInPlace empties it.
int Drives::readRecord(int channel, std::int64_t recordNumber, std::string& record, char padding) {
    std::string buffer;
    const int status = readRecordInPlace(channel, recordNumber, buffer, padding);
    if (status == 0) record = std::move(buffer);
    return status;
}

// Fills the caller's string directly, so a loop that passes the same string can reuse its memory.
int Drives::readRecordInPlace(int channel, std::int64_t recordNumber, std::string& record,
                              char padding) {
    const auto failed = [&record](int status) {
        record.clear();
        return status;
    };
    Channel* c = nullptr;
    if (int status = fileChannel(channel, OpenMode::Random, c)) return failed(status);
    std::int64_t offset = recordOffset(recordNumber, c->recordLength);
    if (offset < 0) return failed(error::BadRecordNumber);
    if (c->drive != nullptr && c->drive->faults.failReads) return failed(error::DeviceIo);

    record.resize(static_cast<std::size_t>(c->recordLength));
    std::size_t got = 0;
    while (got < record.size()) {
        // pread takes the offset itself and does not move the file position. It may return less
        // than asked, hence the loop.
        ssize_t done = ::pread(c->fd, record.data() + got, record.size() - got,
                               offset + static_cast<std::int64_t>(got));
        if (done < 0) {
            if (errno == EINTR) continue;
            return failed(lastError());
        }
        if (done == 0) break;  // beyond the end: the rest is padding
        got += static_cast<std::size_t>(done);
    }
    // With length 128 and a file of 200 bytes, record 2 gets 72 bytes from the file and 56 of
    // padding. A record wholly beyond the end is all padding and still a success, so use
    // recordCount to tell whether it exists.
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(got), record.end(), padding);
    return 0;
}

int Drives::writeRecord(int channel, std::int64_t recordNumber, std::string_view record) {
    Channel* c = nullptr;
    if (int status = fileChannel(channel, OpenMode::Random, c)) return status;
    std::int64_t offset = recordOffset(recordNumber, c->recordLength);
    if (offset < 0) return error::BadRecordNumber;

    // Longer text is cut and shorter text filled with blanks, so exactly one record is written and
    // its neighbours stay untouched. Writing beyond the end leaves a gap that reads as zero bytes.
    std::string bytes(record.substr(0, static_cast<std::size_t>(c->recordLength)));
    bytes.resize(static_cast<std::size_t>(c->recordLength), ' ');
    return channelWrite(*c, bytes, offset);
}

// Writes several records in one channelWrite, so the disk-full limit accepts or refuses them
// together.
int Drives::writeBlock(int channel, std::int64_t recordNumber, std::string_view records) {
    Channel* c = nullptr;
    if (int status = fileChannel(channel, OpenMode::Random, c)) return status;
    std::int64_t offset = recordOffset(recordNumber, c->recordLength);
    if (offset < 0) return error::BadRecordNumber;
    // Nothing is padded here, unlike in writeRecord: with length 128, 384 bytes are three records
    // and 300 bytes are refused.
    if (records.size() % static_cast<std::size_t>(c->recordLength) != 0)
        return error::IllegalFunctionCall;
    return channelWrite(*c, records, offset);
}

int Drives::recordCount(int channel, std::int64_t& count) {
    Channel* c = nullptr;
    if (int status = fileChannel(channel, OpenMode::Random, c)) return status;
    std::int64_t size = fileSize(c->fd);
    if (size < 0) return lastError();
    // Rounds up so that a partial last record counts: 200 bytes of length 128 give (200 + 127) /
    // 128 = 2, and an empty file gives 0.
    count = (size + c->recordLength - 1) / c->recordLength;
    return 0;
}

// Returns what the file holds, up to `count` records, without padding. The result can be shorter
// than asked, or empty when the start lies beyond the end.
int Drives::readBlock(int channel, std::int64_t recordNumber, std::int64_t count,
                      std::string& bytes) {
    Channel* c = nullptr;
    if (int status = fileChannel(channel, OpenMode::Random, c)) return status;
    std::int64_t offset = recordOffset(recordNumber, c->recordLength);
    if (offset < 0 || count < 0) return error::BadRecordNumber;
    if (c->drive != nullptr && c->drive->faults.failReads) return error::DeviceIo;
    const std::int64_t size = fileSize(c->fd);
    if (size < 0) return lastError();
    std::int64_t wanted = std::max<std::int64_t>(size - offset, 0);
    // Dividing avoids an overflow of count * recordLength for a huge count. With 200 bytes left
    // and length 128, a count of 1 gives 128 bytes, and a count of 2 gives all 200, the partial
    // record included.
    if (count <= wanted / c->recordLength) wanted = count * c->recordLength;
    std::string buffer(static_cast<std::size_t>(wanted), '\0');
    std::size_t got = 0;
    while (got < buffer.size()) {
        ssize_t done = ::pread(c->fd, buffer.data() + got, buffer.size() - got,
                               offset + static_cast<std::int64_t>(got));
        if (done < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (done == 0) break;  // the file was cut meanwhile
        got += static_cast<std::size_t>(done);
    }
    // The buffer is handed over only after the last read, so `bytes` is unchanged when the call
    // fails.
    buffer.resize(got);
    bytes = std::move(buffer);
    return 0;
}

int Drives::readItem(int channel, std::string& item) {
    Channel* c = nullptr;
    if (int status = fileChannel(channel, OpenMode::Input, c)) return status;
    // The text is in memory since the open, so this test is what lets a fault injected later still
    // fail the read.
    if (c->drive != nullptr && c->drive->faults.failReads) return error::DeviceIo;
    if (!readSequentialItem(c->text, c->position, item)) return error::InputPastEnd;
    return 0;
}

int Drives::readLine(int channel, std::string& line) {
    Channel* c = nullptr;
    if (int status = fileChannel(channel, OpenMode::Input, c)) return status;
    if (c->drive != nullptr && c->drive->faults.failReads) return error::DeviceIo;
    if (!readSequentialLine(c->text, c->position, line)) return error::InputPastEnd;
    return 0;
}

bool Drives::atEnd(int channel) {
    Channel* c = nullptr;
    // A channel that is not open for Input counts as at its end, so a loop that tests atEnd stops.
    if (fileChannel(channel, OpenMode::Input, c) != 0) return true;
    // Trailing blank lines hold no item: a read loop that tests atEnd stops before them.
    return onlyLineEnds(std::string_view(c->text).substr(std::min(c->position, c->text.size())));
}

int Drives::writeQuoted(int channel, std::string_view text) {
    // The false keeps print from adding a line end to what quotedLine returns.
    return print(channel, quotedLine(text), false);
}

int Drives::print(int channel, std::string_view text, bool newline) {
    Channel* c = openChannel(channel);
    if (c == nullptr) return error::BadFileNumber;
    // Only a line that takes its line end is copied: a report file is printed in large pieces.
    std::string line;
    if (newline) {
        line.reserve(text.size() + 2);
        line.append(text).append("\r\n");
        // `text` now points into `line`, which must therefore live until the write below is done.
        text = line;
    }
    // The printer comes before the mode and descriptor are used, because its channel has no file
    // behind it.
    if (c->job) return c->job->write(text);
    if (c->mode != OpenMode::Output && c->mode != OpenMode::Append) return error::BadFileMode;
    return channelWrite(*c, text, -1);
}

// Makes the data written so far durable and leaves the channel open. For Output this syncs the
// temporary file; the old file stays in place until close.
int Drives::commit(int channel) {
    Channel* c = openChannel(channel);
    if (c == nullptr) return error::BadFileNumber;
    if (c->job || c->mode == OpenMode::Input) return 0;
    if (c->failure != 0) return c->failure;
    beforeFileChange("sync", c->path);
    if (::fsync(c->fd) != 0) return lastError();
    if (c->newEntry) {
        if (int status = syncDirectory(c->path.parent_path())) return status;
        // Cleared only after the directory sync has succeeded, so a failed commit tries it again
        // next time.
        c->newEntry = false;
    }
    return 0;
}

namespace {

// Compares the files themselves, not their paths, so a link or another spelling is recognised. A
// path that cannot be examined gives false, as for an Output file that did not exist before.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code failure;
    return std::filesystem::equivalent(a, b, failure);
}

}  // namespace

int Drives::exists(char driveLetter, std::string_view name) {
    std::filesystem::path directory;
    Entry found;
    std::string bare;
    if (int status = locate(drive(driveLetter), name, directory, bare)) return status;
    if (int status = findEntry(directory, bare, found)) return status;
    return regularFile(found) ? 0 : error::FileNotFound;
}

int Drives::remove(char driveLetter, std::string_view name) {
    Drive* d = drive(driveLetter);
    std::filesystem::path directory;
    Entry found;
    std::string bare;
    if (int status = locate(d, name, directory, bare)) return status;
    if (d->faults.writeProtected)
        return directoryThere(directory) ? error::PermissionDenied : error::DiskNotReady;
    if (int status = findEntry(directory, bare, found)) return status;
    for (const auto& channel : channels_)
        if (channel && !channel->job && sameFile(channel->path, found.path))
            return error::FileAlreadyOpen;
    beforeFileChange("remove", found.path);
    if (::unlink(found.path.c_str()) != 0) return lastError();
    return syncDirectory(directory);
}

int Drives::locateMove(char letter, std::string_view from, std::string_view to,
                       std::filesystem::path& directory, std::filesystem::path& source,
                       std::string& bareTo) {
    if (!validName(from) || !validName(to)) return error::BadFileName;
    Drive* d = drive(letter);
    std::string bareFrom;
    if (int status = locate(d, from, directory, bareFrom)) return status;
    bareTo = std::string(trimName(to));
    if (d->faults.writeProtected)
        return directoryThere(directory) ? error::PermissionDenied : error::DiskNotReady;
    Entry found;
    if (int status = findEntry(directory, bareFrom, found)) return status;
    source = std::move(found.path);
    return 0;
}

int Drives::rename(char driveLetter, std::string_view from, std::string_view to) {
    std::filesystem::path directory, source, target;
    std::string bareTo;
    if (int status = locateMove(driveLetter, from, to, directory, source, bareTo)) return status;
    Entry existing;
    int found = findEntry(directory, bareTo, existing);
    if (found == 0 && existing.path != source) return error::FileAlreadyExists;
    if (found != 0 && found != error::FileNotFound) return found;
    for (const auto& channel : channels_)
        if (channel && !channel->job && sameFile(channel->path, source))
            return error::FileAlreadyOpen;
    target = directory / bareTo;
    if (target == source) return 0;
    beforeFileChange("rename", source);
    // The target was checked above; the kernel checks again so that nothing is overwritten.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST) {
            // Only a case-only rename on a case-insensitive file system gets here.
            if (!sameFile(source, target)) return error::FileAlreadyExists;
            if (::rename(source.c_str(), target.c_str()) != 0) return lastError();
        } else if (errno == EINVAL || errno == ENOSYS) {
            if (::rename(source.c_str(), target.c_str()) != 0) return lastError();
        } else {
            return lastError();
        }
    }
    return syncDirectory(directory);
}

int Drives::replace(char driveLetter, std::string_view from, std::string_view to) {
    std::filesystem::path directory, source, target;
    std::string bareTo;
    if (int status = locateMove(driveLetter, from, to, directory, source, bareTo)) return status;
    Entry existing;
    int found = findEntry(directory, bareTo, existing);
    if (found == error::FileNotFound) target = directory / bareTo;
    else if (found != 0) return found;
    else target = std::move(existing.path);
    for (const auto& channel : channels_)
        if (channel && !channel->job &&
            (sameFile(channel->path, source) || sameFile(channel->path, target)))
            return error::FileAlreadyOpen;
    if (target == source) return 0;
    // As for an Output file: a file its owner made read-only is not replaced.
    if (found == 0 && ::access(target.c_str(), W_OK) != 0) return lastError();
    beforeFileChange("rename", source);
    if (::rename(source.c_str(), target.c_str()) != 0) return lastError();
    return syncDirectory(directory);
}

int Drives::list(char driveLetter, std::vector<std::string>& names) {
    std::filesystem::path directory;
    if (int status = readyDirectory(drive(driveLetter), directory)) return status;
    if (!directoryThere(directory)) return error::DiskNotReady;
    std::error_code failure;
    std::filesystem::directory_iterator entries(directory, failure);
    if (failure) return error::fromErrno(failure.value());
    std::vector<std::string> found;
    for (auto end = std::filesystem::directory_iterator(); entries != end;
         entries.increment(failure)) {
        if (failure) return error::fromErrno(failure.value());
        std::string name = entries->path().filename().string();
        std::error_code typeFailure;
        if (name.empty() || name[0] == '.' || !entries->is_regular_file(typeFailure)) continue;
        found.push_back(name);
    }
    if (failure) return error::fromErrno(failure.value());
    std::sort(found.begin(), found.end(), lessName);
    names = std::move(found);
    return 0;
}

bool Drives::holdsNoneOf(char driveLetter, std::initializer_list<std::string_view> names) const {
    std::filesystem::path directory;
    if (readyDirectory(drive(driveLetter), directory) != 0) return false;
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr) return false;
    bool none = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            none = none && errno == 0;
            break;
        }
        const std::string_view spelled = entry->d_name;
        for (std::string_view name : names)
            if (sameName(spelled, trimName(name)) || isLeftoverTemporary(spelled, trimName(name)))
                none = false;
        if (!none) break;
    }
    ::closedir(listing);
    return none;
}

int Drives::linkOutside(char driveLetter, std::string_view name, std::filesystem::path& target) {
    std::filesystem::path directory;
    Entry entry;
    std::string bare;
    if (int status = locate(drive(driveLetter), name, directory, bare)) return status;
    if (int status = findEntry(directory, bare, entry)) return status;
    target.clear();
    return entry.link() && linkLeavesDirectory(directory, entry.path, target) ? 0
                                                                              : error::FileNotFound;
}

int Drives::resolve(char driveLetter, std::string_view name, std::filesystem::path& path) {
    std::filesystem::path directory;
    Entry found;
    std::string bare;
    if (int status = locate(drive(driveLetter), name, directory, bare)) return status;
    if (int status = findEntry(directory, bare, found)) return status;
    path = std::move(found.path);
    return 0;
}

}  // namespace homefin
