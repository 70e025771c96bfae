/*
 * Runs the data-drive check on temporary B drives and pins its exit status and the wording of its
 * problem lines. Tests begin with a SoundDisk, spoil or add files, and expect status 0 for a sound
 * disk, 1 when there are problems and 2 when the drive or a file cannot be read. Several run the
 * check twice: checkCommand gives the status and printed text, checkDataDrive the separate
 * problems. Expected lines are mostly compared by their beginning, so the advice at their end is
 * often left unpinned.
 */
#include "startup/check/data_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <functional>
#include <sstream>

#include "formats/account_file.h"
#include "formats/asset_record.h"
#include "formats/budget_file.h"
#include "formats/register_journal.h"
#include "startup/check/record_checks.h"
#include "startup/fresh_data_disk.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TempDrives;

// A sound data disk: account 01 with a deposit and two cheques, balance 925.00 in GENERAL.INF,
// a last search of record 2, two asset records and the rest of a fresh data disk.
struct SoundDisk {
    // Must stay declared before directory, whose initialiser calls it: members are initialised in
    // the order they are declared.
    TempDrives drives;
    fs::path directory = drives.directory('B');

    SoundDisk() {
        // Comes first because it lays the whole set of files; the steps below then put their own
        // contents into the few files that need records.
        createFreshDataDisk(directory, fs::path(HOMEFIN_SOURCE_DIR) / "startup/files/TRCAT.DAT");
        // Amounts are in cents, and each record's last number is the balance after it: 1000.00
        // deposited, less 25.00 gives 975.00, less 50.00 gives 925.00. That must equal the 92500
        // of account 01, or the disk would not be sound. The number before each account is its
        // slot, so accounts 01 and 06 stand in slots 1 and 6.
        testing::layTransactionDisk(
            drives, {{1, {"01", "FIRST CHECKING", 92500}}, {6, {"06", "VISA", 0}}},
            {testing::storedRecord("01", "d", "070126", "SALARY", 100000, 100000),
             testing::storedRecord("01", "101", "070226", "RENT", 2500, 97500),
             testing::storedRecord("01", "102", "070326", "FOOD", 5000, 92500)});
        // The 3 must agree with the three records laid above; the count cases below write 5 or 2
        // here instead.
        drives.write('B', "TRECORD.CNT", testing::counterFile(3, 0, 1));
        // Record 2 lies inside the register's 1 to 3, so the entry is valid until a case changes
        // it to 7.
        drives.write('B', "LSTSEARC.DAT", encodeSearchEntry(2));
        // Each asset record carries its own place in the file, 1 then 2, and ARECORD.CNT has to
        // count the same two.
        drives.write('B', "ASSTLIAB.DAT",
                     newAssetRecord(1, "070426") + newAssetRecord(2, "070426"));
        drives.write('B', "ARECORD.CNT", testing::counterFile(2));
    }
    std::string read(const std::string& name) { return drives.read('B', name); }
    void write(const std::string& name, const std::string& bytes) {
        drives.write('B', name, bytes);
    }
    // Overwrites as many bytes as it is given, so everything behind them keeps its offset. The
    // offset must lie within the file: beyond its end std::string::replace throws, and a text
    // running over the end would lengthen the file.
    void replaceAt(const std::string& name, std::size_t offset, const std::string& bytes) {
        std::string file = read(name);
        file.replace(offset, bytes.size(), bytes);
        write(name, file);
    }
};

// Runs the whole command and hands back its status; what it printed replaces whatever said held,
// so one string can serve several calls.
int check(const fs::path& directory, std::string& said) {
    std::ostringstream out;
    int status = checkCommand(directory, out);
    said = out.str();
    return status;
}

// The check must be read-only, so both contents and modification times are recorded before it runs
// and compared afterwards. The times catch a file rewritten with the same bytes.
TEST(DataCheck, ASoundDiskPassesAndIsLeftExactlyAsItWas) {
    SoundDisk disk;
    std::map<std::string, std::pair<std::string, fs::file_time_type>> before;
    for (const auto& entry : fs::directory_iterator(disk.directory))
        before[entry.path().filename()] = {disk.read(entry.path().filename()),
                                           entry.last_write_time()};
    std::string said;
    EXPECT_EQ(check(disk.directory, said), 0) << said;
    EXPECT_NE(said.find("is sound"), std::string::npos) << said;
    for (const auto& entry : fs::directory_iterator(disk.directory)) {
        // at() throws for a name that was not there before, so a file created by the check fails
        // the test too.
        auto& [bytes, time] = before.at(entry.path().filename());
        EXPECT_EQ(disk.read(entry.path().filename()), bytes) << entry.path();
        EXPECT_EQ(entry.last_write_time(), time) << entry.path();
    }
}

