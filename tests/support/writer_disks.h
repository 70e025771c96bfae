#pragma once
// The writers of the data drive as the way-out tests run them: the disk each starts on, the
// keys of a session that stores changes, and the check of what a disk holds afterwards. The
// programs run as their real executables, with a key script in memory (no terminal) or in a
// terminal; the kill -9 matrix and the window-close matrix share them.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "formats/account_file.h"
#include "formats/asset_record.h"
#include "formats/code_lists.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "platform/process.h"
#include "tests/support/asset_test_disk.h"
#include "tests/support/budget_test_disk.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"

namespace homefin::testing {

// The hand-over block of a program started from entry `item` of menu `menu`.
inline std::string blockOfItem(const TerminalHome& home, int item, int menu = 1) {
    Settings settings = defaultSettings(home.path());
    settings.date = "07-04-26";
    HandoverBlock block = defaultBlock(settings);
    block.handoverMenu = static_cast<std::int16_t>(menu);
    block.handoverItem = static_cast<std::int16_t>(item);
    return serializeBlock(block);
}

// Runs a program with a key script and no terminal, started from entry `item` of menu `menu`
// when `item` is set; its exit status (128 + n after signal n).
inline int runHeadless(const TerminalHome& home, const std::string& program, const std::string& keys,
                long killAt, const std::filesystem::path& changeLog, int item = 0,
                int menu = 1) {
    const std::string block = item > 0 ? blockOfItem(home, item, menu) : "";
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOMEFIN_HOME", home.path().c_str(), 1);
        setenv("HOMEFIN_DATE", "07-04-26", 1);
        setenv("HOMEFIN_HEADLESS_KEYS", ("keys:" + keys).c_str(), 1);
        if (!block.empty()) setenv(kBlockVariable, block.c_str(), 1);
        if (killAt > 0) setenv("HOMEFIN_TEST_KILL_AT", std::to_string(killAt).c_str(), 1);
        if (!changeLog.empty()) setenv("HOMEFIN_TEST_CHANGE_LOG", changeLog.c_str(), 1);
        const std::string path = (home.drive('A') / program).string();
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// A menu program the writers hand back to: it ends at once.
// A program linked there (the writer under test) stays: the stand-in would be written through
// the link into the built program.
inline void menuStandIn(TerminalHome& home, const std::string& name) {
    if (std::filesystem::is_symlink(home.drive('A') / name)) return;
    home.write('A', name, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(home.drive('A') / name, std::filesystem::perms::owner_all);
}

// What the data drive holds that a way out must not leave: a temporary file of a save, a
// journal, a staged register.
inline std::string leftovers(const TerminalHome& home) {
    std::string found;
    for (const auto& entry : std::filesystem::directory_iterator(home.drive('B'))) {
        const std::string name = entry.path().filename().string();
        if (name == ".homefin.lock") continue;
        if (name.front() == '.' || name.ends_with(".TMP") || name.ends_with(".JNL") ||
            name.ends_with(".NEW"))
            found += (found.empty() ? "" : ", ") + name;
    }
    return found;
}

// The changes to files (platform/kill_points.h) that a whole session of `program` makes, in
// order, on the disk `lay` lays, as lines "write TRANSACT.DAT"; empty when the session did not
// end with 0.
inline std::vector<std::string> changesOfASession(const char* program,
                                                  const std::function<void(TerminalHome&)>& lay,
                                                  const std::string& keys, int item,
                                                  int menu = 1) {
    TerminalHome home;
    home.linkPrograms({program});
    menuStandIn(home, "REGHUB.PRG");
    menuStandIn(home, "HOLDHUB.PRG");
    menuStandIn(home, "FINHUB.PRG");
    lay(home);
    const std::filesystem::path log = home.path() / "changes";
    if (runHeadless(home, program, keys, 0, log, item, menu) != 0) return {};
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What the disk holds is sound: "" or the first fault found. `balancesAgree` is set when the
// stored balances are those of the stored records.
using Check = std::function<std::string(const TerminalHome&, bool& balancesAgree)>;

// The files of a drive by name, as they were at one moment.
using DriveFiles = std::map<std::string, std::string>;
// What a disk must still hold of `before` (the files at an earlier moment): "" or the loss.
using Kept = std::function<std::string(const TerminalHome&, const DriveFiles& before)>;

// --- the transaction register (REGADD) --------------------------------------------------------

inline constexpr std::int64_t kOpening = 100000;
inline constexpr std::int64_t kChequeAmount = 2500;

inline std::string cheque(const std::string& payee) {
    return "01{Enter}1001{Enter}{Enter}" + payee + "{Enter}{Home}25{Enter}{F1}";
}

inline void layRegister(TerminalHome& home) {
    layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", kOpening}}});
}

// Every record whole, the count never beyond them, no record twice, each record's balance the
// one before it less the cheque (the chain a balance forward rebuilds), GENERAL.INF compared.
inline std::string checkRegister(const TerminalHome& home, bool& balancesAgree) {
    const std::string file = home.read('B', "TRANSACT.DAT");
    if (file.size() % kTransactionLength != 0) return "a record cut short";
    const int onDisk = static_cast<int>(file.size() / kTransactionLength);
    const RecordCounters counters = decodeCounters(home.read('B', "TRECORD.CNT"));
    if (counters.records > onDisk) return "TRECORD.CNT names records not on the disk";
    std::set<std::string> payees;
    std::int64_t balance = kOpening;
    for (int n = 1; n <= counters.records; ++n) {
        const std::string record = recordAt(file, n);
        if (!payees.insert(transactionField(record, kPayeeField)).second)
            return "record " + std::to_string(n) + " stored twice";
        balance -= kChequeAmount;
        if (transactionMoney(record, kBalanceField) != balance)
            return "the balance chain breaks at record " + std::to_string(n);
    }
    const std::string account = home.read('B', "GENERAL.INF").substr(0, kAccountRecordLength);
    balancesAgree = accountBalance(account, 1) == balance;
    return "";
}

// --- the corrections of the register (REGFIND) -----------------------------------------------

inline constexpr int kFoundCheques = 6;

// Six cheques of 25.00 in the register, all of them the last search's matches.
inline void layFoundCheques(TerminalHome& home) {
    std::vector<std::string> records;
    for (int n = 1; n <= kFoundCheques; ++n)
        records.push_back(storedRecord("01", std::to_string(1000 + n), "070426",
                                                "PAYEE " + std::to_string(n), kChequeAmount,
                                                kOpening - kChequeAmount * n));
    layTransactionDisk(
        home, {{1, {"01", "HOUSEHOLD CHECKING", kOpening - kChequeAmount * kFoundCheques}}},
        records);
    std::string found;
    for (int n = 1; n <= kFoundCheques; ++n) found += encodeSearchEntry(n);
    home.write('B', "LSTSEARC.DAT", found);
    home.write('B', "TRECORD.CNT", counterFile(kFoundCheques, 0, kFoundCheques));
}

// The highlighted match's amount one dollar up (25.00 becomes 26.00), then the match above.
inline std::string correction(const std::string& dollars) {
    return "{Enter}{Down*4}{Home}" + dollars + "{F1}{Up}";
}

// The records whole, none added or lost, and the balance of GENERAL.INF the opening balance
// less every amount the register holds: the corrections and their balances went together.
inline std::string checkCorrections(const TerminalHome& home, bool& balancesAgree) {
    const std::string file = home.read('B', "TRANSACT.DAT");
    if (file.size() != kFoundCheques * kTransactionLength) return "a record cut short or added";
    if (decodeCounters(home.read('B', "TRECORD.CNT")).records != kFoundCheques)
        return "TRECORD.CNT changed";
    std::int64_t balance = kOpening;
    for (int n = 1; n <= kFoundCheques; ++n) {
        const std::string record = recordAt(file, n);
        if (transactionField(record, kPayeeField).rfind("PAYEE " + std::to_string(n), 0) != 0)
            return "record " + std::to_string(n) + " is not the one stored there";
        const std::int64_t amount = transactionMoney(record, kAmountField);
        if (amount < kChequeAmount || amount > kChequeAmount + 200)
            return "record " + std::to_string(n) + " holds an amount never typed";
        balance -= amount;
    }
    const std::string account = home.read('B', "GENERAL.INF").substr(0, kAccountRecordLength);
    balancesAgree = accountBalance(account, 1) == balance;
    return "";
}

// --- the balance forward (REGBAL) ------------------------------------------------------------

// A register whose balance fields are stale: record 1 carries 1000.00 forward, then five
// cheques whose fields were written for 25.00 each, though the third was corrected to 30.00.
// GENERAL.INF holds the last record's 875.00. The balance forward rebuilds the fields as 975,
// 945, 920, 895, 870 and stores 870.00: both files change.
inline constexpr int kCarriedCheques = 5;
inline const std::vector<std::int64_t> kStaleChain = {100000, 97500, 95000, 92500, 90000, 87500};
inline const std::vector<std::int64_t> kRebuiltChain = {100000, 97500, 94500, 92000, 89500, 87000};

inline void layStaleChain(TerminalHome& home) {
    std::string opening = storedRecord("01", "", "070126", "OPENING BALANCE", 0, kOpening);
    setRecordMark(opening, kBalanceForwardMark);
    std::vector<std::string> records{opening};
    for (int n = 1; n <= kCarriedCheques; ++n)
        records.push_back(storedRecord("01", std::to_string(1000 + n), "070426",
                                                "PAYEE " + std::to_string(n),
                                                n == 2 ? 3000 : kChequeAmount, kStaleChain[n]));
    layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", kStaleChain.back()}}},
                                records);
}

// The records whole and as they were but for their balance fields, which are all the old ones
// or all the rebuilt ones; GENERAL.INF agrees when it holds the last field of the register.
inline std::string checkCarriedForward(const TerminalHome& home, bool& balancesAgree) {
    const std::string file = home.read('B', "TRANSACT.DAT");
    if (file.size() != (kCarriedCheques + 1) * kTransactionLength)
        return "a record cut short or added";
    std::vector<std::int64_t> chain;
    for (int n = 1; n <= kCarriedCheques + 1; ++n) {
        const std::string record = recordAt(file, n);
        const std::string payee = n == 1 ? "OPENING BALANCE" : "PAYEE " + std::to_string(n - 1);
        if (transactionField(record, kPayeeField).rfind(payee, 0) != 0)
            return "record " + std::to_string(n) + " is not the one stored there";
        chain.push_back(transactionMoney(record, kBalanceField));
    }
    if (chain != kStaleChain && chain != kRebuiltChain)
        return "the balance fields mix the old chain and the rebuilt one";
    const std::string account = home.read('B', "GENERAL.INF").substr(0, kAccountRecordLength);
    balancesAgree = accountBalance(account, 1) == chain.back();
    return "";
}

// --- the asset/liability records (HOLDREC) -----------------------------------------------------

inline std::string assetEntry(const std::string& description) {
    return "{Enter}" + description + "{F1}";
}

inline void layAssets(TerminalHome& home) {
    layAssetDisk(home, {});
    home.write('B', "TRANSACT.DAT", "");
}

// Every record whole, ARECORD.CNT never beyond them, each counted record numbered as its place
// and stored once. HOLDREC keeps no balances: nothing else could disagree with its records.
inline std::string checkAssets(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;
    const std::string file = home.read('B', "ASSTLIAB.DAT");
    if (file.size() % kAssetRecordLength != 0) return "a record cut short";
    const int onDisk = static_cast<int>(file.size() / kAssetRecordLength);
    const int counted = decodeCounters(home.read('B', "ARECORD.CNT")).records;
    if (counted > onDisk) return "ARECORD.CNT names records not on the disk";
    std::set<std::string> descriptions;
    for (int n = 1; n <= counted; ++n) {
        const std::string record = assetRecordAt(file, n);
        if (assetRecordNumber(record) != n) return "record " + std::to_string(n) + " misnumbered";
        if (!descriptions.insert(assetField(record, kAssetDescriptionField)).second)
            return "record " + std::to_string(n) + " stored twice";
    }
    return "";
}

// --- the reorganisation of the asset/liability records (HOLDHUB) -------------------------------

// HOLDHUB started alone: no update of the amounts, then "Reorganize Records", sorted by index
// number (or kept in order), ALCAT.DAT written on the data drive, and the closing message.
inline const std::string kReorganizeSorted = "N{Enter}{Down*2}{Enter}Y{Enter}{Enter}";
inline const std::string kReorganizeKept = "N{Enter}{Down*2}{Enter}N{Enter}{Enter}";
inline constexpr int kReorganizedSpare = 7;

// Five records, 2 and 4 deleted, a last search of two; sorted, they come out as 3, 5, 1.
inline void layReorganisation(TerminalHome& home) {
    const char* indexes[] = {"3100", "2000", "2050", "2000", "2050"};
    std::vector<std::string> records;
    for (int n = 1; n <= 5; ++n) {
        std::string record = assetRecord(n, "ITEM " + std::to_string(n), indexes[n - 1]);
        records.push_back(n == 2 || n == 4 ? deletedAssetRecord(record) : record);
    }
    layAssetDisk(home, records, 2, kReorganizedSpare);
    home.write('B', "TRANSACT.DAT", "");
    home.write('B', "ALCAT.DAT", assetIndexFileText(assetIndexItems(records, kReorganizedAssetNameLength)));
}

// The asset file as laid, or reorganised whole (records 1 to 3 from old 3, 5, 1 or 1, 3, 5,
// the last search gone, ALCAT.DAT of the new numbers); while the reorganisation's journal
// waits, the next start finishes it.
inline std::string checkReorganisation(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;
    if (std::filesystem::exists(home.drive('B') / "ALREORG.JNL")) return "";
    const std::string file = home.read('B', "ASSTLIAB.DAT");
    const RecordCounters counters = decodeCounters(home.read('B', "ARECORD.CNT"));
    if (counters.spare != kReorganizedSpare) return "the spare counter changed";
    std::vector<std::string> records;
    std::vector<int> origins;
    for (int n = 1; n <= counters.records; ++n) {
        records.push_back(assetRecordAt(file, n));
        if (assetRecordNumber(records.back()) != n) return "record " + std::to_string(n) + " misnumbered";
        const std::string description = assetField(records.back(), kAssetDescriptionField);
        origins.push_back(description.rfind("ITEM ", 0) == 0 ? description[5] - '0' : 0);
    }
    // A deleted record keeps its place, not its description.
    if (origins == std::vector<int>{1, 0, 3, 0, 5})
        return counters.lastSearch == 2 ? "" : "the last search changed on the old file";
    if (origins != std::vector<int>{3, 5, 1} && origins != std::vector<int>{1, 3, 5})
        return "the records are neither the old ones nor reorganised";
    if (counters.lastSearch != 0) return "the last search names the old numbers";
    if (home.read('B', "ALCAT.DAT") !=
        assetIndexFileText(assetIndexItems(records, kReorganizedAssetNameLength)))
        return "ALCAT.DAT is not the index list of the reorganised records";
    return "";
}

// After the next start: nothing of the reorganisation waits.
inline std::string reorganisationSettled(const TerminalHome& home, const DriveFiles&) {
    for (const char* left : {"ALREORG.JNL", "ASSTLIAB.TMP"})
        if (std::filesystem::exists(home.drive('B') / left)) return std::string(left) + " was left";
    return "";
}

// --- HOLDREC's changes and deletions ----------------------------------------------------------

// From the list's new line: record 3 changed, record 2 deleted, record 1 changed; then leaving
// without the index list.
inline const std::string kAssetEdits =
    "{Up}{Enter}CHANGED 3{F1}{Up}{F5}Y{Up}{Enter}CHANGED 1{F1}{Esc}n";

inline void layThreeAssets(TerminalHome& home) {
    layAssetDisk(home, {assetRecord(1, "ITEM 1", "2000"), assetRecord(2, "ITEM 2", "2000"),
                        assetRecord(3, "ITEM 3", "2000")});
    home.write('B', "TRANSACT.DAT", "");
}

// Each of the three records numbered at its place and either as laid or as the session left it
// (changed, or deleted), whole; what follows them numbered and stored once.
inline std::string checkAssetEdits(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;
    if (std::string fault = checkAssets(home, balancesAgree); !fault.empty()) return fault;
    const std::string file = home.read('B', "ASSTLIAB.DAT");
    if (decodeCounters(home.read('B', "ARECORD.CNT")).records < 3) return "a record lost";
    for (int n = 1; n <= 3; ++n) {
        const std::string record = assetRecordAt(file, n);
        const std::string description = assetField(record, kAssetDescriptionField);
        const std::string laid = "ITEM " + std::to_string(n), changed = "CHANGED " + std::to_string(n);
        const bool asLaid = description.rfind(laid, 0) == 0 && !isDeletedAsset(record);
        const bool asLeft = n == 2 ? isDeletedAsset(record)
                                   : description.rfind(changed, 0) == 0 && !isDeletedAsset(record);
        if (!asLaid && !asLeft) return "record " + std::to_string(n) + " holds what was never stored";
    }
    return "";
}

// --- REGPRINT's cheque: its mark and PAYER.INF ---------------------------------------------------

// Write Checks is entry 3 of REGPRINT's menu 3.
inline constexpr int kPrintMenu = 3, kWriteChecksItem = 3;
// The payer typed into the empty box, all transactions, with cheque numbers, the last one
// printed; the script ends there (a key waiting while the cheque prints would stop it).
inline const std::string kChequeForTheLast = "JANE DOE{F1}ay{F1}{F1}y";
// The same with the first letter of the payer typed over (PAYER.INF there or not).
inline const std::string kChequeAgain = "X{F1}ay{F1}{F1}y";

inline void layChequeRegister(TerminalHome& home) {
    std::vector<std::string> records;
    for (int n = 1; n <= 4; ++n)
        records.push_back(storedRecord("01", std::to_string(100 + n), "070426",
                                       "PAYEE " + std::to_string(n), 1000 * n, 0));
    layTransactionDisk(home, {{1, {"01", "CHECKING", 0}}}, records);
}

// The register as laid but for record 4's mark (printed or not), PAYER.INF absent or five whole
// lines.
inline std::string checkChequeMark(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;
    std::vector<std::string> records;
    for (int n = 1; n <= 4; ++n)
        records.push_back(storedRecord("01", std::to_string(100 + n), "070426",
                                       "PAYEE " + std::to_string(n), 1000 * n, 0));
    std::string laid = joinRecords(records);
    std::string file = home.read('B', "TRANSACT.DAT");
    if (file.size() != laid.size()) return "the register changed its size";
    constexpr std::size_t kMark = 3 * 128 + 126;
    if (file[kMark] != ' ' && file[kMark] != '+') return "record 4 holds a mark never written";
    file[kMark] = ' ';
    if (file != laid) return "the cheque changed more than its mark";
    if (std::filesystem::exists(home.drive('B') / "PAYER.INF") &&
        home.read('B', "PAYER.INF").size() != 5 * 34)
        return "PAYER.INF is not five whole lines";
    return "";
}

// After the next session: the cheque is marked and the payer lines are there.
inline std::string chequeMarked(const TerminalHome& home, const DriveFiles&) {
    if (home.read('B', "TRANSACT.DAT")[3 * 128 + 126] != '+') return "record 4 is not marked";
    if (!std::filesystem::exists(home.drive('B') / "PAYER.INF")) return "PAYER.INF is missing";
    return "";
}

// --- HOLDRPT's update of the current amounts -----------------------------------------------------

// The update is entry 2 of HOLDRPT's menu 1: every account, no printer, no second disk.
inline constexpr int kUpdateItem = 2;
inline const std::string kWholeUpdate = "{F2}NN{Esc}";
inline constexpr std::int64_t kHouse = 10000000, kMortgage = 8000000;
inline constexpr std::int64_t kHouseUpdated = kHouse + 250000 - 10000, kMortgageUpdated = kMortgage + 150000;

inline std::string updateAsset(int number, const std::string& description, const std::string& index,
                               std::int64_t value) {
    std::string record = assetRecord(number, description, index, value, value, "      ");
    return record;
}

inline std::string withUpdateSplit(std::string record, std::int64_t cents, int index) {
    setTransactionMoney(record, splitAmountField(0), cents);
    setSplitIndex(record, 0, index);
    return record;
}

// A cheque and a deposit on the house (2100), a card payment on the mortgage (3200), a split
// without an index; the house, the mortgage and a deleted car.
inline void layUpdate(TerminalHome& home) {
    home.write('A', "DEFAULT.WKS", shippedFile("DEFAULT.WKS"));
    layTransactionDisk(
        home, {{1, {"CH", "Checking", 0}}, {6, {"VI", "Visa", 0}}},
        {withUpdateSplit(storedRecord("CH", "1001", "120126", "ROOFER", 250000, 0), 250000, 2100),
         withUpdateSplit(storedRecord("CH", "d", "120226", "SOLD SHED", 10000, 0), 10000, 2100),
         withUpdateSplit(storedRecord("VI", "p", "120326", "MORTGAGE PAYMENT", 150000, 0), 150000,
                         3200),
         withUpdateSplit(storedRecord("CH", "1002", "120426", "GROCER", 2500, 0), 2500, 0)});
    layAssetDisk(home, {updateAsset(1, "HOUSE", "2100", kHouse),
                        deletedAssetRecord(updateAsset(2, "CAR", "2200", 500000)),
                        updateAsset(3, "MORTGAGE", "3200", kMortgage)});
}

// Each value as laid or updated once; until the next start a journal may hold what is missing.
inline std::string checkUpdate(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;
    const std::string file = home.read('B', "ASSTLIAB.DAT");
    if (file.size() < 3 * kAssetRecordLength) return "an asset record cut short";
    const std::int64_t house = assetMoney(assetRecordAt(file, 1), kAssetValueField);
    const std::int64_t mortgage = assetMoney(assetRecordAt(file, 3), kAssetValueField);
    if (house != kHouse && house != kHouseUpdated) return "the house holds a value never due";
    if (mortgage != kMortgage && mortgage != kMortgageUpdated)
        return "the mortgage holds a value never due";
    return "";
}

// After the next session: every split applied once, its transaction marked.
inline std::string updatedOnce(const TerminalHome& home, const DriveFiles&) {
    const std::string file = home.read('B', "ASSTLIAB.DAT");
    if (assetMoney(assetRecordAt(file, 1), kAssetValueField) != kHouseUpdated)
        return "the house is not updated once";
    if (assetMoney(assetRecordAt(file, 3), kAssetValueField) != kMortgageUpdated)
        return "the mortgage is not updated once";
    const std::string transactions = home.read('B', "TRANSACT.DAT");
    for (int n = 1; n <= 3; ++n)
        if (recordMark(recordAt(transactions, n)) != kAppliedMark)
            return "transaction " + std::to_string(n) + " is not marked";
    return "";
}

// --- the budget (BU.PRG) and the update of its actual amounts (BT.PRG) ---------------------

// Started from FINHUB's Budgeting: BU.PRG with handoverMenu 1, BT.PRG with 2.
inline constexpr int kBudgetingItem = 2;
// 2026 offered and found, "Enter/Change Budget", 100.00 a month for a category, F1, and out
// through EXIT, "Main Menu".
inline std::string budgetEntry(const std::string& code, const std::string& amount) {
    return "{Enter}{Enter}{Enter}" + code + "{Enter}" + amount + "{F2}{F1}{Esc}{Esc}{Right}{Right}" +
           "{Enter}{Enter}";
}
inline const std::string kBudgetSession = budgetEntry("0101", "100");
inline const std::string kBudgetAfter = budgetEntry("0102", "50");
// 2026 offered, no second disk, the closing message.
inline const std::string kActualUpdate = "{Enter}n{Enter}";

inline void layBudgetDisk(TerminalHome& home) {
    // A salary and the rent, with the balances they give: a disk `homefin check` finds sound.
    std::string salary = recordWithSplits({{300000, 1301}}, "EMPLOYER", "020126", "CH", "d");
    setTransactionMoney(salary, kBalanceField, 300000);
    std::string rent = recordWithSplits({{120000, 101}}, "LANDLORD", "020526", "CH", "101");
    setTransactionMoney(rent, kBalanceField, 180000);
    layTransactionDisk(home, {{1, {"CH", "Checking", 180000}}}, {salary, rent});
    BudgetYear budget = newBudgetYear(2026);
    budget.lines[categorySequence(1301) - 1].budget.fill(250000);
    layBudget(home, budget);
}

// The budget file reads, and each category holds its budget before or after the session.
inline std::string checkBudget(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;
    const BudgetRead read = readBudgetFile(home.read('B', "BUDGET26.DAT"), 2026);
    if (!read.budget) return "BUDGET26.DAT does not read: " + read.problem;
    const BudgetYear& budget = *read.budget;
    auto all = [](const std::array<std::int64_t, 12>& months, std::int64_t cents) {
        for (std::int64_t month : months)
            if (month != cents) return false;
        return true;
    };
    if (!all(budget.lines[categorySequence(1301) - 1].budget, 250000))
        return "the budget of 1301 was lost";
    if (!all(budget.lines[0].budget, 0) && !all(budget.lines[0].budget, 10000))
        return "the budget of 0101 is neither the old nor the new";
    const std::int64_t rent = budget.lines[0].actual[1];
    if (rent != 0 && rent != 120000) return "the actual amount of 0101 was never due";
    return "";
}

// After the next session of BU.PRG: its own category stored, the one before as the kill left it.
inline std::string budgetKept(const TerminalHome& home, const DriveFiles& afterKill) {
    const BudgetYear now = storedBudget(home, 2026);
    const BudgetRead before = readBudgetFile(afterKill.at("BUDGET26.DAT"), 2026);
    if (now.lines[1].budget[11] != 5000) return "the budget of the next session is not stored";
    if (before.budget && now.lines[0].budget != before.budget->lines[0].budget)
        return "the next session changed the budget the kill left";
    return "";
}

// After the next session of BT.PRG: the actual amounts computed, once.
inline std::string actualAmountsSet(const TerminalHome& home, const DriveFiles&) {
    const BudgetYear now = storedBudget(home, 2026);
    if (now.lines[0].actual[1] != 120000 ||
        now.lines[categorySequence(1301) - 1].actual[1] != 300000)
        return "the actual amounts are not those of the register";
    return "";
}

// --- the automatic transactions (REGAUTO) -----------------------------------------------------

inline std::string autoTemplate(const std::string& payee) {
    return "{Enter}01{Enter}1234{Enter}{Enter}" + payee + "{Enter}{Home}50{Enter}{F1}{Down}";
}

inline std::string checkTemplates(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;  // REGAUTO keeps no balances
    const std::string file = home.read('B', "AUTOTR.DAT");
    if (file.size() % kTransactionLength != 0) return "a template cut short";
    std::set<std::string> payees;
    for (std::size_t at = 0; at < file.size(); at += kTransactionLength) {
        const std::string slot = file.substr(at, kTransactionLength);
        const std::string payee = transactionField(slot, kPayeeField);
        if (payee.find_first_not_of(std::string(" \0", 2)) == std::string::npos) continue;
        if (!payees.insert(payee).second)
            return "a template stored twice (" + payee + ", slot " +
                   std::to_string(at / kTransactionLength + 1) + ")";
    }
    return "";
}

// --- the accounts (REGACCT) -------------------------------------------------------------------

inline std::string checkAccounts(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;
    const std::string file = home.read('B', "GENERAL.INF");
    if (file.size() != 15 * kAccountRecordLength) return "GENERAL.INF is not 15 whole records";
    if (accountBalance(file.substr(0, kAccountRecordLength), 1) != kOpening)
        return "the balance of account 01 changed";
    const std::string third = file.substr(2 * kAccountRecordLength, kAccountRecordLength);
    if (!isEmptySlot(third) && third.substr(0, 5) != "NW777") return "account 3 is half written";
    return "";
}

}  // namespace homefin::testing
