// The check over many varied, damaged data drives, compared line by line with the outcome
// recorded in check_outcome_expected.txt: every problem line and the exit status of each drive.
// The registers mix checking and charge accounts, unknown and blank IDs, every kind of
// reference, balance-forward records, balances at the field's limits, damaged dates, amounts,
// splits and balance fields, NUL bytes, cut records, counters above and below the file, last
// searches in and out of range, GENERAL.INF balances that agree, disagree or do not parse, and
// now and then a waiting journal.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/register/balance_chain.h"
#include "formats/asset_record.h"
#include "formats/register_journal.h"
#include "startup/check/data_check.h"
#include "startup/fresh_data_disk.h"
#include "tests/support/record_text.h"
#include "tests/support/recorded_outcome.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// A small generator with a fixed sequence, so the drives are the same on every machine.
struct Draw {
    std::uint64_t state;
    std::uint32_t next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state >> 33);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }
};

const char* const kIds[] = {"01", "02", "06", "07", "09", "15", "01", "06", "XX", "  ", "1 "};
const char* const kReferences[] = {"d",   "b", "p", "c",  "w", "t", "101", "2044",
                                   "   ", "D", "x", "12", "T", "P", "B",   "C"};
const char* const kDates[] = {"070426", "123125", "022926", "      ", "133126",
                              "000126", "07 426", "0704",   "310126", "043126"};
using namespace std::string_view_literals;
const std::string_view kBadMoney[] = {
    "  5X000"sv, "-"sv,       "  - 500"sv, "    +50"sv,        "   5 00"sv, "9999999"sv,
    "-999999"sv, "      -"sv, "0000000"sv, "\0\0\0\0\0\0\0"sv, "  12\0 4"sv};
const std::string_view kBadBalances[] = {
    "        "sv,  "9999999999"sv, "  -  1000"sv,          "   12.50"sv,  "*********"sv,
    "-99999999"sv, "999999999"sv,  "\0\0\0\0\0\0\0\0\0"sv, "     1 00"sv, "   -0"sv};

void putRaw(std::string& record, int field, std::string_view text) {
    const FieldSpan span = kTransactionFields[field];
    for (std::size_t i = 0; i < span.length; ++i)
        record[span.offset + i] = i < text.size() ? text[i] : ' ';
}

std::string variedRecord(Draw& draw) {
    std::int64_t amount = draw.chance(10) ? 999999 - draw.below(3) : draw.below(200000);
    std::string record =
        testing::storedRecord(draw.pick(kIds), draw.pick(kReferences),
                              draw.chance(90) ? "070426" : draw.pick(kDates), "PAYEE", amount, 0);
    if (draw.chance(20)) {
        std::int64_t rest = amount;
        for (int split = 0; split < kSplitCount && rest > 0; ++split) {
            std::int64_t part = split == kSplitCount - 1 ? rest : rest / 2;
            setTransactionMoney(record, splitAmountField(split), part);
            setSplitIndex(record, split, 101 + draw.below(1300));
            rest -= part;
        }
    }
    if (draw.chance(6)) record[kRecordMarkOffset] = kBalanceForwardMark;
    if (draw.chance(4)) record[kRecordMarkOffset] = kAppliedMark;
    return record;
}

// Damage after the balances are set, so that most of the chain holds and the breaks show.
void damage(Draw& draw, std::string& record, int level) {
    if (draw.chance(3 * level)) putRaw(record, kAmountField, draw.pick(kBadMoney));
    if (draw.chance(3 * level)) putRaw(record, kBalanceField, draw.pick(kBadBalances));
    if (draw.chance(2 * level))
        setTransactionMoney(record, kBalanceField, draw.below(2000000) - 1000000);
    if (draw.chance(2 * level))
        putRaw(record, splitAmountField(draw.below(kSplitCount)), draw.pick(kBadMoney));
    if (draw.chance(2 * level)) putRaw(record, kDateField, draw.pick(kDates));
    if (draw.chance(level)) record[static_cast<std::size_t>(draw.below(128))] = '\0';
}

