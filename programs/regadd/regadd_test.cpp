#include "programs/regadd/regadd.h"

#include <gtest/gtest.h>

#include "common/register/balance_forward_run.h"

#include <optional>

#include "common/context/default_block.h"
#include "common/register/record_display.h"
#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/register_journal.h"
#include "formats/transaction_record.h"
#include "platform/console.h"
#include "programs/regadd/disk_full_notice.h"
#include "programs/regadd/regadd_session.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::HookedConsole;
using testing::recordAt;
using testing::storedRecord;
using testing::TestAccount;

const std::map<int, TestAccount> kAccounts{
    {1, {"01", "FIRST CHECKING", 100000}},  // 1000.00
    {2, {"02", "SECOND CHECKING", 50000}},  // 500.00
    {6, {"06", "VISA", 20000}},             // 200.00 owed
};

// Today is 07-04-26.
constexpr const char* kToday = "070426";

struct RegaddTest : ::testing::Test, testing::BasicProgramFixture<HookedConsole> {
    void SetUp() override {
        installPrograms({"REGHUB.PRG"});
        testing::layTransactionDisk(drives, kAccounts);
    }

    NextProgram run(const std::string& script) {
        return runFresh(runRegadd, ProgramId::Regadd, script);
    }

    std::string transactions() { return drives.read('B', "TRANSACT.DAT"); }
    std::string record(int number) { return recordAt(transactions(), number); }
    int recordsOnDisk() { return static_cast<int>(transactions().size() / 128); }
    RecordCounters counters() { return decodeCounters(drives.read('B', "TRECORD.CNT")); }
    std::string account(int slot) { return recordAt(drives.read('B', "GENERAL.INF"), slot, 146); }
    std::int64_t balance(int slot) { return accountBalance(account(slot), slot); }
    std::string screenRow(int row) { return console.row(row); }
    std::string helpLine() {
        std::string text = console.text(25, 3, 78);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    void putRecords(const std::vector<std::string>& records) {
        drives.write('B', "TRANSACT.DAT", testing::joinRecords(records));
        drives.write('B', "TRECORD.CNT", testing::counterFile(static_cast<int>(records.size())));
    }
    void putTemplates(const std::vector<std::string>& templates) {
        drives.write('B', "AUTOTR.DAT", testing::joinRecords(templates));
    }
};

const NextProgram kToMenu = NextProgram::handOver("REGHUB.PRG");

// Keys of a cheque from account 01: the account, cheque number 1001, today's date, payee,
// 25.00, stored with F1.
const std::string kCheque = "01{Enter}1001{Enter}{Enter}GROCER{Enter}{Home}25{Enter}{F1}";

TEST_F(RegaddTest, OpensOnTheNewTransactionRowOfAnEmptyRegister) {
    run("N");
    EXPECT_TRUE(scriptEnded);
    EXPECT_EQ(console.text(5, 2, static_cast<int>(kTransactionListHeader.size())),
              kTransactionListHeader);
    EXPECT_EQ(console.text(7, 17, 8), "07/04/26");  // the new-transaction row
    EXPECT_EQ(console.attribute(7, 2), 79);
    EXPECT_EQ(console.text(8, 2, 78), std::string(78, ' '));
    EXPECT_EQ(console.text(15, 18, 5), "0001 ");  // the form shows the new row
    EXPECT_EQ(console.text(15, 3, 13), "Transaction #");
    EXPECT_EQ(console.text(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
    EXPECT_EQ(helpLine(), "<Esc> MENU  <\x18 \x19> SELECT  <F1> ADD TRANSACTION");
}

TEST_F(RegaddTest, TheFirstRecordOfAnEmptyRegisterIsRecordOne) {
    EXPECT_EQ(run("N{Enter}" + kCheque + "{Esc}{Esc}"), kToMenu);
    ASSERT_EQ(recordsOnDisk(), 1);
    std::string expected = "U011001 " + std::string(kToday) + "GROCER" + std::string(24, ' ') +
                           "   2500" + "    97500" + "   25000000";
    for (int split = 1; split < 6; ++split) expected += "    0000000";
    expected += "  ";
    EXPECT_EQ(record(1), expected);
    EXPECT_EQ(counters().records, 1);
    EXPECT_EQ(balance(1), 97500);
    EXPECT_EQ(lastChangeDate(account(1), 1), "07/04/26");
    EXPECT_EQ(balance(2), 50000);
    EXPECT_EQ(lastChangeDate(account(2), 2), "01/01/26");  // not changed, not written
}

TEST_F(RegaddTest, EscAtTheQuestionLeavesWithoutWriting) {
    const std::string before = drives.read('B', "GENERAL.INF");
    EXPECT_EQ(run("x{Esc}"), kToMenu);
    EXPECT_EQ(drives.read('B', "GENERAL.INF"), before);
    EXPECT_EQ(transactions(), "");
}

TEST_F(RegaddTest, AMissingDataDiskCanBeLeftAtItsPrompt) {
    std::filesystem::remove(drives.directory('B') / "TRANSACT.DAT");
    run("");
    EXPECT_EQ(console.text(2, 3, 65),
              "INSERT TRANSACTION DATA DISK INTO DRIVE B AND PRESS THE ENTER KEY");
    EXPECT_EQ(run("{Esc}"), kToMenu);
    EXPECT_FALSE(drives.exists('B', "TRANSACT.DAT"));
}

TEST_F(RegaddTest, TemplatesAreOfferedInTurnThenABlankRecord) {
    std::string rent = storedRecord("01", "1234", "010126", "RENT", 50000, 0);
    std::string pay = storedRecord("06", "", "010126", "CARD FEE", 1500, 0);
    for (std::string* t : {&rent, &pay}) setTransactionField(*t, kBalanceField, "");
    putTemplates({rent, pay, testing::joinRecords({""})});

    // Template 1 is stored, then Esc gives template 2 back, F1 stores it, then the blank one.
    EXPECT_EQ(run("Y{Enter}{F1}{Esc}{Enter}{F1}{F1}{Esc}{Esc}"), kToMenu);
    ASSERT_EQ(recordsOnDisk(), 3);
    EXPECT_EQ(transactionField(record(1), kPayeeField).substr(0, 4), "RENT");
    EXPECT_EQ(transactionField(record(1), kDateField), kToday);
    EXPECT_EQ(transactionMoney(record(1), kBalanceField), 50000);  // 1000.00 - 500.00
    EXPECT_EQ(transactionField(record(2), kPayeeField).substr(0, 8), "CARD FEE");
    EXPECT_EQ(transactionMoney(record(2), kBalanceField), 21500);
    EXPECT_EQ(transactionField(record(3), kAccountIdField), "  ");
    EXPECT_EQ(transactionField(record(3), kDateField), kToday);
}

TEST_F(RegaddTest, F3BypassesATemplateUntilTheBlankOne) {
    std::string rent = storedRecord("01", "1234", "010126", "RENT", 50000, 0);
    std::string pay = storedRecord("06", "", "010126", "CARD FEE", 1500, 0);
    putTemplates({rent, pay});

    run("Y{Enter}");
    EXPECT_EQ(console.text(17, 22, 4), "RENT");
    EXPECT_NE(helpLine().find("<F3> BYPASS"), std::string::npos);

    run("Y{Enter}{F3}{F3}");
    EXPECT_EQ(console.text(17, 22, 4), "    ");  // the blank last offer
    EXPECT_EQ(helpLine(), "<Esc> ESCAPE  <\x18 \x19> PREV/NEXT FIELD  <F1> STORE  <F2> TRANSFER");

    EXPECT_EQ(run("Y{Enter}{F3}{F1}{Esc}{Esc}"), kToMenu);
    ASSERT_EQ(recordsOnDisk(), 1);
    EXPECT_EQ(transactionField(record(1), kPayeeField).substr(0, 8), "CARD FEE");
}

TEST_F(RegaddTest, DecliningOrAnEmptyFirstSlotOffersNoTemplate) {
    putTemplates({testing::joinRecords({""}), storedRecord("01", "", "", "RENT", 100, 0)});
    run("Y{Enter}");
    EXPECT_EQ(console.text(17, 22, 4), "    ");
    EXPECT_EQ(helpLine().find("BYPASS"), std::string::npos);

    putTemplates({storedRecord("01", "", "", "RENT", 100, 0)});
    run("N{Enter}");
    EXPECT_EQ(console.text(17, 22, 4), "    ");
}

TEST_F(RegaddTest, SplitsShareTheAmount) {
    // 100.00 fills split (a); 60.00 in (a) leaves 40.00 for (b); an asset split of 50.00 (1501)
    // takes nothing from the rest.
    const std::string entry = "01{Enter}{Enter}{Enter}{Enter}{Home}100{Enter}";
    EXPECT_EQ(run("N{Enter}" + entry + "{F1}" + entry + "{Home}60{Enter}{Enter}{F1}" + entry +
                  "{Home}50{Enter}1501{Enter}{F1}{Esc}{Esc}"),
              kToMenu);
    ASSERT_EQ(recordsOnDisk(), 3);
    auto split = [&](int number, int s) {
        return std::pair{transactionMoney(record(number), splitAmountField(s)),
                         splitIndex(record(number), s)};
    };
    EXPECT_EQ(split(1, 0), std::pair(std::int64_t{10000}, 0));
    EXPECT_EQ(split(2, 0), std::pair(std::int64_t{6000}, 0));
    EXPECT_EQ(split(2, 1), std::pair(std::int64_t{4000}, 0));
    EXPECT_EQ(split(3, 0), std::pair(std::int64_t{5000}, 1501));
    EXPECT_EQ(split(3, 1), std::pair(std::int64_t{10000}, 0));
}

TEST_F(RegaddTest, TransfersWriteARecordForEachAccount) {
    struct Case {
        const char* target;
        int slot;
        const char* reference;
        std::int64_t targetBalance;
    };
    for (const Case& c : {Case{"02", 2, "d    ", 52500}, Case{"06", 6, "p    ", 17500}}) {
        testing::layTransactionDisk(drives, kAccounts);
        EXPECT_EQ(run("N{Enter}01" + std::string(c.target) +
                      "{Enter}1001{Enter}{Enter}MOVE{Enter}{Home}25{Enter}{F1}{Esc}{Esc}"),
                  kToMenu);
        ASSERT_EQ(recordsOnDisk(), 2) << c.target;
        EXPECT_EQ(transactionField(record(1), kAccountIdField), "01");
        EXPECT_EQ(transactionField(record(1), kReferenceField), "1001 ");
        EXPECT_EQ(transactionMoney(record(1), kBalanceField), 97500);
        EXPECT_EQ(transactionMoney(record(1), splitAmountField(0)), 2500);

        const std::string second = record(2);
        EXPECT_EQ(transactionField(second, kAccountIdField), c.target);
        EXPECT_EQ(transactionField(second, kReferenceField), c.reference);
        EXPECT_EQ(transactionField(second, kPayeeField).substr(0, 4), "MOVE");
        EXPECT_EQ(transactionMoney(second, kAmountField), 2500);
        EXPECT_EQ(transactionMoney(second, kBalanceField), c.targetBalance);
        for (int split = 0; split < kSplitCount; ++split) {
            EXPECT_EQ(transactionMoney(second, splitAmountField(split)), 0);
            EXPECT_EQ(splitIndex(second, split), 0);
        }
        EXPECT_EQ(counters().records, 2);
        EXPECT_EQ(balance(1), 97500);
        EXPECT_EQ(balance(c.slot), c.targetBalance);
    }
}

TEST_F(RegaddTest, ReferenceCodesOfTransfersAndCharges) {
    // "D" in a transfer is stored blank (a cash withdrawal from 01); "c" on a charge account
    // adds to the amount owed.
    EXPECT_EQ(run("N{Enter}0102{Enter}D{Enter}{Enter}{Enter}{Home}10{Enter}{F1}"
                  "06{Enter}c{Enter}{Enter}{Enter}{Home}10{Enter}{F1}{Esc}{Esc}"),
              kToMenu);
    ASSERT_EQ(recordsOnDisk(), 3);
    EXPECT_EQ(transactionField(record(1), kReferenceField), "     ");
    EXPECT_EQ(transactionMoney(record(1), kBalanceField), 99000);
    EXPECT_EQ(transactionField(record(3), kReferenceField), "c    ");
    EXPECT_EQ(transactionMoney(record(3), kBalanceField), 21000);
    EXPECT_EQ(balance(6), 21000);
}

TEST_F(RegaddTest, F2CarriesTheNextChequeNumber) {
    EXPECT_EQ(run("N{Enter}" + kCheque + "{F2}{Enter}{F2}{Enter}{Enter}{F2}{F1}{Esc}{Esc}"),
              kToMenu);
    ASSERT_EQ(recordsOnDisk(), 2);
    EXPECT_EQ(transactionField(record(2), kAccountIdField), "01");
    EXPECT_EQ(transactionField(record(2), kReferenceField), "1002 ");
    EXPECT_EQ(transactionField(record(2), kPayeeField).substr(0, 6), "GROCER");
}

TEST_F(RegaddTest, ModifyingMovesARecordToAnotherAccountAndKeepsItsMarks) {
    std::string cheque = storedRecord("01", "1001", "060126", "GROCER", 2500, 97500);
    setClearanceFlag(cheque, 'R');
    setChequeMark(cheque, '+');
    putRecords({cheque});
    drives.write('B', "GENERAL.INF",
                 testing::accountFile({{1, {"01", "FIRST", 97500}}, {2, {"02", "SECOND", 50000}}}));

    // Only a new entry offers a transfer in the account field's help.
    run("N{Enter}");
    EXPECT_EQ(console.text(2, 3, 66),
              "ENTER THE ACCOUNT ID, OR TWO IDS FOR A TRANSFER  <F5> ACCOUNT LIST");
    run("N{Up}{Enter}");
    EXPECT_EQ(console.text(2, 3, 66), fitText("ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST", 66));

    // Leaving, N leaves the running balances to Balance Forward (the record moved its money).
    EXPECT_EQ(run("N{Up}{Enter}{Home}02{F1}{Esc}N"), kToMenu);
    ASSERT_EQ(recordsOnDisk(), 1);
    const std::string modified = record(1);
    EXPECT_EQ(modified[0], 'R');
    EXPECT_EQ(modified[126], '+');
    EXPECT_EQ(transactionField(modified, kAccountIdField), "02");
    EXPECT_EQ(transactionMoney(modified, kBalanceField), 47500);
    EXPECT_EQ(counters().records, 1);
    EXPECT_EQ(balance(1), 100000);  // the cheque no longer counts against 01
    EXPECT_EQ(balance(2), 47500);
}

// A correction that moves money leaves the later records' balance fields out of step: leaving
// the list offers Balance Forward, and Y makes it, as REGBAL's, before the menu.
TEST_F(RegaddTest, LeavingAfterACorrectionThatMovesMoneyOffersBalanceForward) {
    auto lay = [&] {
        putRecords({storedRecord("01", "d", "060126", "SALARY", 100000, 100000),
                    storedRecord("01", "1001", "060226", "GROCER", 2500, 97500),
                    storedRecord("01", "1002", "060326", "BAKER", 1000, 96500)});
        drives.write('B', "GENERAL.INF", testing::accountFile({{1, {"01", "FIRST", 96500}}}));
    };
    // The grocer's cheque, two rows up from the new row: 25.00 becomes 175.00.
    const std::string correction = "N{Up*2}{Enter}{Down*4}{Home}175{F1}{Esc}";
    lay();
    EXPECT_EQ(run(correction), NextProgram::end());
    EXPECT_EQ(console.text(2, 3, static_cast<int>(kBalanceForwardQuestion.size())),
              kBalanceForwardQuestion);
    EXPECT_EQ(transactionMoney(record(3), kBalanceField), 96500);  // not yet carried forward
    lay();
    EXPECT_EQ(run(correction + "Y{Esc}"), kToMenu);
    EXPECT_EQ(transactionMoney(record(2), kBalanceField), 82500);
    EXPECT_EQ(transactionMoney(record(3), kBalanceField), 81500);
    EXPECT_EQ(balance(1), 81500);
}

// An old cheque whose balance field is the balance just after it, long before today's.
TEST_F(RegaddTest, AModificationKeepsTheBalanceFieldUnlessTheAmountOrTheAccountChanges) {
    struct Case {
        const char* name;
        const char* keys;  // from the account field of the opened record
        std::int64_t recordBalance;
        std::int64_t accountBalance;
        const char* leaving;  // the answer to the Balance Forward question, when it is asked
    };
    const Case cases[] = {
        // Only the payee: the record keeps its 950.00, the account its 700.00.
        {"payee", "{Down*3}{Home}BAKER{F1}", 95000, 70000, ""},
        // Another number, still a cheque: the same signed amount.
        {"cheque number", "{Down}1002 {F1}", 95000, 70000, ""},
        // The amount: the balance field becomes the account's new balance.
        {"amount", "{Down*4}{Home}30{F1}", 69500, 69500, "N"},
        // A deposit instead of a cheque: the signed amount changes.
        {"reference", "{Down}d    {F1}", 75000, 75000, "N"},
    };
    for (const Case& c : cases) {
        putRecords({storedRecord("01", "1001", "060126", "GROCER", 2500, 95000)});
        drives.write('B', "GENERAL.INF", testing::accountFile({{1, {"01", "FIRST", 70000}}}));
        EXPECT_EQ(run(std::string("N{Up}{Enter}") + c.keys + "{Esc}" + c.leaving), kToMenu)
            << c.name;
        EXPECT_EQ(transactionMoney(record(1), kBalanceField), c.recordBalance) << c.name;
        EXPECT_EQ(balance(1), c.accountBalance) << c.name;
    }
}

TEST_F(RegaddTest, ABalanceForwardRecordCannotBeOpened) {
    std::string carried = storedRecord("01", "", "010126", "BALANCE FORWARD", 0, 100000);
    setRecordMark(carried, kBalanceForwardMark);
    putRecords({carried});
    run("N{Up}{Enter}{F1}");
    EXPECT_EQ(console.text(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
    EXPECT_EQ(helpLine(), "<Esc> MENU  <\x18 \x19> SELECT  <F1> MODIFY TRANSACTION");
}

TEST_F(RegaddTest, TheFifthRecordFlushesTheBatch) {
    run("N{Enter}{F1}{F1}{F1}{F1}");
    EXPECT_EQ(recordsOnDisk(), 0);
    EXPECT_EQ(counters().records, 0);

    run("N{Enter}{F1}{F1}{F1}{F1}{F1}");
    EXPECT_EQ(recordsOnDisk(), 5);
    EXPECT_EQ(counters().records, 5);

    // Three more are written when the user leaves.
    EXPECT_EQ(run("N{Enter}{F1}{F1}{F1}{Esc}{Esc}"), kToMenu);
    EXPECT_EQ(recordsOnDisk(), 8);
    EXPECT_EQ(counters().records, 8);
}

TEST_F(RegaddTest, PagingWritesThePendingRecordsFirst) {
    std::vector<std::string> records;
    for (int i = 1; i <= 10; ++i)
        records.push_back(storedRecord("01", std::to_string(1000 + i), "060126", "PAYEE", 100, 0));
    putRecords(records);

    // Records 6 to 10 and the new row; a new record 11 moves the window to 7 to 12; up to
    // the first row and beyond.
    run("N{Enter}{F1}{Esc}{Up*6}");
    EXPECT_EQ(counters().records, 11);
    EXPECT_EQ(recordsOnDisk(), 11);
    EXPECT_EQ(console.text(7, 9, 4), "1001");  // records 1 to 6, the highlight on 6
    EXPECT_EQ(console.text(12, 9, 4), "1006");
    EXPECT_EQ(console.attribute(12, 2), 79);
    EXPECT_EQ(console.text(15, 18, 4), "0006");
    EXPECT_EQ(helpLine(), "<Esc> MENU  <\x18 \x19> SELECT  <F1> MODIFY TRANSACTION");

    run("N{Up*6}{Down}");
    EXPECT_EQ(console.text(7, 9, 4), "1007");  // forward again: 7 to 11 and the new row
    EXPECT_EQ(console.attribute(7, 2), 79);
}

TEST_F(RegaddTest, AFullDiskShowsTheNoticeAndLeavesWithoutWriting) {
    const std::string accountsBefore = drives.read('B', "GENERAL.INF");
    drives.drives().setFaults('B', testing::fullAfterBytes(0));
    // Five records, the error box, then the notice waits.
    run("N{Enter}" + kCheque + "{F1}{F1}{F1}{F1}{Enter}");
    for (int line = 0; line < 10; ++line)
        EXPECT_EQ(console.text(9 + line, 21, 36), regadd::kDiskFullLines[line]) << line;
    EXPECT_EQ(console.text(8, 20, 38), "\xDA" + std::string(36, '\xC4') + "\xBF");
    EXPECT_EQ(console.text(19, 20, 38), "\xC0" + std::string(36, '\xC4') + "\xD9");
    EXPECT_EQ(console.attribute(10, 30), 112);
    EXPECT_EQ(console.tones().back(), (ToneRecord{440, 1}));

    EXPECT_EQ(run("N{Enter}" + kCheque + "{F1}{F1}{F1}{F1}{Enter}x"), kToMenu);
    EXPECT_EQ(transactions(), "");
    EXPECT_EQ(counters().records, 0);
    EXPECT_EQ(drives.read('B', "GENERAL.INF"), accountsBefore);
}

// A register of `count` records, each with its record number as the reference.
std::vector<std::string> numberedRecords(int count) {
    std::vector<std::string> records(static_cast<std::size_t>(count), blankTransaction(kToday));
    for (int number = 1; number <= count; ++number)
        setTransactionField(records[number - 1], kReferenceField, std::to_string(number % 100000));
    return records;
}

TEST_F(RegaddTest, AFullRegisterOffersNoNewRow) {
    putRecords(numberedRecords(kMaxRecordNumber));
    run("N{Down}");
    EXPECT_TRUE(scriptEnded);
    EXPECT_EQ(console.text(12, 9, 5), "32767");  // the last row is the last record
    EXPECT_EQ(console.attribute(12, 2), 79);
    EXPECT_EQ(console.text(15, 18, 5), "32767");
    EXPECT_EQ(console.text(2, 3, static_cast<int>(regadd::kRegisterFullMessage.size())),
              regadd::kRegisterFullMessage);
    EXPECT_EQ(helpLine(), "<Esc> MENU  <\x18 \x19> SELECT  <F1> MODIFY TRANSACTION");
    // Enter modifies the last record; the count stays.
    EXPECT_EQ(run("N{Enter}{Down}{Home}X{F1}{Esc}"), kToMenu);
    EXPECT_EQ(counters().records, kMaxRecordNumber);
    EXPECT_EQ(recordsOnDisk(), kMaxRecordNumber);
    EXPECT_EQ(transactionField(record(kMaxRecordNumber), kReferenceField), "X    ");
}

TEST_F(RegaddTest, StoringTheLastRecordNumberShowsTheNoticeAndEndsTheEntries) {
    putRecords(numberedRecords(kMaxRecordNumber - 1));
    run("N{Enter}" + kCheque);
    ASSERT_TRUE(scriptEnded);
    EXPECT_EQ(console.text(11, 21, 36), regadd::kDiskFullLines[2]);  // the notice waits

    run("N{Enter}" + kCheque + "x{Down}");  // back in the list, which ends at the cheque
    ASSERT_TRUE(scriptEnded);
    EXPECT_EQ(console.text(12, 9, 5), "1001 ");
    EXPECT_EQ(console.attribute(12, 2), 79);
    EXPECT_EQ(console.text(15, 18, 5), "32767");
    EXPECT_EQ(console.text(2, 3, static_cast<int>(regadd::kRegisterFullMessage.size())),
              regadd::kRegisterFullMessage);

    EXPECT_EQ(run("N{Enter}" + kCheque + "x{Esc}"), kToMenu);
    EXPECT_EQ(counters().records, kMaxRecordNumber);
    EXPECT_EQ(transactionField(record(kMaxRecordNumber), kReferenceField), "1001 ");
}

TEST_F(RegaddTest, ATransferNeedingTwoRecordNumbersWhereOneIsLeftIsRefused) {
    putRecords(numberedRecords(kMaxRecordNumber - 1));
    EXPECT_EQ(run("N{Enter}0102{Enter}1001{Enter}{Enter}MOVE{Enter}25{F1}x{Esc}"), kToMenu);
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(counters().records, kMaxRecordNumber - 1);
    EXPECT_EQ(recordsOnDisk(), kMaxRecordNumber - 1);
}

// The size of the journal of a batch of `records` records that changes `balances` balances.
std::int64_t journalSize(std::size_t records, std::size_t balances) {
    RegisterJournal journal;
    journal.records.resize(records, {1, ""});
    journal.recordCount = 1;
    journal.balances.resize(balances, {1, 0, ""});
    return static_cast<std::int64_t>(encodeJournal(journal).size());
}

TEST_F(RegaddTest, AFullDiskInTheMiddleOfABatchLeavesNothingCounted) {
    // The journal and two records of the batch reach the disk before it is full: the count does
    // not include them, no journal is left to add them later, and the next session stores its
    // records from record 1 again.
    console.onKey = [&](const std::string&) {
        if (console.keysLeft() == 2)
            drives.drives().setFaults('B', testing::fullAfterBytes(journalSize(5, 1) + 256));
    };
    EXPECT_EQ(run("N{Enter}{F1}{F1}{F1}{F1}{F1}{Enter}x"), kToMenu);
    EXPECT_EQ(counters().records, 0);
    EXPECT_EQ(recordsOnDisk(), 2);
    EXPECT_FALSE(drives.exists('B', kJournalFile));

    drives.drives().clearFaults('B');
    console.onKey = nullptr;
    EXPECT_EQ(run("N{Enter}" + kCheque + "{Esc}{Esc}"), kToMenu);
    EXPECT_EQ(counters().records, 1);
    EXPECT_EQ(transactionField(record(1), kReferenceField), "1001 ");
}

TEST_F(RegaddTest, AFullDiskWhileWritingTheBalancesLeavesThemToTheJournal) {
    // The journal, the record and the count fit; GENERAL.INF does not. The record counts, so
    // its balance must follow: the journal stays, and the next opening of the register writes
    // the balance.
    const std::string accountsBefore = drives.read('B', "GENERAL.INF");
    console.onKey = [&](const std::string&) {
        if (console.keysLeft() == 2)
            drives.drives().setFaults('B', testing::fullAfterBytes(journalSize(1, 1) + 128 + 6));
    };
    EXPECT_EQ(run("N{Enter}" + kCheque + "{Esc}{Esc}ab"), kToMenu);
    EXPECT_EQ(console.keysLeft(), 0u);  // the error box and the notice each took a key
    EXPECT_EQ(recordsOnDisk(), 1);
    EXPECT_EQ(counters().records, 1);
    EXPECT_EQ(drives.read('B', "GENERAL.INF"), accountsBefore);
    EXPECT_TRUE(drives.exists('B', kJournalFile));

    drives.drives().clearFaults('B');
    console.onKey = nullptr;
    EXPECT_EQ(run("N{Enter}{Esc}{Esc}"), kToMenu);
    EXPECT_EQ(balance(1), transactionMoney(record(1), kBalanceField));
    EXPECT_FALSE(drives.exists('B', kJournalFile));
}

TEST_F(RegaddTest, AFailedBatchIsWrittenAgainWholeAfterThePrompt) {
    // The disk is write-protected when the fifth record is stored; the user removes the
    // protection at the data-disk prompt.
    console.onKey = [&](const std::string& keyText) {
        if (console.keysLeft() == 4) drives.drives().setFaults('B', testing::writeProtected());
        if (keyText == "x") drives.drives().clearFaults('B');
    };
    EXPECT_EQ(run("N{Enter}{F1}{F1}{F1}{F1}{F1}{Enter}x{Esc}{Esc}"), kToMenu);
    EXPECT_EQ(recordsOnDisk(), 5);
    EXPECT_EQ(counters().records, 5);
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(transactionField(record(number), kDateField), kToday) << number;
}

// A lost or damaged TRECORD.CNT on a register of ten records: the count comes from the file,
// the user is told, and the new entry is record 11.
TEST_F(RegaddTest, ALostRecordCountKeepsEveryStoredRecord) {
    struct Case {
        const char* what;
        std::optional<std::string> counterFile;  // nothing: the file is missing
    };
    const Case cases[] = {
        {"removed", std::nullopt},
        {"empty", std::string()},
        {"negative", testing::counterFile(-3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::vector<std::string> ten;
        for (int n = 1; n <= 10; ++n)
            ten.push_back(storedRecord("01", "0001", "060126", "OLD " + std::to_string(n), 100,
                                       100000 - 100 * n));
        putRecords(ten);
        if (c.counterFile)
            drives.write('B', "TRECORD.CNT", *c.counterFile);
        else
            std::filesystem::remove(drives.directory('B') / "TRECORD.CNT");
        const std::string before = transactions();
        bool told = false;
        console.onKey = [&](const std::string&) {
            if (console.text(2, 3, 24) != "TRECORD.CNT WAS DAMAGED:") return;
            told = true;
            EXPECT_EQ(console.text(2, 3, 64),
                      "TRECORD.CNT WAS DAMAGED: ALL 10 RECORDS OF TRANSACT.DAT ARE KEPT");
            EXPECT_EQ(helpLine(), "<Enter> CONTINUE");
        };
        EXPECT_EQ(run("N{Enter}{Enter}" + kCheque + "{Esc}{Esc}"), kToMenu);
        console.onKey = nullptr;
        EXPECT_TRUE(told);
        EXPECT_EQ(transactions().substr(0, before.size()), before);
        EXPECT_EQ(recordsOnDisk(), 11);
        EXPECT_EQ(counters().records, 11);
        EXPECT_EQ(transactionField(record(11), kPayeeField).substr(0, 6), "GROCER");
    }
}

// A kill after a batch must not leave GENERAL.INF behind the records: the next session would
// continue the running balance from the stale value.
TEST_F(RegaddTest, TheBalancesFollowEachBatchToTheDisk) {
    run("N{Enter}" + kCheque + kCheque + kCheque + kCheque + kCheque);
    EXPECT_TRUE(scriptEnded);  // still in the program: nothing was written on leaving
    EXPECT_EQ(counters().records, 5);
    EXPECT_EQ(balance(1), transactionMoney(record(5), kBalanceField));
    EXPECT_EQ(balance(1), 100000 - 5 * 2500);
    EXPECT_EQ(balance(2), 50000);
}

// The window closed or SIGTERM: the program leaves as on Esc, writes what waits, and ends
// without handing over, wherever it was.
TEST_F(RegaddTest, TheTerminateKeyLeavesAsEscWithoutHandingOver) {
    struct Case {
        const char* what;
        std::string script;
        int records;
        std::int64_t balance;
    };
    const Case cases[] = {
        {"at the question", "{Terminate}", 0, 100000},
        {"in the list after a stored cheque", "N{Enter}" + kCheque + "{Terminate}", 1, 97500},
        {"half way through the next entry", "N{Enter}" + kCheque + "01{Enter}77{Terminate}", 1,
         97500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EXPECT_EQ(run(c.script), NextProgram::end());
        EXPECT_FALSE(scriptEnded);
        EXPECT_EQ(recordsOnDisk(), c.records);
        EXPECT_EQ(counters().records, c.records);
        EXPECT_EQ(balance(1), c.balance);
    }
}

}  // namespace
}  // namespace homefin
