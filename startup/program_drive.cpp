#include "startup/program_drive.h"

#include <fcntl.h>
#include <unistd.h>

namespace homefin {
namespace {

namespace fs = std::filesystem;

// The program-disk files the start-up program ships; other files in "files" are templates of
// the data disk.
bool isProgramDiskFile(const std::string& name) {
    return name == "REGFIND.DAT" || name == "holdrec.dat" || name == "DEFAULT.WKS";
}

}  // namespace

InstalledSuite locateInstalledSuite(const fs::path& startupDirectory) {
    std::error_code error;
    fs::path installedFiles = (startupDirectory / HOMEFIN_FILES_FROM_BIN).lexically_normal();
    if (fs::is_directory(installedFiles, error))
        return {(startupDirectory / HOMEFIN_PROGRAMS_FROM_BIN).lexically_normal(), installedFiles};
    return {startupDirectory, startupDirectory / "files"};
}

std::string installProgramDrive(const InstalledSuite& suite, const fs::path& programDrive) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(suite.programs, error)) {
        if (entry.path().extension() != ".PRG") continue;
        fs::path link = programDrive / entry.path().filename();
        std::error_code ignored;
        if (fs::is_symlink(link, ignored) && fs::read_symlink(link, ignored) == entry.path())
            continue;
        fs::remove(link, ignored);
        fs::create_symlink(entry.path(), link, error);
        if (error) return link.string() + ": " + error.message();
    }
    if (error) return suite.programs.string() + ": " + error.message();

    for (const auto& entry : fs::directory_iterator(suite.files, error)) {
        if (!isProgramDiskFile(entry.path().filename().string())) continue;
        fs::path target = programDrive / entry.path().filename();
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
        if (error) return target.string() + ": " + error.message();
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, error);
    }
    // The markers are only opened to see which program disk is in the drive.
    for (const char* marker : {"HF1.EXE", "xc.prg"}) {
        int fd = ::open((programDrive / marker).c_str(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0) return (programDrive / marker).string() + ": cannot be created";
        ::close(fd);
    }
    return "";
}

}  // namespace homefin