// Lays drive `seed` over the files of the one before it (a fresh data disk at first).
void layVariedDrive(testing::TempDrives& drives, int seed) {
    Draw draw{static_cast<std::uint64_t>(seed) * 7919u + 17u};
    fs::remove(drives.directory('B') / kJournalFile);
    const int level = draw.pick({0, 1, 2, 2, 4});  // how much damage this drive takes
    std::map<int, testing::TestAccount> accounts = {{1, {"01", "FIRST CHECKING", 0}},
                                                    {2, {"02", "SAVINGS", 0}},
                                                    {6, {"06", "VISA", 0}},
                                                    {7, {"07", "STORE CARD", 0}},
                                                    {15, {"15", "LAST CARD", 0}}};
    if (draw.chance(5 * level)) accounts[9] = {"01", "SAME ID", 0};  // an ID used twice
    const int count = 1 + draw.below(draw.chance(20) ? 400 : 60);
    std::string register_;
    for (int n = 0; n < count; ++n) register_ += variedRecord(draw);
    // The balances as Balance Forward gives them, with the starting balances some accounts
    // carry in a balance-forward record.
    AccountTable table;
    for (const auto& [slot, account] : accounts) table.slots[slot - 1].id = account.id;
    for (int n = 0; n < count; ++n) {
        std::string record = register_.substr(n * kTransactionLength, kTransactionLength);
        if (record[kRecordMarkOffset] != kBalanceForwardMark) continue;
        setTransactionMoney(record, kBalanceField, draw.below(4000000) - 1000000);
        register_.replace(n * kTransactionLength, kTransactionLength, record);
    }
    BalanceForwardResult chain = carryRegisterForward(register_, count, table);
    for (int n = 0; n < count; ++n) {
        std::string record = register_.substr(n * kTransactionLength, kTransactionLength);
        damage(draw, record, level);
        register_.replace(n * kTransactionLength, kTransactionLength, record);
    }
    for (auto& [slot, account] : accounts) {
        account.balance = chain.balances[slot];
        if (draw.chance(5 * level)) account.balance += 1 + draw.below(5000);
    }
    std::string general = testing::accountFile(accounts);
    if (draw.chance(3 * level)) general.replace(136, 10, "   12X.00 ");
    if (draw.chance(level)) general.resize(2000);
    drives.write('B', "GENERAL.INF", general);

    int counted = count;
    if (draw.chance(3 * level)) counted = count + 1 + draw.below(3);
    if (draw.chance(3 * level)) counted = std::max(0, count - 1 - draw.below(3));
    if (draw.chance(level)) counted = -4;
    if (draw.chance(3 * level)) register_.resize(register_.size() - 1 - draw.below(127));
    drives.write('B', "TRANSACT.DAT", register_);
    int searched = draw.chance(30) ? 1 + draw.below(6) : 0;
    std::string entries;
    for (int k = 0; k < searched; ++k) entries += encodeSearchEntry(draw.below(count + 8) - 2);
    drives.write('B', "LSTSEARC.DAT", entries);
    drives.write('B', "TRECORD.CNT", testing::counterFile(counted, 0, searched));
    if (draw.chance(3 * level)) {
        RegisterJournal journal;
        journal.records = {
            {count + 1, testing::storedRecord("01", "103", "070426", "GAS", 2500, 0)}};
        journal.recordCount = count + 1;
        journal.balances = {{1, 0, "07/04/26"}};
        drives.write('B', kJournalFile, encodeJournal(journal));
    }
    drives.write(
        'B', "ASSTLIAB.DAT",
        newAssetRecord(1, "070426") + newAssetRecord(draw.chance(5 * level) ? 5 : 2, "070426"));
    drives.write('B', "ARECORD.CNT", testing::counterFile(2));
}

constexpr const char* kLegend =
    "legend: \"drive N: status S\" (0 sound, 1 problems found), \"laid: <what the drive "
    "holds>\", then the check's own lines for it, <drive> for its directory. Small cases with "
    "their reasons: DataCheck.EachDamageIsNamedOnceWithWhatToDo (a count above the file, a "
    "damaged date named once, ...), DataCheck.BlankRecordsBeyondTheCountAreNoFault, "
    "DataCheck.ManyFaultyRecordsMakeOneLine.\n";

// What a drive was laid with, in the terms of the check's lines.
std::string laidText(testing::TempDrives& drives) {
    const std::size_t bytes = drives.read('B', "TRANSACT.DAT").size();
    const std::size_t whole = bytes / kTransactionLength;
    std::string text =
        "TRANSACT.DAT " + std::to_string(whole) + (whole == 1 ? " record" : " records");
    if (bytes % kTransactionLength != 0)
        text += " and a cut one of " + std::to_string(bytes % kTransactionLength) + " bytes";
    text += ", TRECORD.CNT " + testing::countersText(drives.read('B', "TRECORD.CNT")) +
            ", LSTSEARC.DAT entries";
    const std::string entries = drives.read('B', "LSTSEARC.DAT");
    for (std::size_t at = 0; at + kSearchEntryLength <= entries.size(); at += kSearchEntryLength)
        text += " " + std::to_string(decodeSearchEntry(entries.substr(at, kSearchEntryLength)));
    if (entries.empty()) text += " none";
    text += ", GENERAL.INF " + std::to_string(drives.read('B', "GENERAL.INF").size()) + " bytes";
    if (drives.exists('B', kJournalFile)) text += ", a journal waiting";
    return text;
}

std::string outcome() {
    testing::TempDrives drives;
    const fs::path directory = drives.directory('B');
    createFreshDataDisk(directory, fs::path(HOMEFIN_SOURCE_DIR) / "startup/files/TRCAT.DAT");
    std::ostringstream out;
    out << kLegend;
    for (int seed = 1; seed <= 150; ++seed) {
        layVariedDrive(drives, seed);
        const std::string laid = laidText(drives);
        std::ostringstream said;
        const int status = checkCommand(directory, said);
        std::string text = said.str();
        // The drive's directory differs from run to run.
        for (std::size_t at; (at = text.find(directory.string())) != std::string::npos;)
            text.replace(at, directory.string().size(), "<drive>");
        out << "drive " << seed << ": status " << status << "\nlaid: " << laid << "\n" << text;
    }
    return out.str();
}

TEST(CheckOutcome, VariedDamagedDrivesGiveTheRecordedOutcome) {
    testing::expectRecordedOutcome(outcome(), "startup/check/check_outcome_expected.txt");
}

}  // namespace
}  // namespace homefin