// Every case damages a sound disk of its own in one way and lists all the problems that should
// follow. Because the number of problems must match exactly, a case also proves that its damage
// does not set off further complaints about files that depend on the damaged one.
TEST(DataCheck, EachDamageIsNamedOnceWithWhatToDo) {
    struct Case {
        const char* what;
        std::function<void(SoundDisk&)> damage;
        std::vector<std::string> said;  // one problem line each
    };
    // The numbers come from 128-byte transaction records. Cutting at 300 leaves two whole records
    // and 300 - 256 = 44 bytes of the third. Offset 128 + 51 is the balance of record 2: it
    // becomes 980.00, where 1000.00 - 25.00 gives 975.00. A count of 2 leaves 3 - 2 = 1 record
    // beyond it. Replacement texts are padded to the full width of their field, so that no old
    // digits remain in front.
    const Case cases[] = {
        {"a cut record",
         [](SoundDisk& d) { d.write("TRANSACT.DAT", d.read("TRANSACT.DAT").substr(0, 300)); },
         {"TRANSACT.DAT: record 3 is cut short (44 of 128 bytes)"}},
        {"a count above the file",
         [](SoundDisk& d) { d.write("TRECORD.CNT", testing::counterFile(5, 0, 1)); },
         {"TRECORD.CNT: counts 5 records but TRANSACT.DAT holds only 3"}},
        {"records beyond the count",
         [](SoundDisk& d) { d.write("TRECORD.CNT", testing::counterFile(2, 0, 1)); },
         {"TRANSACT.DAT: holds 1 record beyond the count of 2"}},
        {"a broken balance chain",
         [](SoundDisk& d) { d.replaceAt("TRANSACT.DAT", 128 + 51, "    98000"); },
         {"TRANSACT.DAT: the balance chain of account 01 breaks at record 2: it holds 980.00 "
          "where the records before it give 975.00; run Balance Forward"}},
        {"a balance in GENERAL.INF the register does not give",
         [](SoundDisk& d) { d.replaceAt("GENERAL.INF", 136, "    900.00"); },
         {"GENERAL.INF: the balance of account 01 is 900.00 but its transactions come to 925.00"}},
        {"a stale last-search entry",
         [](SoundDisk& d) { d.write("LSTSEARC.DAT", encodeSearchEntry(7)); },
         {"LSTSEARC.DAT: entry 1: a record number outside the register's 1 to 3"}},
        {"a date and an amount that do not parse",
         [](SoundDisk& d) {
             // Month 13 makes the date of record 1 invalid, while the next line puts a letter in a
             // split of record 3, which starts at byte 256. The two kinds of fault give two lines,
             // expected in this order.
             d.replaceAt("TRANSACT.DAT", 8, "133126");
             d.replaceAt("TRANSACT.DAT", 2 * 128 + 71, "  5X000");  // split (b)
         },
         {"TRANSACT.DAT: record 1: a date that is not MMDDYY",
          "TRANSACT.DAT: record 3: an amount, balance or split that is not a number"}},
        {"an asset count above its file",
         [](SoundDisk& d) { d.write("ARECORD.CNT", testing::counterFile(4)); },
         {"ARECORD.CNT: counts 4 records but ASSTLIAB.DAT holds only 2"}},
        {"an asset record out of its place",
         [](SoundDisk& d) { d.replaceAt("ASSTLIAB.DAT", 90, "0001"); },
         {"ASSTLIAB.DAT: record 2: a record number that is not its place in the file"}},
        {"a batch a kill left in the journal, its balance not yet in GENERAL.INF",
         [](SoundDisk& d) {
             // The journal adds a fourth record: a cheque of 25.00 takes 925.00 to 900.00.
             // GENERAL.INF is set to 900.00 while the three records on the disk still come to
             // 925.00. Only the journal line is expected, so that difference must not be reported
             // while a whole journal waits.
             RegisterJournal journal;
             journal.records = {
                 {4, testing::storedRecord("01", "103", "070426", "GAS", 2500, 90000)}};
             journal.recordCount = 4;
             journal.balances = {{1, 90000, "07/04/26"}};
             d.write(kJournalFile, encodeJournal(journal));
             d.replaceAt("GENERAL.INF", 136, "    900.00");
         },
         {"TRANSACT.JNL: holds a batch of 1 record and 1 balance that a program was stopped"}},
        {"a Balance Forward a kill left with its new register in place",
         [](SoundDisk& d) {
             // The journal's replacement is described by the size and checksum of the register
             // already on the disk, which stands for the moment after the new file was put in
             // place. GENERAL.INF still says 900.00 against the journal's 925.00, and again only
             // the journal may be named.
             const std::string rebuilt = d.read("TRANSACT.DAT");
             RegisterJournal journal;
             journal.balances = {{1, 92500, ""}};
             journal.replacement =
                 JournalReplacement{static_cast<std::int64_t>(rebuilt.size()), crc32(rebuilt)};
             d.write(kJournalFile, encodeJournal(journal));
             d.replaceAt("GENERAL.INF", 136, "    900.00");
         },
         {"TRANSACT.JNL: holds a Balance Forward that was stopped in the middle: its new register "
          "and 1 balance"}},
        {"a new register staged without its journal",
         [](SoundDisk& d) { d.write(kStagedRegisterFile, d.read("TRANSACT.DAT")); },
         {"TRANSACT.NEW: a new register left by a Balance Forward that was stopped before it "
          "used"}},
        {"a journal cut short",
         [](SoundDisk& d) { d.write(kJournalFile, encodeJournal(RegisterJournal{}).substr(0, 9)); },
         {"TRANSACT.JNL: cut short: the batch it was written for never reached the register"}},
        {"a cut asset/liability index list",
         [](SoundDisk& d) { d.write("ALCAT.DAT", "2\r\n\"2001 HOUSE\"\r\n"); },
         {"ALCAT.DAT: ends after 1 of its 20 items"}},
    };
    for (const Case& c : cases) {
        SoundDisk disk;
        c.damage(disk);
        std::ostringstream out;
        std::string said;
        EXPECT_EQ(check(disk.directory, said), 1) << c.what << "\n" << said;
        // A new DriveFiles reads the disk afresh and gives the problems one by one, which the
        // printed text does not.
        CheckReport report = checkDataDrive(DriveFiles(disk.directory));
        // ASSERT rather than EXPECT, because the loop below indexes problems by the positions of
        // the expected lines and must not run past its end.
        ASSERT_EQ(report.problems.size(), c.said.size()) << c.what << "\n" << said;
        // rfind with position 0 can only match at the very start, so this is a prefix test; the
        // order of the problems counts as well.
        for (std::size_t i = 0; i < c.said.size(); ++i)
            EXPECT_EQ(report.problems[i].rfind(c.said[i], 0), 0u) << c.what << "\n"
                                                                  << report.problems[i];
    }
}

