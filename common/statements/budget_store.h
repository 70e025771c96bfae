#pragma once
// The budget file of a year on the data drive, as BU.PRG and BT.PRG read and write it: read
// whole and checked, written whole (a new file that takes the old one's place once durable).

#include <optional>
#include <string>

#include "common/context/program_context.h"
#include "formats/budget_file.h"

namespace homefin::statements {

// "INSERT BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY".
std::string budgetDiskPrompt(const ProgramContext& context);

enum class BudgetFileState { Read, Missing, Damaged };

struct LoadedBudget {
    BudgetFileState state = BudgetFileState::Missing;
    BudgetYear budget;    // the file's when Read
    std::string problem;  // what does not read, when Damaged
};

// BUDGETyy.DAT of `year` from the data drive. A disk error asks for the budget disk and reads
// again; nothing when the user gave up with Esc there.
std::optional<LoadedBudget> loadBudget(ProgramContext& context, int channel, int year);

// "BUDGET26.DAT CANNOT BE READ: <problem> - PRESS ANY KEY", cut to the message line.
std::string damagedBudgetMessage(int year, const std::string& problem);

// The file of the budget's year replaced whole by the budget. False after a trapped error (its
// box has been shown) or when an amount is too large for the file; the old file then stays.
bool storeBudget(ProgramContext& context, int channel, const BudgetYear& budget);

// The year of a typed text: two digits as the files read them (00-49 are 2000-2049), or four
// digits within the hundred years two digits name; 0 for any other text.
int budgetYearOf(const std::string& text);
// A year asked on the message line (`offered` shown first) until it is one; nothing after Esc.
std::optional<int> askBudgetYear(ProgramContext& context, const std::string& question,
                                 int offered);

// "NO BUDGET FOR 2027 - CREATE IT?(Y/N)".
std::string createBudgetQuestion(int year);

}  // namespace homefin::statements
