#pragma once
// The twelve programs, the three FINHUB starts beside them (and the start-up program) and what
// differs between them in the common routines: their kind, their program file, their data-disk
// prompt, their texts for the program disk and their field highlight on a monochrome display.

#include <string>

namespace homefin {

enum class ProgramId {
    Finhub,
    Reghub,
    Holdhub,
    Regacct,
    Regadd,
    Regfind,
    Regbal,
    Regauto,
    Regprint,
    Regcat,
    Holdrec,
    Holdrpt,
    Init,             // the disk initialisation FINHUB starts
    IncomeStatement,  // FINHUB's PRINT, "Income Statement"
    BalanceSheet,     // FINHUB's PRINT, "Balance Sheet"
    Startup,
};

enum class ProgramKind { MainMenu, ModuleMenu, Work, Startup };

ProgramKind programKind(ProgramId program);
// "REGADD.PRG" and so on; the start-up program has none.
std::string programFileName(ProgramId program);
// The menu program a work program hands back to ("REGHUB.PRG" or "HOLDHUB.PRG").
std::string menuProgramOf(ProgramId program);

// A drive letter as prompt text; an empty drive field names no letter.
std::string driveText(char drive);

// Which data disk a prompt names, where a program asks for either.
enum class DataDiskKind { Own, Transaction, AssetLiability };

// The data-disk prompt: the program's text, the drive letter and the ending.
std::string dataDiskPrompt(ProgramId program, char drive, DataDiskKind kind = DataDiskKind::Own);

// The work programs' prompt for program disk 2 when the return to their menu fails.
std::string programDiskReturnPrompt(ProgramId program, char drive);

// The field highlight on a monochrome display: 112, or 7 where fields show no highlight.
int monochromeHighlight(ProgramId program);

}  // namespace homefin
