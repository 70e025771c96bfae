/*
 * Runs the whole of REGFIND on scripted keys against a console in memory and a test data drive,
 * then checks screen cells and the bytes of the files. Before each test the fixture lays a
 * register of eight records and its accounts; a test may replace the register or plant a last
 * search, and then starts the program at "Transaction Search" or "Last Search". A script that runs
 * out stops the program where it waits, which is how a screen is examined half way, and
 * corrections still pending are then not written. Tests about the files therefore mostly play the
 * keys through to the menu. Files and handover block carry over from one run to the next within a
 * test.
 */
#include "programs/regfind/regfind.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "common/register/balance_forward_run.h"
#include "common/register/record_display.h"
#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "programs/regfind/search_criteria.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin::regfind {
namespace {

using testing::recordAt;
using testing::storedRecord;
using testing::TestAccount;
using testing::withSplits;

// The key is the account's slot in GENERAL.INF, the number that account() and balance() take; the
// amounts are in cents.
const std::map<int, TestAccount> kAccounts{
    {1, {"01", "FIRST CHECKING", 100000}},  // 1000.00
    {2, {"02", "SECOND CHECKING", 50000}},  // 500.00
    {6, {"06", "VISA", 20000}},             // 200.00 owed
};

// The record is taken by value, so the flag goes into a copy and a record passed from kRegister
// stays as it was for the other tests.
std::string withFlag(std::string record, char flag) {
    setClearanceFlag(record, flag);
    return record;
}

// The register most tests search: each record stands for one kind of value.
const std::vector<std::string> kRegister{
    /* 1 */ withSplits(storedRecord("01", "100", "120186", "JOHN SMITH", 5000, 95000),
                       {{4000, 101}, {1000, 105}}),
    /* 2 */ withFlag(storedRecord("01", "d", "121586", "SMITHSON", 10000, 105000), kCleared),
    /* 3 */ withSplits(storedRecord("02", "200", "011587", "ACME", 2000, 48000), {{2000, 110}}),
    /* 4 */ storedRecord("01", "", "013187", "apple store", 1000, 104000),
    /* 5 */ withSplits(storedRecord("06", "p", "020187", "BANK", 500, 19500), {{500, 2001}}),
    /* 6 */ storedRecord("01", "250", "      ", "CASH", 100, 103900),
    /* 7 */ withFlag(storedRecord("02", "cd", "011501", "DELI", 1000, 47000), kCleared),
    /* 8 */
    withSplits(storedRecord("01", "w", "123199", "BOOKS", 3000, 100900),
               {{1500, 203}, {1500, 1410}}),
};

// A run returns this only when it leaves by its own way to the transaction menu, so comparing with
// it also proves that the script held enough keys to get there.
const NextProgram kToMenu = NextProgram::handOver("REGHUB.PRG");

// The keys of a search: "S", the lower limits, the upper limits (a criterion not named is left
// as it is), F1, then the answer to the clearance question.
std::string searchKeys(const std::map<Criterion, std::string>& lower,
                       const std::map<Criterion, std::string>& upper,
                       const std::string& clearance = "N") {
    // Example: a lower payee RENT gives S, four Enters, {Home}RENT{Enter}, three Enters to cross
    // the rest of the lower form, seven Enters and F1 in the upper form, and then the clearance
    // answer.
    std::string keys = "S";
    // Enter moves on by one field, so the order of the Criterion values has to be the order of the
    // fields on the form. The last field of the lower form is left with Enter, which leads into
    // the upper form; the last one of the upper form gets F1, which starts the search.
    auto form = [&](const std::map<Criterion, std::string>& limits, bool last) {
        for (int criterion = 0; criterion < kCriterionCount; ++criterion) {
            auto typed = limits.find(static_cast<Criterion>(criterion));
            if (typed != limits.end()) keys += "{Home}" + typed->second;
            keys += last && criterion == kCriterionCount - 1 ? "{F1}" : "{Enter}";
        }
    };
    form(lower, false);
    form(upper, true);
    return keys + clearance;
}

// HookedConsole supplies the onKey hook, which lets a test look at the screen while a script is
// still running.
struct RegfindTest : ::testing::Test, testing::BasicProgramFixture<testing::HookedConsole> {
    RegfindTest() : BasicProgramFixture(ProgramId::Regfind) {}
    void SetUp() override {
        installPrograms({"REGHUB.PRG"});
        testing::layTransactionDisk(drives, kAccounts, kRegister);
    }

    // Item 2 of the handover block selects "Transaction Search" and item 3 "Last Search". The item
    // has to be set before the run, since it is how the program learns which of the two was
    // chosen.
    NextProgram search(const std::string& script) {
        block.handoverItem = 2;
        return runFresh(runRegfind, ProgramId::Regfind, script);
    }
    NextProgram lastSearch(const std::string& script) {
        block.handoverItem = 3;
        return runFresh(runRegfind, ProgramId::Regfind, script);
    }

