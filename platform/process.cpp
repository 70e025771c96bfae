/*
 * Finds a startable program on a drive and puts it in place of the running one. probeProgram turns
 * a drive and name into a checked path, which replaceProcess can then execute with an environment
 * rebuilt from the current one and the given variables.
 */
#include "platform/process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/drives.h"
#include "platform/error_numbers.h"

extern char** environ;

namespace homefin {

// `path` is assigned only after the checks have passed, so a failure leaves the caller's value as
// it was.
int probeProgram(Drives& drives, char drive, const std::string& name, std::filesystem::path& path) {
    std::filesystem::path found;
    if (int status = drives.resolve(drive, name, found)) return status;
    struct stat info {};
    if (::stat(found.c_str(), &info) != 0) return error::fromErrno(errno);
    if (!S_ISREG(info.st_mode)) return error::PermissionDenied;
    if (::access(found.c_str(), X_OK) != 0) return error::PermissionDenied;
    path = found;
    return 0;
}

namespace {

// The "=" test keeps a longer name from matching: for HOMEFIN_BLOCK, the entry "HOMEFIN_BLOCK2=x"
// has "2" at index 13. strncmp stops at the end of a shorter entry, so that index is read only
// after the full name has matched.
bool namesVariable(const char* entry, const std::string& name) {
    return std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=';
}

}  // namespace

int replaceProcess(const std::filesystem::path& program,
                   const std::vector<std::pair<std::string, std::string>>& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        bool replaced = false;
        for (const auto& variable : variables)
            if (namesVariable(*entry, variable.first)) replaced = true;
        if (!replaced) environment.emplace_back(*entry);
    }
    // The inherited entries of these names are already dropped, so skipping an empty value here is
    // what removes the variable.
    for (const auto& [name, value] : variables)
        if (!value.empty() && !name.empty() && name.find('=') == std::string::npos)
            environment.push_back(name + "=" + value);

    // The pointers refer into the strings of `environment`, so it must be complete first: a later
    // push_back could move them.
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string file = program.string();
    std::vector<char*> argv{file.data(), nullptr};

    // Whatever is still buffered belongs to this program, not to the next.
    std::fflush(nullptr);
    ::execve(file.c_str(), argv.data(), envp.data());
    return error::fromErrno(errno);
}

}  // namespace homefin
