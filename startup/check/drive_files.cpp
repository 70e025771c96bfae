/*
 * Lists a directory once, on construction, and reads its files on demand. The list and the store
 * of finished reads share the upper-cased name as key, so any spelling leads to the same result,
 * and a file created later is not seen.
 */
#include "startup/check/drive_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace homefin {
namespace {

std::string upperCase(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

DriveFiles::DriveFiles(std::filesystem::path directory) : directory_(std::move(directory)) {
    std::error_code error;
    // With an error code, a directory that cannot be opened leaves the loop empty instead of
    // throwing. Of two names differing only in case, emplace keeps the first met.
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error))
        namesByUpperCase_.emplace(upperCase(entry.path().filename().string()),
                                  entry.path().filename().string());
    listed_ = !error;
}

std::vector<std::string> DriveFiles::names() const {
    std::vector<std::string> all;
    for (const auto& [upper, name] : namesByUpperCase_) all.push_back(name);
    return all;
}

const FileRead& DriveFiles::file(const std::string& name) const {
    std::string key = upperCase(name);
    if (auto known = read_.find(key); known != read_.end()) return known->second;
    // The new entry starts as Missing, so absence is remembered too. Map references survive later
    // insertions, so callers may hold several at once.
    FileRead& result = read_[key];
    auto found = namesByUpperCase_.find(key);
    if (found == namesByUpperCase_.end()) return result;
    int fd = ::open((directory_ / found->second).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.state = FileRead::State::Unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    // The size is known beforehand: the register grows into its place once, not by doubling.
    if (struct stat status; ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        result.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Bytes read before the failure stay in the result, so callers must look at the state
        // first.
        if (got < 0) {
            result.state = FileRead::State::Unreadable;
            result.error = std::strerror(errno);
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    result.state = FileRead::State::Read;
    return result;
}

}  // namespace homefin
