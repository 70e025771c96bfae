#include "programs/holdrpt/asset_update.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/printing/printer_output.h"
#include "common/register/asset_files.h"
#include "common/register/register_files.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/account_file.h"
#include "formats/asset_record.h"
#include "formats/counters.h"
#include "formats/data_files.h"
#include "formats/dates.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"
#include "platform/leftover_temporaries.h"
#include "programs/holdrpt/update_journal.h"
#include "programs/holdrpt/update_rules.h"

namespace homefin::holdrpt {
namespace {

constexpr int kWorkChannel = 1;
constexpr int kFileChannel = 2;
constexpr int kAccountLines = 16;
constexpr int kBoxRow = 4;
constexpr int kBoxColumn = 11;
constexpr int kFirstLineRow = 7;
constexpr int kHighlightWidth = 60;
constexpr int kListTop = 5;
constexpr int kListBottom = 22;
constexpr int kBlockRecords = 255;
constexpr std::uint8_t kWhiteOnRed = attribute(7, 4);
const std::string kHeading = " ID     ACCOUNT NUMBER            DESCRIPTION       ";
const std::string kSelectMessage = "USE THE KEYS SHOWN BELOW TO SELECT THE ACCOUNTS TO BE INCLUDED";
const std::string kSelectHelp =
    "<Esc> MENU  " + help::kUpDownHint + " SELECT  <Enter> INCLUDE?  <F2> CONTINUE";
const std::string kPrinterQuestion =
    "DO YOU WANT NON-TRANSFERABLE INDEX CODES LISTED ON THE PRINTER?(Y/N)";
const std::string kCompleted = "ASSET AND LIABILITY UPDATE COMPLETED";

char dataLetter(const ProgramContext& context) {
    return disk::driveLetter(context, DriveIndex::Data);
}

std::string repeated(int count, char c) {
    return std::string(static_cast<std::size_t>(count), c);
}

// --- the account selection -------------------------------------------------------------

struct Selection {
    AccountLines lines;
    std::vector<std::string> texts;  // 51 characters each
};

Selection selectionFrom(const std::vector<std::string>& accounts) {
    Selection selection;
    for (int slot = 1; slot <= 15; ++slot) {
        std::string record = slot <= static_cast<int>(accounts.size())
                                 ? accounts[static_cast<std::size_t>(slot) - 1]
                                 : emptyAccountRecord();
        record.resize(kAccountRecordLength, ' ');
        const std::string id = record.substr(0, 2);
        const std::string description =
            slot <= 5 ? record.substr(22, 20) + repeated(5, ' ') : record.substr(22, 25);
        selection.lines.ids.push_back(id);
        selection.lines.included.push_back(id != "  ");
        selection.texts.push_back(id + "  " + record.substr(2, 20) + "  " + description);
    }
    selection.lines.ids.push_back("  ");
    selection.lines.included.push_back(true);
    selection.texts.push_back("    Cash Transactions" + repeated(30, ' '));
    return selection;
}

// GENERAL.INF of the transaction data disk; false when the user pressed Esc at the prompt.
bool readAccounts(ProgramContext& context, std::vector<std::string>& accounts) {
    const std::string prompt = "INSERT YOUR TRANSACTION DATA DISK IN DRIVE " +
                               std::string(1, dataLetter(context)) + " AND PRESS ANY KEY";
    for (;;) {
        context.state.quiet = 1;
        bool found = disk::exists(context, DriveIndex::Data, kAccountFile);
        context.state.errorFlag = 0;
        if (found && disk::open(context, kFileChannel, DriveIndex::Data, kAccountFile,
                                OpenMode::Random, static_cast<int>(kAccountRecordLength))) {
            accounts.clear();
            bool read = true;
            for (int slot = 1; read && slot <= 15; ++slot) {
                std::string record;
                read = disk::readRecord(context, kFileChannel, slot, record);
                accounts.push_back(record);
            }
            read = disk::close(context, kFileChannel) && read;
            context.state.quiet = 0;
            if (read) return true;
        }
        context.state.quiet = 0;
        context.state.errorFlag = 0;
        showMessage(context, prompt);
        showHelpLine(context, help::kMenu);
        if (leavesBack(getAnswerKey(context))) return false;
    }
}

void drawLine(ProgramContext& context, const Selection& selection, int line, bool current) {
    const int row = kFirstLineRow + line - 1;
    const std::string box(1, '\xB3');
    printAt(context,
            box + (selection.lines.included[line - 1] ? "  YES  " : "  NO   ") + box + " " +
                selection.texts[line - 1] + box,
            row, kBoxColumn, kNormal);
    if (current) fillAttribute(context, row, kBoxColumn + 1, kHighlightWidth, kWhiteOnRed);
}

void drawSelection(ProgramContext& context, const Selection& selection) {
    clearWorkArea(context);
    const std::uint8_t normal = kNormal;
    printAt(context, "\xDA" + repeated(7, '\xC4') + "\xC2" + repeated(52, '\xC4') + "\xBF", kBoxRow,
            kBoxColumn, normal);
    printAt(context, "\xB3INCLUDE\xB3" + kHeading + "\xB3", kBoxRow + 1, kBoxColumn, normal);
    printAt(context, "\xC3" + repeated(7, '\xC4') + "\xC5" + repeated(52, '\xC4') + "\xB4",
            kBoxRow + 2, kBoxColumn, normal);
    for (int line = 1; line <= kAccountLines; ++line) drawLine(context, selection, line, line == 1);
    printAt(context, "\xC0" + repeated(7, '\xC4') + "\xC1" + repeated(52, '\xC4') + "\xD9",
            kFirstLineRow + kAccountLines, kBoxColumn, normal);
}

// The selection box until F2 (true) or Esc (false).
bool chooseAccounts(ProgramContext& context, Selection& selection) {
    drawSelection(context, selection);
    showMessage(context, kSelectMessage);
    showHelpLine(context, kSelectHelp);
    int line = 1;
    for (;;) {
        const std::string key = getKey(context);
        if (leavesBack(key)) return false;
        if (key == key::F2) return true;
        int next = line;
        if (key == key::Down && line < kAccountLines) next = line + 1;
        if (key == key::Up && line > 1) next = line - 1;
        if (key == key::Enter && (line == kAccountLines || selection.lines.ids[line - 1] != "  ")) {
            selection.lines.included[line - 1] = !selection.lines.included[line - 1];
            drawLine(context, selection, line, true);
        }
        if (next != line) {
            drawLine(context, selection, line, false);
            line = next;
            drawLine(context, selection, line, true);
        }
    }
}

// --- the list of non-transferable splits ---------------------------------------------------

struct ListOutput {
    PrinterOutput* printer = nullptr;  // null: the screen alone
    int linesShown = 0;
    bool headingDone = false;
};

void listToScreen(ProgramContext& context, ListOutput& list, const std::string& line) {
    const int rows = kListBottom - kListTop + 1;
    if (list.linesShown < rows) {
        printAt(context, line, kListTop + list.linesShown, 1, kNormal);
        ++list.linesShown;
        return;
    }
    // Rows 6 to 21 take the rows below them; the new line goes to row 22 (the scroll service
    // counts rows and columns from 0).
    scrollWindow(context, 6, 1, kListTop, 0, kListBottom - 1, 79);
    printAt(context,
            line + repeated(80 - static_cast<int>(std::min<std::size_t>(line.size(), 80)), ' '),
            kListBottom, 1, kNormal);
}

void listLineOut(ProgramContext& context, ListOutput& list, const std::string& line) {
    // A printer line that fails is not sent again; the list goes on on the screen.
    if (list.printer && list.printer->isOpen()) list.printer->send(line);
    listToScreen(context, list, line);
}

void listSplit(ProgramContext& context, ListOutput& list, int number, std::string_view record,
               const ListedSplit& split) {
    if (!list.headingDone) {
        list.headingDone = true;
        for (const std::string& heading : listHeading()) listLineOut(context, list, heading);
    }
    listLineOut(context, list, listLine(number, record, split));
}

// --- one transaction data disk ----------------------------------------------------------------

// The disk's TRECORD.CNT and TRANSACT.DAT through the opening every writer of the register
// shares: a batch a kill left in the register's journal is finished first, and while it waits on
// a write-protected disk the user is told so. The number of records, or nothing when the user
// gave up with Esc.
std::optional<int> openTransactions(ProgramContext& context) {
    standBy(context);
    RecordCounters counters;
    const bool opened = openDataFiles(
        context,
        [&] {
            return checkTransactionDisk(context, kFileChannel, counters, RegisterUse::Write) &&
                   disk::open(context, kWorkChannel, DriveIndex::Data, kTransactionFile,
                              OpenMode::Random, static_cast<int>(kTransactionLength));
        },
        [&] { return registerOpeningPrompt(context, DataDiskKind::Transaction); });
    if (!opened) return std::nullopt;
    standBy(context);
    return trustedRecordCount(context, kWorkChannel, counters);
}

// What an update holds between the disks: the values, the runs whose amounts they carry, the
// names of the runs done before, and the journal names this run wrote.
struct UpdateRun {
    AssetValues values;
    std::set<std::string> doneBefore;
    std::vector<std::string> covered;  // the runs the write-back completes
    std::string name = newRunName();
    int disks = 0;
};

// Reads a journal text file of the data drive; "" when there is none.
std::string journalText(ProgramContext& context, const std::string& name) {
    for (;;) {
        std::string text;
        switch (readTextFile(context, kFileChannel, DriveIndex::Data, name, text)) {
            case TextFileRead::Read:
                return text;
            case TextFileRead::Missing:
                return "";
            case TextFileRead::Failed:
                diskRetryWait(context, DataDiskKind::Transaction);
                break;
        }
    }
}

void writeMark(ProgramContext& context, int number, std::string record) {
    record = fitTransaction(record);
    setRecordMark(record, kAppliedMark);
    while (!disk::writeRecord(context, kWorkChannel, number, record)) {
        diskRetryWait(context, DataDiskKind::Transaction);
        context.drives.close(kWorkChannel);
        disk::open(context, kWorkChannel, DriveIndex::Data, kTransactionFile, OpenMode::Random,
                   static_cast<int>(kTransactionLength));
    }
}

std::string readTransaction(ProgramContext& context, int number) {
    std::string record;
    while (!disk::readRecord(context, kWorkChannel, number, record)) {
        diskRetryWait(context, DataDiskKind::Transaction);
        context.drives.close(kWorkChannel);
        disk::open(context, kWorkChannel, DriveIndex::Data, kTransactionFile, OpenMode::Random,
                   static_cast<int>(kTransactionLength));
    }
    return fitTransaction(record);
}

// A pass of an earlier run that marked transactions of this disk but whose amounts never
// reached the asset/liability disk: its marks are written again and its amounts taken up.
// True when it took one up.
bool takeUpEarlierPass(ProgramContext& context, UpdateRun& run, PassJournal& carried) {
    const std::string text = journalText(context, kUpdatePassJournalFile);
    if (text.empty()) return false;
    const std::optional<PassJournal> journal = readPassJournal(text);
    if (!journal) return false;  // never whole: no mark was written after it
    if (run.doneBefore.count(journal->run)) {
        disk::remove(context, DriveIndex::Data, kUpdatePassJournalFile);  // its amounts are in
        context.state.errorFlag = 0;
        return false;
    }
    for (int number : journal->marks) {
        std::string record = readTransaction(context, number);
        if (recordMark(record) != kAppliedMark && !isBalanceForward(record))
            writeMark(context, number, record);
    }
    for (const auto& [index, cents] : journal->amounts) {
        const int target = run.values.recordFor(index);
        if (target == 0) continue;
        run.values.values[target - 1] += cents;
        run.values.changed[target - 1] = true;
    }
    run.covered.push_back(journal->run);
    carried.marks.insert(carried.marks.end(), journal->marks.begin(), journal->marks.end());
    carried.amounts.insert(carried.amounts.end(), journal->amounts.begin(), journal->amounts.end());
    return true;
}

// One pass over the disk in the drive. The marks wait until the pass is done: its journal goes
// to the disk first, then the marks, so a kill in between leaves a journal the next update takes
// up. False when the user gave up the disk at its opening (nothing of it was read).
bool passOverDisk(ProgramContext& context, UpdateRun& run, const AccountLines& lines,
                  ListOutput& list) {
    const std::optional<int> opened = openTransactions(context);
    if (!opened) return false;
    const int count = *opened;
    PassJournal journal;
    journal.run = run.name + "-" + std::to_string(++run.disks);
    if (takeUpEarlierPass(context, run, journal))
        while (!disk::commit(context, kWorkChannel))
            diskRetryWait(context, DataDiskKind::Transaction);

    const AccountLineTable table(lines);
    TransactionUpdate update;
    std::vector<std::pair<int, std::string>> marked;
    std::string block;
    for (int first = 1; first <= count; first += kBlockRecords) {
        const int records = std::min(kBlockRecords, count - first + 1);
        while (!disk::readBlock(context, kWorkChannel, first, records, block)) {
            diskRetryWait(context, DataDiskKind::Transaction);
            context.drives.close(kWorkChannel);
            disk::open(context, kWorkChannel, DriveIndex::Data, kTransactionFile, OpenMode::Random,
                       static_cast<int>(kTransactionLength));
        }
        block.resize(static_cast<std::size_t>(records) * kTransactionLength, ' ');
        for (int i = 0; i < records; ++i) {
            const int number = first + i;
            const std::string_view record = std::string_view(block).substr(
                static_cast<std::size_t>(i) * kTransactionLength, kTransactionLength);
            applyTransaction(number, record, table, run.values, update);
            for (const ListedSplit& split : update.listed)
                listSplit(context, list, number, record, split);
            if (!update.applied) continue;
            marked.emplace_back(number, std::string(record));
            journal.marks.push_back(number);
            for (const auto& [target, cents] : update.amounts)
                journal.amounts.emplace_back(run.values.indexes[target - 1], cents);
        }
    }
    if (!marked.empty()) {
        while (!disk::replaceFile(context, kFileChannel, DriveIndex::Data, kUpdatePassJournalFile,
                                  passJournalText(journal)))
            diskRetryWait(context, DataDiskKind::Transaction);
        for (const auto& [number, record] : marked) writeMark(context, number, record);
        while (!disk::commit(context, kWorkChannel))
            diskRetryWait(context, DataDiskKind::Transaction);
        run.covered.push_back(journal.run);
    }
    // When only an earlier pass was taken up, its journal stands under its own name.
    disk::close(context, kWorkChannel);
    context.state.errorFlag = 0;
    return true;
}

// --- the write-back ----------------------------------------------------------------------------

// Writes the values of a journal into the records, then names its runs as done, then removes
// the journal. Every step may be repeated: the values are whole values, not amounts.
bool applyWriteJournal(ProgramContext& context, const WriteJournal& journal) {
    if (!journal.values.empty()) {
        if (!disk::open(context, kWorkChannel, DriveIndex::Data, kAssetFile, OpenMode::Random,
                        static_cast<int>(kAssetRecordLength)))
            return false;
        bool written = true;
        for (const auto& [number, cents] : journal.values) {
            std::string record;
            written = written && disk::readRecord(context, kWorkChannel, number, record);
            if (!written) break;
            record = fitAssetRecord(record);
            setAssetField(record, kAssetModifiedDateField, journal.date);
            setAssetMoney(record, kAssetValueField, cents);
            written = disk::writeRecord(context, kWorkChannel, number, record);
        }
        written = written && disk::commit(context, kWorkChannel);
        if (!disk::close(context, kWorkChannel) || !written) return false;
    }
    if (!journal.runs.empty()) {
        std::string lines;
        for (const std::string& run : journal.runs) lines += run + "\r\n";
        if (!disk::open(context, kWorkChannel, DriveIndex::Data, kUpdateDoneRunsFile,
                        OpenMode::Append))
            return false;
        bool written =
            disk::print(context, kWorkChannel, lines, false) && disk::commit(context, kWorkChannel);
        if (!disk::close(context, kWorkChannel) || !written) return false;
    }
    return disk::remove(context, DriveIndex::Data, kUpdateWriteJournalFile);
}

std::set<std::string> readDoneRunsOf(ProgramContext& context) {
    for (;;) {
        std::string text;
        switch (readTextFile(context, kFileChannel, DriveIndex::Data, kUpdateDoneRunsFile, text)) {
            case TextFileRead::Read: {
                std::vector<std::string> runs = readDoneRuns(text);
                return {runs.begin(), runs.end()};
            }
            case TextFileRead::Missing:
                return {};
            case TextFileRead::Failed:
                diskRetryWait(context, DataDiskKind::AssetLiability);
                break;
        }
    }
}

// False when the asset/liability disk did not come back before the program was asked to end.
bool writeBack(ProgramContext& context, UpdateRun& run) {
    const std::string prompt = "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE " +
                               std::string(1, dataLetter(context)) + " AND PRESS THE ENTER KEY";
    for (;;) {
        context.state.quiet = 1;
        const bool there = disk::exists(context, DriveIndex::Data, kAssetFile);
        context.state.quiet = 0;
        context.state.errorFlag = 0;
        if (there) break;
        showMessage(context, prompt);
        // Without the disk the values cannot be written: a program asked to end leaves them
        // to the journal of the pass, which the next update takes up.
        std::string key;
        while ((key = getAnswerKey(context)) != key::Enter)
            if (key == key::Terminate) return false;
    }
    standBy(context);
    WriteJournal journal;
    journal.date = recordDate(context.state.displayDate);
    journal.runs = run.covered;
    for (std::size_t k = 0; k < run.values.values.size(); ++k)
        if (run.values.changed[k])
            journal.values.emplace_back(static_cast<int>(k) + 1, run.values.values[k]);
    if (!journal.values.empty() || !journal.runs.empty()) {
        while (!disk::replaceFile(context, kFileChannel, DriveIndex::Data, kUpdateWriteJournalFile,
                                  writeJournalText(journal)) ||
               !applyWriteJournal(context, journal))
            diskRetryWait(context, DataDiskKind::AssetLiability);
    }
    // Where the transaction disk is the same drive, its pass journal is done with now.
    context.state.quiet = 1;
    const std::string text = disk::exists(context, DriveIndex::Data, kUpdatePassJournalFile)
                                 ? journalText(context, kUpdatePassJournalFile)
                                 : "";
    if (auto pass = readPassJournal(text);
        pass && std::find(run.covered.begin(), run.covered.end(), pass->run) != run.covered.end())
        disk::remove(context, DriveIndex::Data, kUpdatePassJournalFile);
    context.state.quiet = 0;
    context.state.errorFlag = 0;
    return true;
}

}  // namespace

void finishInterruptedWriteBack(ProgramContext& context) {
    removeLeftoverTemporaries(context.drives, disk::driveLetter(context, DriveIndex::Data),
                              {kUpdatePassJournalFile, kUpdateWriteJournalFile});
    context.state.quiet = 1;
    const bool left = disk::exists(context, DriveIndex::Data, kUpdateWriteJournalFile);
    context.state.quiet = 0;
    context.state.errorFlag = 0;
    if (!left) return;
    for (;;) {
        std::string text;
        const TextFileRead read =
            readTextFile(context, kFileChannel, DriveIndex::Data, kUpdateWriteJournalFile, text);
        if (read == TextFileRead::Missing) return;
        if (read == TextFileRead::Read) {
            const std::optional<WriteJournal> journal = readWriteJournal(text);
            // A journal that is not whole was never acted on: nothing of it reached the records.
            if (!journal) {
                if (disk::remove(context, DriveIndex::Data, kUpdateWriteJournalFile)) return;
            } else if (applyWriteJournal(context, *journal)) {
                return;
            }
        }
        diskRetryWait(context, DataDiskKind::AssetLiability);
    }
}

void runAssetUpdate(ProgramContext& context, int assetCount) {
    standBy(context);
    std::vector<std::string> records;
    while (!readAssetRecords(context, kWorkChannel, 1, assetCount, records))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    UpdateRun run;
    run.values = AssetValues::fromRecords(records);
    run.doneBefore = readDoneRunsOf(context);

    std::vector<std::string> accounts;
    if (!readAccounts(context, accounts)) return;
    Selection selection = selectionFrom(accounts);
    if (!chooseAccounts(context, selection)) return;

    PrinterOutput printer(context);
    ListOutput list;
    for (bool first = true;; first = false) {
        if (!first) {
            if (!enterPressedAt(context, anotherTransactionDiskPrompt(dataLetter(context))))
                break;
        }
        if (first) {
            clearWorkArea(context);
            for (;;) {
                showMessage(context, kPrinterQuestion);
                showHelpLine(context, help::kMenu);
                std::string answer;
                while ((answer = getAnswerKey(context)) != "Y" && answer != "N" &&
                       !leavesBack(answer)) {
                }
                if (leavesBack(answer)) return;
                if (answer == "N") break;
                showMessage(context, kPrinterReadyMessage);
                if (getAnswerKey(context) != "Y") continue;
                standBy(context);
                if (!printer.open()) continue;
                list.printer = &printer;
                printer.send("   ");
                break;
            }
        } else if (list.printer && printer.isOpen()) {
            printer.send("   ");
        }
        // Given up at the first disk nothing was read: the update ends with nothing written.
        // Given up at a later one, the disks read before are written back.
        if (!passOverDisk(context, run, selection.lines, list)) {
            if (first) return;
            break;
        }
        showMessage(context, kAnotherTransactionFileQuestion);
        showHelpLine(context, "");
        std::string answer;
        while ((answer = getAnswerKey(context)) != "Y" && answer != "N" &&
               answer != key::Terminate) {
        }
        if (answer != "Y") break;
    }
    printer.close();
    if (!writeBack(context, run) || context.state.terminating) return;
    showMessage(context, kCompleted);
    showHelpLine(context, help::kMenu);
    while (!leavesBack(getAnswerKey(context))) {
    }
}

}  // namespace homefin::holdrpt
