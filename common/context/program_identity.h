#pragma once
// The programs of the suite, one row each in the program table: the twelve programs, the three
// FINHUB starts beside them and the start-up program, with what differs between them in the
// common routines: their folder, their program file, their kind, the menu they return to, their
// data-disk prompt, their text for the program disk, their field highlight on a monochrome
// display and what one of them does its own way. Everything that asks about a program reads its
// row.

#include <span>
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
    Budget,           // FINHUB's "Budgeting", the budget itself
    BudgetUpdate,     // FINHUB's "Budgeting", the update of the actual amounts
    Planner,          // FINHUB's FUNCTIONS, "Financial Planner"
    Startup,
};

enum class ProgramKind { MainMenu, ModuleMenu, Work, Startup };

// A prompt that names a drive: the text before the letter and the text after it.
struct DriveText {
    const char* before;
    const char* after;
};

// What a program does its own way in the common routines, beside the others.
enum ProgramTrait : unsigned {
    kNoTraits = 0,
    // Its prompt for a program disk is "INSERT PROGRAM DISK n INTO DRIVE x AND PRESS THE ENTER
    // KEY" (the others': "... IN DRIVE x AND PRESS ANY KEY TO CONTINUE").
    kProgramDiskPromptInto = 1u << 0,
    kNoErrorBoxWhenFull = 1u << 1,          // a full disk shows no error box
    kMonoAdapterSetsMonochrome = 1u << 2,   // a monochrome adapter sets the block's flag
    kPrintScreenAsksAgain = 1u << 3,        // a print screen that failed asks again
    kLowerCaseMemoFile = 1u << 4,           // the memo pad is "memo.dat"
};

struct ProgramRow {
    ProgramId id;
    const char* folder;    // programs/<folder>; the start-up program's is startup/
    const char* fileName;  // "REGADD.PRG"; the start-up program has none
    ProgramKind kind;
    ProgramId returnsTo;         // the menu program it hands back to
    DriveText dataDisk;          // its data-disk prompt
    DriveText transactionDisk;   // where it asks for either disk, the transaction disk's prompt
    DriveText programDiskTwo;    // when the return to its menu fails
    int monochromeHighlight;     // 112, or 7 where fields show no highlight
    unsigned traits;             // ProgramTrait flags
};

// Every program, in the order of ProgramId.
std::span<const ProgramRow> programTable();
const ProgramRow& programRow(ProgramId program);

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

// The question and the prompt of a program that reads several transaction disks in one run
// (HOLDRPT's update, BT.PRG's).
inline const std::string kAnotherTransactionFileQuestion =
    "DO YOU WANT TO LOAD ADDITIONAL DATA FROM ANOTHER TRANSACTION FILE?(Y/N)";
std::string anotherTransactionDiskPrompt(char drive);

// The work programs' prompt for program disk 2 when the return to their menu fails.
std::string programDiskReturnPrompt(ProgramId program, char drive);

// The field highlight on a monochrome display: 112, or 7 where fields show no highlight.
int monochromeHighlight(ProgramId program);

bool hasTrait(ProgramId program, ProgramTrait trait);

}  // namespace homefin