    // The last-search count is overwritten too, with 0 unless one is given, so putLastSearch has
    // to come after this call. GENERAL.INF is not touched and keeps the balances laid in SetUp.
    void putRegister(const std::vector<std::string>& records, int lastSearchCount = 0) {
        drives.write('B', "TRANSACT.DAT", testing::joinRecords(records));
        drives.write('B', "TRECORD.CNT",
                     testing::counterFile(static_cast<int>(records.size()), 0, lastSearchCount));
    }
    // Numbers are written unchecked, so a test can plant entries such as 0 or 99 that name no
    // record. The counters are read, changed in one field and written back, which keeps the number
    // of records.
    void putLastSearch(const std::vector<int>& numbers) {
        std::string file;
        for (int number : numbers) file += encodeSearchEntry(number);
        drives.write('B', "LSTSEARC.DAT", file);
        RecordCounters counters = decodeCounters(drives.read('B', "TRECORD.CNT"));
        counters.lastSearch = static_cast<int>(numbers.size());
        drives.write('B', "TRECORD.CNT", encodeCounters(counters));
    }
    RecordCounters counters() { return decodeCounters(drives.read('B', "TRECORD.CNT")); }
    // The last search as stored: the first field-3 entries of LSTSEARC.DAT.
    std::vector<int> storedMatches() {
        // The count in TRECORD.CNT decides how many entries are valid, since the file may still
        // hold a longer, older result behind them. With a count of 2 and a file of 16 bytes only
        // the first two numbers are returned. The second test in the loop stops at the end of a
        // file that is shorter than its count.
        const std::string file = drives.read('B', "LSTSEARC.DAT");
        std::vector<int> numbers;
        for (int k = 0; k < counters().lastSearch && (k + 1) * 2 <= static_cast<int>(file.size());
             ++k)
            numbers.push_back(decodeSearchEntry(file.substr(static_cast<std::size_t>(k) * 2, 2)));
        return numbers;
    }
    std::string record(int number) { return recordAt(drives.read('B', "TRANSACT.DAT"), number); }
    // The accounts lie in GENERAL.INF as records of 146 bytes with slots counted from 1. Tests
    // that compare substr(146) are thus looking at everything behind slot 1.
    std::string account(int slot) { return recordAt(drives.read('B', "GENERAL.INF"), slot, 146); }
    std::int64_t balance(int slot) { return accountBalance(account(slot), slot); }
    // Trailing blanks are cut here and in message(), so that a test can compare with the bare text
    // whatever its length.
    std::string helpLine() {
        std::string text = console.text(25, 3, 78);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    std::string message() {
        std::string text = console.text(2, 3, 77);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    // The payees the list shows, top to bottom, and the one highlighted.
    std::vector<std::string> listedPayees() {
        // The list has six rows, 7 to 12. Blank rows are left out, so the size of the result is
        // the number of matches on the page.
        std::vector<std::string> payees;
        for (int row = 7; row <= 12; ++row) {
            std::string payee = console.text(row, 27, 30);
            while (!payee.empty() && payee.back() == ' ') payee.pop_back();
            if (!payee.empty()) payees.push_back(payee);
        }
        return payees;
    }
    std::string highlightedPayee() {
        // 79 is white on red, the highlight on a colour display. On a monochrome one no row has it
        // and the result is empty, which the monochrome test relies on.
        for (int row = 7; row <= 12; ++row)
            if (console.attribute(row, 27) == 79) {
                std::string payee = console.text(row, 27, 30);
                while (!payee.empty() && payee.back() == ' ') payee.pop_back();
                return payee;
            }
        return "";
    }
};

// --- Start-up and leaving ---------------------------------------------------------------

TEST_F(RegfindTest, AnEmptyRegisterHasNoDataToSearch) {
    putRegister({});
    // With no keys the program stops at its first wait, so the message can be read; the second run
    // then supplies the key that ends the wait.
    search("");
    EXPECT_EQ(message(), "NO DATA FOUND - PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(search("x"), kToMenu);
}

TEST_F(RegfindTest, AMissingDataDiskCanBeLeftAtItsPrompt) {
    std::filesystem::remove(drives.directory('B') / "TRANSACT.DAT");
    search("");
    EXPECT_EQ(message(), "INSERT TRANSACTION DATA DISK INTO DRIVE B AND PRESS THE ENTER KEY");
    EXPECT_EQ(helpLine(), "<Esc> MENU");
    EXPECT_EQ(search("{Esc}"), kToMenu);
}

TEST_F(RegfindTest, TheSearchScreenShowsTwoEmptyFormsAndAsksAllOrSearch) {
    search("");
    // True means that the program asked for a key the script no longer had, so it was waiting at
    // the question and had not returned.
    EXPECT_TRUE(scriptEnded);
    EXPECT_EQ(message(), "ALL TRANSACTIONS OR SEARCH?(A/S)");
    EXPECT_EQ(helpLine(), "<Esc> MENU");
    // The upper form repeats the lower one ten rows further down: titles on rows 5 and 15, the
    // first fields on rows 7 and 17.
    EXPECT_EQ(console.text(5, 56, 15), "**LOWER LIMIT**");
    EXPECT_EQ(console.text(15, 56, 15), "**UPPER LIMIT**");
    EXPECT_EQ(console.text(7, 3, 13), "Transaction #");
    EXPECT_EQ(console.text(17, 3, 13), "Transaction #");
    EXPECT_EQ(console.text(12, 3, 18), "Transaction Amount");
    EXPECT_EQ(console.text(11, 63, 6), "Amount");  // only split (b) of the short form
    EXPECT_EQ(console.text(11, 44, 6), "      ");
    EXPECT_EQ(console.attribute(7, 3), 31);
    search("S{Enter}");
    EXPECT_EQ(message(), "ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST");  // one account, two places
}

TEST_F(RegfindTest, EscAtTheQuestionsLeavesWithoutTouchingTheLastSearch) {
    putLastSearch({2, 4});
    // The three scripts leave at the first question, at the clearance question and at the choice
    // of status that follows Y. None has started a scan, so the stored result must still be
    // records 2 and 4.
    for (const char* script : {"{Esc}", "S{F1}{Esc}", "S{F1}Y{Esc}"}) {
        EXPECT_EQ(search(script), kToMenu) << script;
        EXPECT_EQ(storedMatches(), (std::vector<int>{2, 4})) << script;
    }
}

// --- Searching ---------------------------------------------------------------------------

TEST_F(RegfindTest, AllTransactionsBecomeTheLastSearch) {
    // A starts the search and opens the list on its result, Esc leaves the list, and N declines
    // another search.
    EXPECT_EQ(search("A{Esc}N"), kToMenu);
    EXPECT_EQ(storedMatches(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(counters().records, 8);
    // Blank criteria without a clearance filter find the same.
    EXPECT_EQ(search("S{F1}N{Esc}N"), kToMenu);
    EXPECT_EQ(storedMatches(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

struct KeyedSearch {
    const char* name;
    std::map<Criterion, std::string> lower;
    std::map<Criterion, std::string> upper;
    const char* clearance;
    std::vector<int> found;
};

TEST_F(RegfindTest, TheLimitsTypedFindTheirMatches) {
    // In "payees A to C", CASH matches although it sorts after a bare C, so an upper payee takes
    // in the names that begin with it; "apple store" in lower case stays out. In "century",
    // 01/15/01 counts as 2001 and comes after 12/01/99. The blank date of record 6 falls in
    // neither date range. "Cheques up to" 200 includes record 4, whose reference is blank, but not
    // the code letters.
    const KeyedSearch cases[] = {
        // A lower account alone is copied into the blank upper limit: that account only.
        {"lower account", {{kAccountCriterion, "02"}}, {}, "N", {3, 7}},
        // A lower payee alone is found anywhere in the payee.
        {"lower payee", {{kPayeeCriterion, "SMITH"}}, {}, "N", {1, 2}},
        {"payees A to C", {{kPayeeCriterion, "A"}}, {{kPayeeCriterion, "C"}}, "N", {3, 5, 6, 8}},
        // An upper-case D is the code letter d.
        {"code letter", {{kReferenceCriterion, "D"}}, {{kReferenceCriterion, "d"}}, "N", {2, 7}},
        {"cheques", {{kReferenceCriterion, "100"}}, {{kReferenceCriterion, "200"}}, "N", {1, 3}},
        {"cheques up to", {}, {{kReferenceCriterion, "200"}}, "N", {1, 3, 4}},
        {"amount up to", {}, {{kAmountCriterion, "10"}}, "N", {4, 5, 6, 7}},
        {"split amount",
         {{kSplitAmountCriterion, "10"}},
         {{kSplitAmountCriterion, "10"}},
         "N",
         {1, 4, 7}},
        {"split amount and index",
         {{kSplitAmountCriterion, "10"}, {kIndexCriterion, "105"}},
         {{kSplitAmountCriterion, "10"}, {kIndexCriterion, "105"}},
         "N",
         {1}},
        {"index range", {{kIndexCriterion, "0101"}}, {{kIndexCriterion, "0110"}}, "N", {1, 3}},
        {"index up to", {}, {{kIndexCriterion, "0105"}}, "N", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"year end",
         {{kDateCriterion, "12/01/86"}},
         {{kDateCriterion, "01/31/87"}},
         "N",
         {1, 2, 3, 4}},
        {"century", {{kDateCriterion, "12/01/99"}}, {}, "N", {7, 8}},
        {"cleared", {}, {}, "YC", {2, 7}},
        {"outstanding", {}, {}, "YO", {1, 3, 4, 5, 6, 8}},
    };
    for (const KeyedSearch& c : cases) {
        // The disk is laid again for each case, which also clears the last search; otherwise the
        // result of the case before could pass for this one's.
        testing::layTransactionDisk(drives, kAccounts, kRegister);
        EXPECT_EQ(search(searchKeys(c.lower, c.upper, c.clearance) + "{Esc}N"), kToMenu) << c.name;
        EXPECT_EQ(storedMatches(), c.found) << c.name;
    }
}

TEST_F(RegfindTest, TheRecordNumberLimitsAreHeldToTheRegister) {
    std::vector<std::string> records;
    for (int number = 1; number <= 300; ++number)
        records.push_back(storedRecord("01", "", "010187", "PAYEE", 100, 0));
    struct Case {
        const char* lower;
        const char* upper;
        std::vector<int> found;
    };
    std::vector<int> all;
    for (int number = 1; number <= 300; ++number) all.push_back(number);
    // A limit of 0 acts like a blank one, so 0 to 0 finds all 300 records. A lower limit of 500 is
    // brought down to the last record, 300. An upper limit of 10 under a lower limit of 20 is
    // raised to 20, which leaves one record.
    for (const Case& c : {Case{"0", "0", all}, Case{"500", "", {300}}, Case{"20", "10", {20}}}) {
        putRegister(records);
        EXPECT_EQ(search(searchKeys({{kNumberCriterion, c.lower}}, {{kNumberCriterion, c.upper}}) +
                         "{Esc}N"),
                  kToMenu)
            << c.lower;
        EXPECT_EQ(storedMatches(), c.found) << c.lower << " to " << c.upper;
    }
}

TEST_F(RegfindTest, ALowerAccountAndPayeeAreShownInTheBlankUpperForm) {
    // The script stops in the lower form, on the field after the payee. The upper form already
    // shows both values, so the copy is made when a lower field is left and not when the upper
    // form is entered.
    search("S{Enter}01{Enter}{Enter}{Enter}SMITH{Enter}");
    EXPECT_EQ(console.text(17, 36, 2), "01");
    EXPECT_EQ(console.text(19, 22, 5), "SMITH");
    // A typed upper limit is not overwritten.
    search(
        "S{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}02{Up}{Up}{Up}{Up}"
        "{Up}{Up}01{Enter}");
    EXPECT_EQ(console.text(17, 36, 2), "02");
}

TEST_F(RegfindTest, TypedLimitsAreCheckedWhenTheyAreLeft) {
    // A reference's code letter in lower case, an amount in its shown form, an index with
    // leading zeros.
    search("S{Enter}{Enter}B{Enter}{Enter}{Enter}12.5{Enter}7{Enter}{Home}3{Enter}");
    EXPECT_EQ(console.text(7, 53, 5), "b    ");
    EXPECT_EQ(console.text(12, 25, 8), "   12.50");
    EXPECT_EQ(console.text(12, 62, 8), "    7.00");
    EXPECT_EQ(console.text(12, 74, 4), "0003");
    // An amount out of range is put back and edited again; so is a wrong date, after its box.
    const FormDescription shipped = readFormDescription(testing::shippedFile("REGFIND.DAT")).form;
    // The refused amount is cleared and the help text of field 6 is back on the message line,
    // which shows that the cursor is still in the amount. The wording is taken from the shipped
    // REGFIND.DAT, so a changed text there does not break the test.
    search("S{Enter}{Enter}{Enter}{Enter}{Enter}999999{Enter}");
    EXPECT_EQ(console.text(12, 25, 8), "        ");
    EXPECT_EQ(message(), fieldHelpText(shipped, 6));
    search("S{Enter}{Enter}{Enter}13/01/88{Enter}");
    EXPECT_EQ(console.text(7, 70, 8), "13/01/88");
    EXPECT_EQ(console.attribute(13, 3), 112);  // the date's explanation box is open
}

TEST_F(RegfindTest, F5PicksTheAccountAndTheIndex) {
    // Down moves from account 01 to 02 and the first Enter picks it. The second Enter leaves the
    // field, which copies 02 into the upper form, and F1 then searches from within the lower form.
    EXPECT_EQ(search("S{Enter}{F5}{Down}{Enter}{Enter}{F1}N{Esc}N"), kToMenu);
    EXPECT_EQ(storedMatches(), (std::vector<int>{3, 7}));  // 02, copied into the upper limit
    search("S{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{F5}{Enter}");
    EXPECT_EQ(console.text(12, 74, 4), "0101");
}

TEST_F(RegfindTest, F10PastesTheCalculatorIntoAnAmountLimit) {
    block.calcDisplay = "12.5";
    search("S{Enter}{Enter}{Enter}{Enter}{Enter}{F10}{Enter}{F10}{Enter}");
    EXPECT_EQ(console.text(12, 25, 8), "   12.50");
    EXPECT_EQ(console.text(12, 62, 8), "   12.50");
    // From 12.50 up, in the amount and in a split.
    EXPECT_EQ(search("S{Enter}{Enter}{Enter}{Enter}{Enter}{F10}{Enter}{F10}{F1}N{Esc}N"), kToMenu);
    EXPECT_EQ(storedMatches(), (std::vector<int>{1, 2, 3, 8}));
}

TEST_F(RegfindTest, EscInTheLowerFormClearsTheCriteriaAndInTheUpperFormKeepsThem) {
    const std::string lowerPayee = "S{Enter}{Enter}{Enter}{Enter}SMITH{Enter}";
    // Esc in the upper form: back to the question, the criteria kept.
    search(lowerPayee + "{Enter}{Enter}{Enter}{Esc}S");
    EXPECT_EQ(console.text(9, 22, 5), "SMITH");
    EXPECT_EQ(console.text(19, 22, 5), "SMITH");
    // Esc in the lower form: the next search starts blank.
    search(lowerPayee + "{Esc}S");
    EXPECT_EQ(console.text(9, 22, 5), "     ");
    EXPECT_EQ(console.text(19, 22, 5), "     ");
}

TEST_F(RegfindTest, FiftyOneMatchesAreAllStored) {
    std::vector<std::string> records;
    std::vector<int> matches;
    for (int number = 1; number <= 120; ++number) {
        // Even numbers match until 51 are found, so the last match is record 102 and the even
        // records from 104 on are FOOD.
        const bool match = number % 2 == 0 && matches.size() < 51;
        records.push_back(storedRecord("01", "", "010187", match ? "RENT" : "FOOD", 100, 0));
        if (match) matches.push_back(number);
    }
    putRegister(records);
    EXPECT_EQ(search(searchKeys({{kPayeeCriterion, "RENT"}}, {}) + "{Esc}N"), kToMenu);
    EXPECT_EQ(storedMatches(), matches);
    EXPECT_EQ(counters().lastSearch, 51);
}

TEST_F(RegfindTest, ASearchWithoutMatchesKeepsTheCriteriaAndThePreviousLastSearch) {
    putLastSearch({2, 4});
    const std::string before = drives.read('B', "LSTSEARC.DAT");
    search(searchKeys({{kPayeeCriterion, "NOBODY"}}, {}));
    EXPECT_EQ(message(), "NO TRANSACTIONS FOUND");
    EXPECT_EQ(helpLine(), "<Enter> CONTINUE");

    // Enter: back to the forms with the criteria as typed.
    search(searchKeys({{kPayeeCriterion, "NOBODY"}}, {}) + "x{Enter}");
    EXPECT_EQ(console.text(9, 22, 6), "NOBODY");
    EXPECT_EQ(console.text(19, 22, 6), "NOBODY");
    EXPECT_EQ(helpLine(), "<Esc> ESCAPE  <\x18 \x19> MOVE TO PREV/NEXT FIELD  <F1> BEGIN SEARCH");
    EXPECT_EQ(drives.read('B', "LSTSEARC.DAT"), before);
    EXPECT_EQ(storedMatches(), (std::vector<int>{2, 4}));

    // "Last Search" afterwards still lists the previous result.
    lastSearch("");
    EXPECT_EQ(listedPayees(), (std::vector<std::string>{"SMITHSON", "apple store"}));
}

TEST_F(RegfindTest, DoAnotherSearchStartsFromBlankCriteria) {
    search(searchKeys({{kPayeeCriterion, "SMITH"}}, {}) + "{Esc}");
    EXPECT_EQ(message(), "DO ANOTHER SEARCH?(Y/N)");
    EXPECT_EQ(helpLine(), "<Esc> MENU");
    // Y leads back to the first question and S opens blank forms, unlike the return after a search
    // without matches, which keeps what was typed.
    search(searchKeys({{kPayeeCriterion, "SMITH"}}, {}) + "{Esc}YS");
    EXPECT_EQ(console.text(9, 22, 5), "     ");
    EXPECT_EQ(search(searchKeys({{kPayeeCriterion, "SMITH"}}, {}) + "{Esc}x{Esc}"), kToMenu);
    // After "Last Search" too: Y goes on to a new search.
    putLastSearch({5});
    EXPECT_EQ(lastSearch("{Esc}YA{Esc}N"), kToMenu);
    EXPECT_EQ(storedMatches(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// --- Last Search -------------------------------------------------------------------------

TEST_F(RegfindTest, LastSearchWithoutAStoredResultFindsNothing) {
    lastSearch("x");
    EXPECT_EQ(message(), "NO TRANSACTIONS FOUND");
    EXPECT_EQ(helpLine(), "<Enter> CONTINUE");
    // Enter goes to the menu here, since "Last Search" has no forms with criteria to return to.
    EXPECT_EQ(lastSearch("x{Enter}"), kToMenu);
}

TEST_F(RegfindTest, LastSearchSkipsEntriesThatNameNoRecord) {
    // The register has records 1 to 8, so 0, 99 and -1 are passed over and the list holds only
    // records 3 and 5.
    putLastSearch({0, 3, 99, 5, -1});
    lastSearch("");
    EXPECT_EQ(listedPayees(), (std::vector<std::string>{"ACME", "BANK"}));
    // When no entry names a record the result counts as empty, and the one Enter answers the "no
    // transactions found" message.
    putLastSearch({9, 12});
    EXPECT_EQ(lastSearch("{Enter}"), kToMenu);
}

// --- The result list ---------------------------------------------------------------------

TEST_F(RegfindTest, TheListOpensOnTheLastMatchesWithTheLastHighlighted) {
    // Eight matches do not fit into six rows, so the list opens on matches 3 to 8 with the
    // highlight on the last.
    putLastSearch({1, 2, 3, 4, 5, 6, 7, 8});
    lastSearch("");
    EXPECT_EQ(console.text(5, 2, static_cast<int>(kTransactionListHeader.size())),
              kTransactionListHeader);
    EXPECT_EQ(listedPayees(),
              (std::vector<std::string>{"ACME", "apple store", "BANK", "CASH", "DELI", "BOOKS"}));
    EXPECT_EQ(highlightedPayee(), "BOOKS");
    // Four digits and one cell for the clearance mark: the cell is blank here and holds "*" for a
    // cleared record.
    EXPECT_EQ(console.text(15, 18, 5), "0008 ");
    EXPECT_EQ(console.text(15, 36, 4), "01  ");
    EXPECT_EQ(console.text(17, 22, 5), "BOOKS");
    EXPECT_EQ(message(), "USE THE COMMAND KEYS SHOWN BELOW");
    EXPECT_EQ(helpLine(), "<Esc> ESCAPE  <\x18 \x19> SELECT  <F1> MODIFY TRANSACTION");
}

TEST_F(RegfindTest, PagesMoveBySixMatchesWithinTheResult) {
    // The cleared record 3 shows its "*" in the form.
    std::vector<std::string> records = kRegister;
    records[2] = withFlag(records[2], kCleared);
    putRegister(records);
    putLastSearch({1, 2, 3, 4, 5, 6, 7, 8});
    const std::vector<std::string> first{"JOHN SMITH",  "SMITHSON", "ACME",
                                         "apple store", "BANK",     "CASH"};
    const std::vector<std::string> last{"ACME", "apple store", "BANK", "CASH", "DELI", "BOOKS"};
    struct Case {
        const char* keys;
        const std::vector<std::string>& shown;
        const char* highlighted;
        const char* formNumber;
    };
    // From match 8 five Ups reach match 3 on the top row, and the sixth turns to matches 1 to 6
    // with the highlight on 6. The pages overlap, so Up from match 3 lands on 6 and Down from 6
    // lands on 3. With twelve Ups the eleventh is on match 1 and the last has no effect.
    const Case cases[] = {
        {"{Up*5}", last, "ACME", "0003*"},
        // Up at row 1: matches 1 to 6, the highlight on match 6.
        {"{Up*6}", first, "CASH", "0006 "},
        // Up at the first page's row 1 stays.
        {"{Up*12}", first, "JOHN SMITH", "0001 "},
        // Down at row 6 of the first page: matches 3 to 8, the highlight on match 3.
        {"{Up*6}{Down}", last, "ACME", "0003*"},
        // Down on the last row of the last page stays.
        {"{Down}", last, "BOOKS", "0008 "},
    };
    for (const Case& c : cases) {
        lastSearch(c.keys);
        EXPECT_EQ(listedPayees(), c.shown) << c.keys;
        EXPECT_EQ(highlightedPayee(), c.highlighted) << c.keys;
        EXPECT_EQ(console.text(15, 18, 5), c.formNumber) << c.keys;
    }
}

TEST_F(RegfindTest, OnAMonochromeDisplayTheHighlightAndTheFormAreBlackOnWhite) {
    block.monochrome = 1;
    putLastSearch({1, 2});
    lastSearch("");
    EXPECT_EQ(highlightedPayee(), "");  // no row in white on red
    // The second of the two matches, on row 8, is highlighted; row 7 has the normal attribute.
    EXPECT_EQ(console.attribute(8, 27), 112);
    EXPECT_EQ(console.attribute(7, 27), 7);
    EXPECT_EQ(console.attribute(15, 3), 112);
    search("");
    EXPECT_EQ(console.attribute(7, 3), 112);
    EXPECT_EQ(console.attribute(17, 3), 112);
}

TEST_F(RegfindTest, AListOfOneMatchStaysOnIt) {
    putLastSearch({5});
    lastSearch("{Up}{Down}{Up}");
    EXPECT_EQ(listedPayees(), std::vector<std::string>{"BANK"});
    EXPECT_EQ(highlightedPayee(), "BANK");
    EXPECT_EQ(console.text(8, 2, 78), std::string(78, ' '));
}

TEST_F(RegfindTest, ABalanceForwardRecordIsShownButCannotBeOpened) {
    std::vector<std::string> records = kRegister;
    setRecordMark(records[7], kBalanceForwardMark);
    putRegister(records);
    putLastSearch({8});
    // Neither Enter nor F1 opens the form: the help line still belongs to the list.
    lastSearch("{Enter}{F1}X");
    EXPECT_EQ(highlightedPayee(), "BOOKS");
    EXPECT_EQ(helpLine(), "<Esc> ESCAPE  <\x18 \x19> SELECT  <F1> MODIFY TRANSACTION");
    // Had Enter opened the form, Esc would only have closed it and the run would not have reached
    // the menu.
    EXPECT_EQ(lastSearch("{Enter}{Esc}N"), kToMenu);
    EXPECT_EQ(record(8), fitTransaction(records[7]));
}

TEST_F(RegfindTest, AChangedPayeeKeepsEverythingElseOfTheRecord) {
    std::vector<std::string> records = kRegister;
    // The cheque mark and the cleared flag are set beforehand so that a correction which rebuilt
    // the record from the form's fields alone would be noticed.
    setChequeMark(records[0], kChequePrinted);
    records[0] = withFlag(records[0], kCleared);
    putRegister(records);
    putLastSearch({1});
    const std::string before = drives.read('B', "GENERAL.INF");

    lastSearch("{Enter}");
    EXPECT_EQ(helpLine(),
              "<Esc> ESCAPE  <\x18 \x19> MOVE TO PREV/NEXT FIELD  <F1> STORE TRANSACTION");
    EXPECT_EQ(message(),
              "ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST");  // a correction has no transfer
    // The form opens on the account, the first field that can be changed here; three Downs pass
    // reference and date and reach the payee.
    EXPECT_EQ(lastSearch("{Enter}{Down*3}{Home}JOHN SMYTHE{F1}{Esc}N"), kToMenu);
    std::string expected = fitTransaction(records[0]);
    setTransactionField(expected, kPayeeField, "JOHN SMYTHE");
    EXPECT_EQ(record(1), expected);  // flag, cheque mark, amount, splits and balance field kept
    EXPECT_EQ(balance(1), 100000);
    // The date of the change is set even though no money moved, while the accounts behind slot 1
    // keep every byte.
    EXPECT_EQ(lastChangeDate(account(1), 1), "07/04/26");
    EXPECT_EQ(drives.read('B', "GENERAL.INF").substr(146), before.substr(146));
}

TEST_F(RegfindTest, EscInTheFormPutsTheRecordBack) {
    putLastSearch({1});
    const std::string before = drives.read('B', "GENERAL.INF");
    // The first Esc gives up the form with the payee typed, the second leaves the list. No Balance
    // Forward question comes in between, so one N is enough.
    EXPECT_EQ(lastSearch("{Enter}{Down*3}{Home}CHANGED{Esc}{Esc}N"), kToMenu);
    EXPECT_EQ(record(1), fitTransaction(kRegister[0]));
    EXPECT_EQ(drives.read('B', "GENERAL.INF"), before);
}

TEST_F(RegfindTest, MovingADepositToAnotherAccountMovesItsAmount) {
    putLastSearch({2, 4});
    // Record 2: a deposit of 100.00 into 01; moved to 02. Leaving the list offers Balance
    // Forward (the balances of the later records are out of step): N, then no other search.
    EXPECT_EQ(lastSearch("{Up}{Enter}{Home}02{F1}{Esc}NN"), kToMenu);
    EXPECT_EQ(transactionField(record(2), kAccountIdField), "02");
    // The 100.00 is taken from 01, 1000.00 to 900.00, and added to 02, 500.00 to 600.00; the
    // record's own balance field takes the new balance of 02.
    EXPECT_EQ(balance(1), 90000);
    EXPECT_EQ(balance(2), 60000);
    EXPECT_EQ(transactionMoney(record(2), kBalanceField), 60000);
    EXPECT_EQ(record(2)[0], kCleared);
    for (int other : {1, 3, 4, 5, 6, 7, 8})
        EXPECT_EQ(record(other), fitTransaction(kRegister[static_cast<std::size_t>(other - 1)]));
    EXPECT_EQ(lastChangeDate(account(6), 6), "01/01/26");
}

TEST_F(RegfindTest, FiveCorrectionsAreWrittenAsOneBatchWithTheirBalances) {
    putLastSearch({1, 2, 3, 4, 6, 8});
    // Each correction adds 1.00 to the amount of a record of account 01 or 02.
    auto correct = [](const char* amount) {
        return std::string("{Enter}{Down*4}{Home}") + amount + "{F1}{Up}";
    };
    // The highlight starts on the last match, so these amounts go to records 8, 6, 4 and 3, which
    // held 30.00, 1.00, 10.00 and 20.00.
    const std::string four = correct("31") + correct("2") + correct("11") + correct("21");
    lastSearch(four);  // the keys run out: the program ends without leaving the list
    EXPECT_EQ(drives.read('B', "TRANSACT.DAT"), testing::joinRecords(kRegister));
    EXPECT_EQ(balance(1), 100000);

    // The run before wrote nothing, so the same four are typed again. The fifth, for record 2,
    // fills the batch, which is written at once although the list is never left.
    lastSearch(four + correct("101"));
    EXPECT_EQ(transactionMoney(record(8), kAmountField), 3100);
    EXPECT_EQ(transactionMoney(record(6), kAmountField), 200);
    EXPECT_EQ(transactionMoney(record(4), kAmountField), 1100);
    EXPECT_EQ(transactionMoney(record(3), kAmountField), 2100);
    EXPECT_EQ(transactionMoney(record(2), kAmountField), 10100);
    // The balances follow the batch: four records of 01 (three taken off, one deposit added),
    // one of 02.
    EXPECT_EQ(balance(1), 100000 - 100 - 100 - 100 + 100);
    EXPECT_EQ(balance(2), 50000 - 100);
    EXPECT_EQ(counters().records, 8);

    // A sixth is written when the list is left.
    testing::layTransactionDisk(drives, kAccounts, kRegister);
    putLastSearch({1, 2, 3, 4, 6, 8});
    EXPECT_EQ(lastSearch(four + correct("101") + correct("51") + "{Esc}NN"), kToMenu);
    EXPECT_EQ(transactionMoney(record(1), kAmountField), 5100);
    EXPECT_EQ(balance(1), 100000 - 100 - 100 - 100 + 100 - 100);
}

// A correction that changes what a record adds to its account leaves the balance fields of the
// later records out of step; leaving the list says so and offers Balance Forward. A correction
// that moves no money, or one of the last record, leaves the chain whole and asks nothing.
TEST_F(RegfindTest, ACorrectionThatMovesMoneyOffersBalanceForward) {
    const std::vector<std::string> chain{
        storedRecord("01", "d", "010126", "SALARY", 100000, 100000),
        storedRecord("01", "101", "010226", "CORNER SHOP", 2500, 97500),
        storedRecord("01", "102", "010326", "GROCER", 1000, 96500),
    };
    struct Case {
        const char* what;
        const char* keys;  // on the list of the last search, which shows all three
        bool asked;
        std::int64_t lastBalanceField;  // of record 3
    };
    // Typing at the start of a field replaces its contents, so {Home}175 turns 25.00 into 175.00.
    // The run then gives record 3 a balance of 1000.00 - 175.00 - 10.00 = 815.00; without it the
    // field keeps 965.00. In the last case record 3 itself is corrected, to 20.00, and its own
    // field becomes 955.00 with no later record to bring into line.
    const Case cases[] = {
        {"an amount changed, the run made", "{Up}{Enter}{Down*4}{Home}175{F1}{Esc}Y{Esc}N", true,
         81500},
        {"an amount changed, the run left", "{Up}{Enter}{Down*4}{Home}175{F1}{Esc}NN", true,
         96500},
        {"a payee changed", "{Up}{Enter}{Down*3}{Home}SHOP{F1}{Esc}N", false, 96500},
        {"the last record's amount changed", "{Enter}{Down*4}{Home}20{F1}{Esc}N", false, 95500},
    };
    bool asked = false;
    // The question has gone from the screen when the run ends, so the message line is looked at on
    // each key. The flag has to be reset for every case.
    console.onKey = [&](const std::string&) {
        if (message() == kBalanceForwardQuestion) asked = true;
    };
    for (const Case& c : cases) {
        testing::layTransactionDisk(drives, {{1, {"01", "FIRST CHECKING", 96500}}}, chain);
        putLastSearch({1, 2, 3});
        asked = false;
        EXPECT_EQ(lastSearch(c.keys), kToMenu) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(transactionMoney(record(3), kBalanceField), c.lastBalanceField) << c.what;
        // GENERAL.INF holds what the register adds up to, the run made or not.
        const std::int64_t amount2 = transactionMoney(record(2), kAmountField);
        const std::int64_t amount3 = transactionMoney(record(3), kAmountField);
        EXPECT_EQ(balance(1), 100000 - amount2 - amount3) << c.what;
    }
}

TEST_F(RegfindTest, PagingWritesThePendingCorrectionsFirst) {
    putLastSearch({1, 2, 3, 4, 5, 6, 7, 8});
    // Five Ups go from match 8 to match 3 within the page and write nothing, which also leaves the
    // disk unchanged for the second run. The sixth Up turns the page and writes the correction.
    lastSearch("{Enter}{Down*3}{Home}NEW BOOKS{F1}{Up*5}");
    EXPECT_EQ(record(8), fitTransaction(kRegister[7]));  // still waiting
    lastSearch("{Enter}{Down*3}{Home}NEW BOOKS{F1}{Up*6}");
    EXPECT_EQ(transactionField(record(8), kPayeeField).substr(0, 9), "NEW BOOKS");
}

TEST_F(RegfindTest, LeavingTheListWithoutCorrectionsWritesNothing) {
    putLastSearch({1, 2});
    const std::string accounts = drives.read('B', "GENERAL.INF");
    const std::string transactions = drives.read('B', "TRANSACT.DAT");
    EXPECT_EQ(lastSearch("{Up}{Down}{Esc}N"), kToMenu);
    EXPECT_EQ(drives.read('B', "GENERAL.INF"), accounts);
    EXPECT_EQ(drives.read('B', "TRANSACT.DAT"), transactions);
}

TEST_F(RegfindTest, TheAccountFieldIsTwoCharactersWide) {
    putLastSearch({1});
    lastSearch("{Enter}");
    EXPECT_EQ(console.text(15, 36, 4), "01  ");
    // The field being edited, with a cell on either side.
    EXPECT_EQ(console.attribute(15, 38), 79);
    EXPECT_EQ(console.attribute(15, 39), 7);
}

// The window closed or SIGTERM: REGFIND leaves as on Esc, writes what waits, and ends without
// handing over, wherever it was.
TEST_F(RegfindTest, TheTerminateKeyLeavesAsEscWritingWhatWaits) {
    struct Case {
        const char* what;
        bool transactionSearch;
        std::string script;
        const char* payeeOfRecordOne;
        std::vector<int> lastSearch;
    };
    // A search for SMITH lists records 1 and 2 with 2 highlighted, so Up is needed to correct
    // record 1. In the case half way through a second correction, the stored payee is written but
    // the account typed into the open form is dropped, so both balances stay.
    const std::string correction = "{Up}{Enter}{Down*3}{Home}JOHN SMYTHE{F1}";
    const Case cases[] = {
        {"at the first question", true, "{Terminate}", "JOHN SMITH", {2, 4}},
        {"in the lower form", true, "S{Enter}{Terminate}", "JOHN SMITH", {2, 4}},
        {"on a wrong date",
         true,
         "S{Enter}{Enter}{Enter}13/01/88{Enter}{Terminate}",
         "JOHN SMITH",
         {2, 4}},
        {"after a search without matches",
         true,
         searchKeys({{kPayeeCriterion, "NOBODY"}}, {}) + "{Terminate}",
         "JOHN SMITH",
         {2, 4}},
        {"in the list after a correction",
         true,
         searchKeys({{kPayeeCriterion, "SMITH"}}, {}) + correction + "{Terminate}",
         "JOHN SMYTHE",
         {1, 2}},
        {"half way through a correction",
         true,
         searchKeys({{kPayeeCriterion, "SMITH"}}, {}) + correction + "{Enter}{Home}02{Terminate}",
         "JOHN SMYTHE",
         {1, 2}},
        {"at the last search's empty result", false, "{Terminate}", "JOHN SMITH", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand because the framework runs it once for the test and not for each case. It
        // also clears the last search, which the final case needs to be empty.
        SetUp();
        if (c.transactionSearch) putLastSearch({2, 4});
        const NextProgram next = c.transactionSearch ? search(c.script) : lastSearch(c.script);
        EXPECT_EQ(next, NextProgram::end());
        // False shows that the Terminate key ended the program, and not a script that ran out of
        // keys.
        EXPECT_FALSE(scriptEnded);
        EXPECT_EQ(transactionField(record(1), kPayeeField), fitRecord(c.payeeOfRecordOne, 30));
        EXPECT_EQ(storedMatches(), c.lastSearch);
        EXPECT_EQ(balance(1), 100000);
        EXPECT_EQ(balance(2), 50000);
    }
}

}  // namespace
}  // namespace homefin::regfind
