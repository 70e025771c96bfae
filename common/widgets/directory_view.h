#pragma once
// "View Directory": the file names on the disk in a chosen drive, listed from row 6.

#include <string>
#include <vector>

#include "common/context/program_context.h"

namespace homefin {

// FINHUB lists in its own way: any key leaves, and the work area is blanked on leaving.
enum class DirectoryStyle { ModuleMenu, MainProgram };

void viewDirectory(ProgramContext& context, DirectoryStyle style = DirectoryStyle::ModuleMenu);

// The names in the wide form of a directory list, several to a line of at most 80 columns, in
// at most `maxLines` lines; when they do not all fit, the last line says how many are left out.
std::vector<std::string> wideDirectoryLines(const std::vector<std::string>& names, int maxLines);

// True when drive B is only a second name for drive A: it is not mapped and the block uses
// neither letter for it, so a list of it would ask for a disk swap on a one-drive machine.
bool isPhantomDrive(const ProgramContext& context, char drive);

}  // namespace homefin
