#pragma once
// The questions of the report writer's dialogue: one-key answers, file names, and the disk
// prompts around the disks the user swaps.

#include <optional>
#include <string>

#include "common/context/program_context.h"
#include "reportwriter/report_host.h"

namespace homefin::report {

// Shows the question with its help line and waits for one of `answers` (upper-cased) or Esc;
// other keys are ignored. Returns the letter, or "" for Esc.
std::string askLetter(ProgramContext& context, const std::string& question,
                      const std::string& answers, const std::string& helpText);

// Shows a message that ends in "PRESS ANY KEY ..." and waits for a key; true unless it was Esc.
bool showAndWait(ProgramContext& context, const std::string& message);

// A file name of 1 to 8 characters that a DOS disk allowed (letters, digits and
// !#$%&'()-@^_`{}~): no path, no drive, no extension. Trailing blanks are not part of it.
bool validBareName(const std::string& name);

// Asks for a file name as an 8-character answer: an all-blank answer asks again, a name that is
// not a bare file name beeps and asks again. nullopt for Esc.
std::optional<std::string> askFileName(ProgramContext& context, const std::string& question);

// "THIS FILE ALREADY EXISTS. DO YOU WANT TO OVERWRITE IT?(Y/N)": true for Y only.
bool askOverwrite(ProgramContext& context);

// Until the host's data file is on the data drive: its insert prompt and a key.
void askDataDiskBack(ProgramContext& context, const HostSettings& host);

// Until the program file is on the program drive again: the program disk prompt and a key.
void askProgramDiskBack(ProgramContext& context);

// The same text as the host's disk prompts: "INSERT YOUR " + disk + " DATA DISK IN DRIVE " + d.
std::string insertDiskText(const std::string& diskName, char drive);

}  // namespace homefin::report