// A blank record behind the last one is what the asset/liability reorganisation leaves: it holds
// nothing and is no fault; a record that holds something beyond the count still is, blank ones
// around it or not.
TEST(DataCheck, BlankRecordsBeyondTheCountAreNoFault) {
    const std::string blank(kAssetRecordLength, ' ');
    // Numbered 3, so directly behind the two counted records it is in its right place and only the
    // count is at odds with it.
    const std::string third = newAssetRecord(3, "070526");
    struct Case {
        const char* what;
        std::string behind;  // what ASSTLIAB.DAT holds after its two counted records
        std::string said;    // the one problem, or "" for a sound disk
    } cases[] = {
        {"one blank record", blank, ""},
        {"two blank records and a blank part record", blank + blank + "   ", ""},
        {"a blank record, then one that holds something", blank + third,
         "ASSTLIAB.DAT: holds 1 record beyond the count of 2"},
        {"a record that holds something", third,
         "ASSTLIAB.DAT: holds 1 record beyond the count of 2"},
    };
    for (const Case& c : cases) {
        SoundDisk disk;
        // ARECORD.CNT stays at 2. With a blank and then the third record behind them the file
        // holds four records, yet the line must say 1 beyond the count: blank ones are not
        // counted.
        disk.write("ASSTLIAB.DAT", disk.read("ASSTLIAB.DAT") + c.behind);
        std::string said;
        EXPECT_EQ(check(disk.directory, said), c.said.empty() ? 0 : 1) << c.what << "\n" << said;
        CheckReport report = checkDataDrive(DriveFiles(disk.directory));
        if (c.said.empty()) {
            EXPECT_TRUE(report.problems.empty()) << c.what << "\n" << said;
        } else {
            ASSERT_EQ(report.problems.size(), 1u) << c.what << "\n" << said;
            EXPECT_EQ(report.problems[0].rfind(c.said, 0), 0u) << c.what << "\n" << said;
        }
    }
}

