#include "startup/fresh_data_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace homefin {
namespace {

std::string memoPage() {
    std::string text;
    for (int line = 0; line < 11; ++line) text += "\"" + std::string(42, ' ') + "\"\r\n";
    return text;
}

// Writes a new file; never replaces one. Returns "" or the problem.
std::string createFile(const std::filesystem::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return path.string() + ": " + std::strerror(errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string problem = path.string() + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(path.c_str());
            return problem;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) return path.string() + ": " + std::strerror(errno);
    return "";
}

}  // namespace

const std::vector<std::string>& freshDataDiskFiles() {
    static const std::vector<std::string> names = {
        "GENERAL.INF",  "TRECORD.CNT", "TRANSACT.DAT", "MEMO.DAT",    "TRCAT.DAT",
        "ASSTLIAB.DAT", "ARECORD.CNT", "ALSSEARC.DAT", "ALGENRL.INF",
    };
    return names;
}

std::string createFreshDataDisk(const std::filesystem::path& directory,
                                const std::filesystem::path& categoryTemplate) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        std::string name = entry.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& dataFile : freshDataDiskFiles())
            if (name == dataFile) return "";  // a data disk already: leave it alone
    }
    if (error) return directory.string() + ": " + error.message();

    std::ifstream in(categoryTemplate, std::ios::binary);
    if (!in) return "the category list " + categoryTemplate.string() + " is missing";
    std::string categories{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const std::pair<const char*, std::string> files[] = {
        {"GENERAL.INF", std::string(15 * 146, ' ')},
        {"TRECORD.CNT", std::string(6, '\0')},
        {"TRANSACT.DAT", ""},
        {"MEMO.DAT", memoPage()},
        {"TRCAT.DAT", categories},
        {"ASSTLIAB.DAT", ""},
        {"ARECORD.CNT", std::string(6, '\0')},
        {"ALSSEARC.DAT", ""},
        {"ALGENRL.INF", std::string(160 * 40, ' ')},
    };
    for (const auto& [name, bytes] : files) {
        std::string problem = createFile(directory / name, bytes);
        if (!problem.empty()) return problem;
    }
    return "";
}

}  // namespace homefin
