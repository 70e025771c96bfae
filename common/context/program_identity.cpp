/*
 * Answers questions about a program from one constant table with a row per ProgramId. A lookup
 * turns the id into an array index, so the order of the rows is a rule, and the compiler checks
 * it. The accessors read a single field of the row, and the prompt builders also put a drive
 * letter between the two halves of a text. Nothing here changes at run time, so the functions
 * share no mutable state and can be called in any order.
 */
#include "common/context/program_identity.h"

#include <array>

namespace homefin {
namespace {

// Begins with a blank because the drive letter is joined directly in front of it, just as the
// first halves end with a blank.
constexpr const char* kEnter = " AND PRESS THE ENTER KEY";

// The data-disk prompts.
constexpr DriveText kTransaction{"INSERT TRANSACTION DATA DISK INTO DRIVE ", kEnter};
constexpr DriveText kYourTransaction{"INSERT YOUR TRANSACTION DATA DISK IN DRIVE ", kEnter};
// The only prompt here that accepts any key; the other rows' texts end in kEnter.
constexpr DriveText kHubTransaction{"INSERT YOUR TRANSACTION DATA DISK INTO DRIVE ",
                                    " AND PRESS ANY KEY TO CONTINUE"};  // REGHUB's
constexpr DriveText kYourAsset{"INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE ", kEnter};
constexpr DriveText kBudget{"INSERT BUDGET DATA DISK IN DRIVE ", kEnter};
constexpr DriveText kPlanner{"INSERT ANY FINANCIAL PLANNER DATA DISK IN DRIVE ", kEnter};

// The prompts for program disk 2.
constexpr DriveText kTwoIn{"INSERT PROGRAM DISK 2 IN DRIVE ", kEnter};
constexpr DriveText kTwoInto{"INSERT PROGRAM DISK 2 INTO DRIVE ", kEnter};
constexpr DriveText kYourTwo{"INSERT YOUR PROGRAM DISK 2 INTO DRIVE ", kEnter};

using enum ProgramId;
// Short names for the kind column. A second using enum for ProgramKind would clash, since both
// enumerations have a Startup.
constexpr ProgramKind kMain = ProgramKind::MainMenu;
constexpr ProgramKind kModule = ProgramKind::ModuleMenu;
constexpr ProgramKind kWork = ProgramKind::Work;
constexpr ProgramKind kStartup = ProgramKind::Startup;

// clang-format off
constexpr std::array kPrograms{
//             id               folder      file            kind     returns  data disk (own)
//                 data disk (transaction)  program disk 2  monochrome highlight, traits
    ProgramRow{Finhub,          "finhub",   "FINHUB.PRG",   kMain,   Finhub,  kPlanner,
                   kPlanner,                kYourTwo,       112, kPrintScreenAsksAgain |
                                                                 kLowerCaseMemoFile},
    ProgramRow{Reghub,          "reghub",   "REGHUB.PRG",   kModule, Finhub,  kHubTransaction,
                   kHubTransaction,         kYourTwo,       112, kMonoAdapterSetsMonochrome},
    ProgramRow{Holdhub,         "holdhub",  "HOLDHUB.PRG",  kModule, Finhub,  kYourAsset,
                   kYourTransaction,        kYourTwo,       112, kProgramDiskPromptInto |
                                                                 kNoErrorBoxWhenFull},
    ProgramRow{Regacct,         "regacct",  "REGACCT.PRG",  kWork,   Reghub,  kYourTransaction,
                   kYourTransaction,        kTwoIn,         112, kNoTraits},
    ProgramRow{Regadd,          "regadd",   "REGADD.PRG",   kWork,   Reghub,  kTransaction,
                   kTransaction,            kYourTwo,       7,   kNoTraits},
    ProgramRow{Regfind,         "regfind",  "REGFIND.PRG",  kWork,   Reghub,  kTransaction,
                   kTransaction,            kYourTwo,       7,   kNoTraits},
    ProgramRow{Regbal,          "regbal",   "REGBAL.PRG",   kWork,   Reghub,  kTransaction,
                   kTransaction,            kYourTwo,       112, kNoTraits},
    ProgramRow{Regauto,         "regauto",  "REGAUTO.PRG",  kWork,   Reghub,  kTransaction,
                   kTransaction,            kYourTwo,       7,   kNoTraits},
    ProgramRow{Regprint,        "regprint", "REGPRINT.PRG", kWork,   Reghub,  kYourTransaction,
                   kYourTransaction,        kTwoIn,         112, kNoTraits},
    ProgramRow{Regcat,          "regcat",   "REGCAT.PRG",   kWork,   Reghub,  kTransaction,
                   kTransaction,            kYourTwo,       112, kNoTraits},
    ProgramRow{Holdrec,         "holdrec",  "HOLDREC.PRG",  kWork,   Holdhub, kYourAsset,
                   kYourTransaction,        kTwoInto,       7,   kNoTraits},
    ProgramRow{Holdrpt,         "holdrpt",  "HOLDRPT.PRG",  kWork,   Holdhub, kYourAsset,
                   kYourTransaction,        kTwoIn,         112, kNoTraits},
    ProgramRow{Init,            "init",     "INIT.PRG",     kWork,   Finhub,  kTransaction,
                   kTransaction,            kYourTwo,       112, kNoTraits},
    ProgramRow{IncomeStatement, "incst",    "IN.PRG",       kWork,   Finhub,  kTransaction,
                   kTransaction,            kYourTwo,       112, kNoTraits},
    ProgramRow{BalanceSheet,    "balsht",   "BA.PRG",       kWork,   Finhub,  kTransaction,
                   kTransaction,            kYourTwo,       112, kNoTraits},
    ProgramRow{Budget,          "budget",   "BU.PRG",       kWork,   Finhub,  kBudget,
                   kTransaction,            kYourTwo,       112, kNoTraits},
    ProgramRow{BudgetUpdate,    "budgetupdate", "BT.PRG",   kWork,   Finhub,  kTransaction,
                   kTransaction,            kYourTwo,       112, kNoTraits},
    ProgramRow{Planner,         "planner",  "FP.PRG",       kWork,   Finhub,  kPlanner,
                   kTransaction,            kYourTwo,       112, kNoTraits},
    ProgramRow{Startup,         "",         "",             kStartup, Finhub, kTransaction,
                   kTransaction,            kYourTwo,       112, kNoTraits},
};
// clang-format on

constexpr bool inTheOrderOfTheIds() {
    // Compares each row's id with its position, so a row that is swapped, repeated or left out in
    // the middle stops the build. Without Regadd, for example, Regfind would stand at place 4
    // while its id is 5.
    for (std::size_t i = 0; i < kPrograms.size(); ++i)
        if (static_cast<std::size_t>(kPrograms[i].id) != i) return false;
    return true;
}
static_assert(inTheOrderOfTheIds(), "a program's row stands at the place of its ProgramId");
// The order check alone would accept a table that ends too early, because it visits only the rows
// present. Startup must stay the last ProgramId for this count to hold.
static_assert(kPrograms.size() == static_cast<std::size_t>(ProgramId::Startup) + 1,
              "every program has a row");

// driveText gives a std::string, which is what lets the two plain character pointers be joined
// with +. For drive 'B', kTwoIn becomes "INSERT PROGRAM DISK 2 IN DRIVE B AND PRESS THE ENTER
// KEY".
std::string withDrive(const DriveText& text, char drive) {
    return text.before + driveText(drive) + text.after;
}

}  // namespace

// A view of the constant table, not a copy; it stays valid for the whole run.
std::span<const ProgramRow> programTable() {
    return kPrograms;
}

// The id is used as the index without a range check, so it must be one of the enumerators, not a
// number cast from outside. The reference stays valid for the whole run.
const ProgramRow& programRow(ProgramId program) {
    return kPrograms[static_cast<std::size_t>(program)];
}

ProgramKind programKind(ProgramId program) {
    return programRow(program).kind;
}

std::string programFileName(ProgramId program) {
    return programRow(program).fileName;
}

// Takes two lookups: the program's row names a menu, and that menu's row holds the file name.
// Regadd leads to Reghub and so to "REGHUB.PRG"; Finhub names itself.
std::string menuProgramOf(ProgramId program) {
    return programFileName(programRow(program).returnsTo);
}

// HandoverBlock reports an empty drive field as '\0'. Turning that into an empty string keeps a
// zero character out of the prompt.
std::string driveText(char drive) {
    return drive == '\0' ? std::string() : std::string(1, drive);
}

std::string anotherTransactionDiskPrompt(char drive) {
    return "INSERT ANOTHER TRANSACTION DATA DISK IN DRIVE " + driveText(drive) +
           " AND PRESS THE ENTER KEY";
}

// Only Transaction selects the second text; Own and AssetLiability both give the row's own prompt.
// For Holdrec that is the asset/liability disk, with Transaction giving the transaction disk
// instead.
std::string dataDiskPrompt(ProgramId program, char drive, DataDiskKind kind) {
    const ProgramRow& row = programRow(program);
    return withDrive(kind == DataDiskKind::Transaction ? row.transactionDisk : row.dataDisk, drive);
}

std::string programDiskReturnPrompt(ProgramId program, char drive) {
    return withDrive(programRow(program).programDiskTwo, drive);
}

// Read as background x 16 + foreground, 112 is black on white (7 x 16 + 0) and 7 is plain white on
// black.
int monochromeHighlight(ProgramId program) {
    return programRow(program).monochromeHighlight;
}

// Traits are single bits, so a row can combine several. Finhub holds 8 + 16 = 24: testing
// kLowerCaseMemoFile (16) leaves 16, which is true, and testing kNoErrorBoxWhenFull (2) leaves 0.
// Asking for kNoTraits is false for every program.
bool hasTrait(ProgramId program, ProgramTrait trait) {
    return (programRow(program).traits & trait) != 0;
}

}  // namespace homefin
