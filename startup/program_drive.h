#pragma once
// Laying the installed programs onto the program drive: a link to each program file beside
// the start-up program, the files the programs read from their program disk, and the marker
// files that tell which program disk is in the drive.

#include <filesystem>
#include <string>

namespace homefin {

// Where the suite's programs (*.PRG) and its shipped files lie.
struct InstalledSuite {
    std::filesystem::path programs;
    std::filesystem::path files;
};

// The suite beside a start-up program in `startupDirectory`: in a build tree the programs lie
// beside it and the files in "files"; installed, the start-up program is bin/homefin and the
// others lie in the suite's libexec and share directories (found relative to it, so that an
// installed tree may be moved as a whole).
InstalledSuite locateInstalledSuite(const std::filesystem::path& startupDirectory);

// Lays the suite onto the program drive. Returns "" or a plain sentence about what failed.
std::string installProgramDrive(const InstalledSuite& suite,
                                const std::filesystem::path& programDrive);

}  // namespace homefin
