#pragma once
// The homefin command: without arguments it starts the suite; "check", "backups" and
// "restore NAME" look after the data drive from the shell, "import FILE" adds a statement,
// "export FORMAT" gives the books out;
// --version and --help (also after a command) answer as a Debian user expects.

#include <filesystem>
#include <string>
#include <vector>

namespace homefin {

int homefinCommand(const std::vector<std::string>& arguments,
                   const std::filesystem::path& installDirectory);

// What `homefin --help` prints: every command with its summary.
std::string homefinUsage();

}  // namespace homefin
