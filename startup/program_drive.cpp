#include "startup/program_drive.h"

#include <fcntl.h>
#include <unistd.h>

#include "formats/data_files.h"
#include "platform/data_disk.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// The name a shipped file has on the program disk, or "" for a file that is not laid there.
// The category list a new transaction disk gets goes under a name no data disk uses, so that
// the disk initialisation finds it on a program drive that is also the data drive.
std::string programDiskName(const std::string& name) {
    if (name == kFormDescriptionFile || name == kAssetTablesFile || name == kWorksheetTemplateFile)
        return name;
    if (name == kCategoryFile) return kNewCategoryList;
    return "";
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
        std::string name = programDiskName(entry.path().filename().string());
        if (name.empty()) continue;
        fs::path target = programDrive / name;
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