// What a kill leaves beside the data files is named, with what becomes of it; the session lock
// and a file that only looks like a leftover are not.
TEST(DataCheck, LeftoversOfAKillAreNamed) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::vector<std::string> said;  // the start of each problem, in order
    } cases[] = {
        {"a journal's temporary file",
         {".TRANSACT.JNL.a1B2c3"},
         {".TRANSACT.JNL.a1B2c3: the temporary file of a write of TRANSACT.JNL that was stopped "
          "before it took the file's place; nothing reads it, and the next start of a "
          "transaction program removes it."}},
        {"a payer file's and an unknown kind's",
         {".PAYER.INF.Zz0099", ".IMPORTED.DAT.qwerty"},
         {".IMPORTED.DAT.qwerty: the temporary file of a write of IMPORTED.DAT",
          ".PAYER.INF.Zz0099: the temporary file of a write of PAYER.INF"}},
        {"a reorganisation never used", {"ASSTLIAB.TMP"},
         {"ASSTLIAB.TMP: the records of a reorganisation that was stopped before it used them"}},
        {"a reorganisation stopped in the middle",
         {"ASSTLIAB.TMP", "ALREORG.JNL"},
         {"ALREORG.JNL: a reorganisation of the asset/liability records was stopped",
          "ASSTLIAB.TMP: the reorganised records"}},
        {"a budget's",
         {".BUDGET26.DAT.x1y2z3"},
         {".BUDGET26.DAT.x1y2z3: the temporary file of a write of BUDGET26.DAT that was stopped "
          "before it took the file's place; nothing reads it, and the next write of that budget "
          "removes it."}},
        {"names of other shapes", {".homefin.lock", ".PAYER.INF.short", "PAYER.INF.abcdef"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundDisk disk;
        // The contents are beside the point: these leftovers are told by name and presence alone.
        for (const std::string& name : c.files) disk.write(name, "left");
        const CheckReport report = checkDataDrive(DriveFiles(disk.directory));
        ASSERT_EQ(report.problems.size(), c.said.size());
        for (std::size_t i = 0; i < c.said.size(); ++i)
            EXPECT_EQ(report.problems[i].rfind(c.said[i], 0), 0u) << report.problems[i];
    }
}

// A budget of each year is read as the budget programs read it: a sound one passes, a damaged
// or cut-short one is named with what is wrong.
TEST(DataCheck, BudgetFilesAreRead) {
    SoundDisk disk;
    // The file name carries the last two digits of the year, so 1999 goes with BUDGET99.DAT and
    // 2026 with budget26.dat.
    BudgetYear budget = newBudgetYear(1999);
    budget.lines[0].budget.fill(10000);
    disk.write("BUDGET99.DAT", budgetFileText(budget));
    std::string said;
    EXPECT_EQ(check(disk.directory, said), 0) << said;
    std::string damaged = budgetFileText(newBudgetYear(2026));
    // Three records are skipped, so the letter falls in the fourth, the one the message names.
    damaged[kBudgetRecordLength * 3 + 10] = 'x';
    // The lower-case name shows that the file is found whatever its case and is quoted as the
    // directory spells it. It also has to come before BUDGET27.DAT, though in plain byte order
    // lower case sorts after upper case.
    disk.write("budget26.dat", damaged);
    disk.write("BUDGET27.DAT", budgetFileText(newBudgetYear(2027)).substr(0, 1000));
    const CheckReport report = checkDataDrive(DriveFiles(disk.directory));
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(report.problems[1].rfind("BUDGET27.DAT: the budget of 2027 does not read (is 1000 "
                                       "bytes, not 46150): the budget programs refuse it",
                                       0),
              0u)
        << report.problems[1];
    EXPECT_EQ(report.problems[0].rfind(
                  "budget26.dat: the budget of 2026 does not read (record 4 (0104): a budget", 0),
              0u)
        << report.problems[0];
}

// What a line quotes of the drive's files reaches the terminal as printable text.
TEST(DataCheck, ControlBytesOfAFileAreShownAsEscapes) {
    SoundDisk disk;
    // The length is given because a plain literal would end at the zero byte.
    const std::string id("\x1b\0", 2);
    // The same two bytes go into slots 1 and 6, so the check finds a repeated ID and has to quote
    // it. Neither raw byte may appear in the output, only the text \x1b\0.
    disk.replaceAt("GENERAL.INF", 0, id);
    disk.replaceAt("GENERAL.INF", 5 * kAccountRecordLength, id);
    std::string said;
    EXPECT_EQ(check(disk.directory, said), 1) << said;
    EXPECT_EQ(said.find_first_of(std::string("\x1b\0", 2)), std::string::npos) << said;
    EXPECT_NE(said.find("GENERAL.INF: the account ID \\x1b\\0 is used again in slot 6"),
              std::string::npos)
        << said;
}

TEST(DataCheck, ManyFaultyRecordsMakeOneLine) {
    SoundDisk disk;
    // The bad date is meant to be the only fault: the account and amounts are empty, GENERAL.INF
    // holds no accounts, the count is the true 40, and the last search of record 2 still lies
    // within the register. The forty faults must fold into one line that lists the first five and
    // counts the other 35.
    std::string records;
    for (int i = 0; i < 40; ++i)
        records += testing::storedRecord("  ", "", "999999", "BAD DATE", 0, 0);
    disk.write("TRANSACT.DAT", records);
    disk.write("TRECORD.CNT", testing::counterFile(40));
    disk.write("GENERAL.INF", testing::accountFile({}));
    CheckReport report = checkDataDrive(DriveFiles(disk.directory));
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(
        report.problems[0].rfind("TRANSACT.DAT: records 1, 2, 3, 4, 5 and 35 more: a date", 0), 0u)
        << report.problems[0];
}

// A template slot never stored reads as empty whether it holds blanks or the zero bytes an
// earlier REGAUTO left below a slot stored further on; a template with a zero byte in its amount
// is still named.
TEST(DataCheck, TemplateSlotsNeverStoredAreNoFault) {
    std::string rent = testing::storedRecord("01", "1234", "", "RENT", 50000, 0);
    setTransactionField(rent, kBalanceField, "");
    std::string broken = rent;
    // One zero byte among other text is not an empty slot, so the amount is still tested, and a
    // zero byte is no digit.
    broken[45] = '\0';
    struct Case {
        std::string slots;
        int status;
    } cases[] = {
        {std::string(128, '\0') + std::string(128, ' ') + rent, 0},
        {std::string(128, '\0') + broken, 1},
    };
    for (const Case& c : cases) {
        SoundDisk disk;
        disk.write("AUTOTR.DAT", c.slots);
        std::string said;
        EXPECT_EQ(check(disk.directory, said), c.status) << said;
        if (c.status == 1) {
            EXPECT_NE(said.find("AUTOTR.DAT: template 2: an amount or split that is not a number"),
                      std::string::npos)
                << said;
        }
    }
}

// The money field read from the right gives what the plain reading from the left gives, for
// every text of up to six characters over blanks, signs, digits, a letter and a NUL byte.
TEST(DataCheck, MoneyFieldsAreToldAsThePlainReadingTellsThem) {
    // The reference rule: leading blanks are skipped, then an optional minus sign, then nothing
    // but digits and at least one of them. An empty or all-blank field counts as valid. So "  -5"
    // passes, while "-", "+5", "5 0" and "5 " fail.
    const auto plain = [](std::string_view field) {
        std::size_t at = field.find_first_not_of(' ');
        if (at == std::string_view::npos) return true;
        if (field[at] == '-') ++at;
        if (at == field.size()) return false;
        for (; at < field.size(); ++at)
            if (!std::isdigit(static_cast<unsigned char>(field[at]))) return false;
        return true;
    };
    // The explicit 7 keeps the zero byte and the plus sign behind it in the alphabet.
    const std::string alphabet(" -05x\0+", 7);
    std::string field;
    // Builds the texts depth first in one shared string, testing each before lengthening it.
    // Lengths 0 to 6 over seven characters make 137,257 texts. It is a std::function so that the
    // body can call itself by name.
    std::function<void()> every = [&] {
        ASSERT_EQ(moneyFieldParses(field), plain(field)) << "\"" << field << "\"";
        if (field.size() == 6) return;
        for (char c : alphabet) {
            // The push and pop must stay paired, or the callers further up would go on with the
            // wrong text.
            field.push_back(c);
            every();
            field.pop_back();
        }
    };
    every();
}

// Three ways to end with status 2: a directory that does not exist, a file that fails while being
// read, and a directory with no data files in it.
TEST(DataCheck, WhatCannotBeReadEndsWithStatusTwo) {
    SoundDisk disk;
    std::string said;
    EXPECT_EQ(check(disk.directory / "missing", said), 2) << said;

    // The file has to go first, since a directory cannot be created under a name already taken.
    fs::remove(disk.directory / "PAYER.INF");
    fs::create_directory(disk.directory / "PAYER.INF");  // opens, but cannot be read
    EXPECT_EQ(check(disk.directory, said), 2) << said;
    EXPECT_NE(said.find("PAYER.INF: cannot be read"), std::string::npos) << said;

    TempDrives empty;
    EXPECT_EQ(check(empty.directory('B'), said), 2) << said;
    EXPECT_NE(said.find("holds no data files"), std::string::npos) << said;
}

}  // namespace
}  // namespace homefin
