/*
 * Loads, checks and stores the budget file of one year, and asks for the year on the message line.
 * loadBudget separates three outcomes, a file read, a missing file and a damaged one, from a disk
 * error, which it handles itself by prompting and trying again. storeBudget tests the amounts
 * before it touches the disk and then replaces the file whole. askBudgetYear repeats its question
 * until budgetYearOf accepts the text or the user leaves.
 */
#include "common/statements/budget_store.h"

#include "common/disk/disk_access.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/tones.h"
#include "common/widgets/field_editor.h"
#include "formats/dates.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"
#include "platform/leftover_temporaries.h"

namespace homefin::statements {
namespace {

constexpr std::size_t kMessageWidth = 76;

// The file's bytes: Read, Missing, or a trapped error (false).
bool readBudgetBytes(ProgramContext& context, int channel, const std::string& name,
                     bool& missing, std::string& bytes) {
    // quiet is raised for the existence test alone, since a missing file is an ordinary answer
    // here; errors from the later calls are trapped with quiet off.
    context.state.quiet = 1;
    const bool found = disk::exists(context, DriveIndex::Data, name);
    context.state.quiet = 0;
    // Not found counts as missing only with the error number FileNotFound. Any other number is a
    // disk error and returns false, so that an unreadable disk is not taken for a year without a
    // budget.
    missing = !found && context.state.errorNumber == error::FileNotFound;
    if (missing) {
        context.state.errorFlag = 0;
        return true;
    }
    if (!found) return false;
    // With a record length of 1 the record count is the file's length in bytes, and one block read
    // from record 1 fetches it all.
    if (!disk::open(context, channel, DriveIndex::Data, name, OpenMode::Random, 1)) return false;
    std::int64_t count = 0;
    bool read = disk::recordCount(context, channel, count);
    // A file far beyond the budget's size is not read in; its size alone refuses it.
    if (read && count > static_cast<std::int64_t>(kBudgetFileLength)) {
        bytes.assign(kBudgetFileLength + 1, ' ');
    } else if (read) {
        bytes.clear();
        // An empty file skips the read and passes on as empty bytes, leaving the verdict to
        // readBudgetFile.
        read = count == 0 || disk::readBlock(context, channel, 1, count, bytes);
    }
    // Reached after a failed count or read as well, so the channel is not left open for the next
    // try.
    disk::close(context, channel);
    return read;
}

}  // namespace

std::string budgetDiskPrompt(const ProgramContext& context) {
    return dataDiskPrompt(ProgramId::Budget, disk::driveLetter(context, DriveIndex::Data));
}

std::optional<LoadedBudget> loadBudget(ProgramContext& context, int channel, int year) {
    const std::string name = budgetFileName(year);
    for (;;) {
        bool missing = false;
        std::string bytes;
        if (readBudgetBytes(context, channel, name, missing, bytes)) {
            LoadedBudget loaded;
            if (missing) {
                loaded.state = BudgetFileState::Missing;
                // The new budget exists only in memory; nothing is written to the disk until
                // storeBudget is called.
                loaded.budget = newBudgetYear(year);
                return loaded;
            }
            BudgetRead read = readBudgetFile(bytes, year);
            if (read.budget) {
                loaded.state = BudgetFileState::Read;
                loaded.budget = std::move(*read.budget);
            } else {
                // A damaged file is a result, not a reason to retry. The budget member then keeps
                // its default contents, so check state before using it.
                loaded.state = BudgetFileState::Damaged;
                loaded.problem = read.problem;
            }
            return loaded;
        }
        // The flag is cleared so that the next attempt does not start with the old error. Any key
        // except Esc or the terminate key tries again.
        context.state.errorFlag = 0;
        showHelpLine(context, help::kMenu);
        showMessage(context, budgetDiskPrompt(context));
        if (leavesBack(getAnswerKey(context))) return std::nullopt;
    }
}

std::string damagedBudgetMessage(int year, const std::string& problem) {
    std::string message = budgetFileName(year) + " CANNOT BE READ: " + problem;
    const std::string ending = " - PRESS ANY KEY";
    // The cut falls on the problem text, so the ending always shows. The ending takes 16 of the 76
    // characters and the words before the problem 29 for "BUDGET26.DAT", which leaves 31 for the
    // problem.
    if (message.size() + ending.size() > kMessageWidth)
        message.resize(kMessageWidth - ending.size());
    return message + ending;
}

bool storeBudget(ProgramContext& context, int channel, const BudgetYear& budget) {
    if (!budgetAmountsFit(budget)) return false;
    const std::string name = budgetFileName(budget.year);
    // What a kill left of an earlier write of this file (the session lock keeps other
    // sessions off the drive).
    removeLeftoverTemporaries(context.drives, disk::driveLetter(context, DriveIndex::Data),
                              {name});
    return disk::replaceFile(context, channel, DriveIndex::Data, name, budgetFileText(budget));
}

// Returns 0 for "no year", which askBudgetYear relies on. Blanks around the digits are ignored,
// but a blank between them refuses the text.
int budgetYearOf(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const std::size_t last = text.find_last_not_of(' ');
    const std::string digits = text.substr(first, last - first + 1);
    // The limit of four digits also keeps std::stoi within range.
    if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int value = std::stoi(digits);
    if (digits.size() <= 2) return calendarYear(value);
    // The four digits must be what their last two would mean: "2026" gives 26, then 2026, and is
    // accepted; "1949" gives 49, then 2049, and is refused. Three digits match neither test and
    // give 0.
    if (digits.size() == 4 && calendarYear(value % 100) == value) return value;
    return 0;
}

std::optional<int> askBudgetYear(ProgramContext& context, const std::string& question,
                                 int offered) {
    std::string text = std::to_string(offered);
    for (;;) {
        showHelpLine(context, help::kMenu);
        const LineAnswer answer = askLine(context, question, 4, text, FieldType::Digits);
        if (leavesBack(answer.key)) return std::nullopt;
        // The typed text is offered again after a refusal, so the user can correct it instead of
        // starting over.
        text = answer.text;
        if (const int year = budgetYearOf(text); year != 0) return year;
        errorTone(context);
    }
}

std::string createBudgetQuestion(int year) {
    return "NO BUDGET FOR " + std::to_string(year) + " - CREATE IT?(Y/N)";
}

}  // namespace homefin::statements
