#pragma once
// The homefin command: without arguments it starts the suite; "check", "backups" and
// "restore NAME" look after the data drive from the shell.

#include <filesystem>
#include <string>
#include <vector>

namespace homefin {

int homefinCommand(const std::vector<std::string>& arguments,
                   const std::filesystem::path& installDirectory);

}  // namespace homefin
