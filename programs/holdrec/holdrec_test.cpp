/*
 * Plays key scripts against runHoldrec and checks the screen and the files on drive B that result.
 * A case builds a fixture for one menu item, lays the records and other files the start should
 * find, and runs a script; the checks then read the list, the counters and the data files. A
 * script that ends while the program still waits for a key stops it there, which serves both to
 * look at a screen in mid-work and to play a kill. Running the same fixture again is the next
 * start on the disk so left.
 */
#include "programs/holdrec/holdrec.h"

#include <gtest/gtest.h>

#include "common/screen/messages.h"
#include "formats/code_lists.h"
#include "formats/counters.h"
#include "formats/sequential_items.h"
#include "programs/holdrec/holdrec_session.h"
#include "tests/support/asset_test_disk.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::assetRecord;
using testing::assetRecordAt;
using testing::recordAt;

// One start of HOLDREC as HOLDHUB would make it: the menu and item go into the handover block, so
// 1,1 is Add Records, 2,1 General Information, 2,2 Search Records and 2,3 Last Search. Drive B
// plays both the asset disk and the transaction disk, which is why TRANSACT.DAT is there from the
// beginning. Until lay() is called the drive has no asset files, and WrongDiskAndEmptyRegister
// relies on that.
struct HoldrecFixture : testing::BasicProgramFixture<testing::HookedConsole> {
    HoldrecFixture(int menu, int item) : BasicProgramFixture(ProgramId::Holdrec) {
        installPrograms({"HOLDHUB.PRG"});
        block.handoverMenu = static_cast<std::int16_t>(menu);
        block.handoverItem = static_cast<std::int16_t>(item);
        drives.write('B', "TRANSACT.DAT", "");
    }
    // lastSearch is only the count kept in ARECORD.CNT; a case that needs the entries themselves
    // writes ALSSEARC.DAT after this call.
    void lay(const std::vector<std::string>& records, int lastSearch = 0) {
        testing::layAssetDisk(drives, records, lastSearch);
    }
    // Runs until the script is used up; true when HOLDREC handed back to HOLDHUB first.
    bool run(const std::string& script) {
        console.type(script);
        try {
            NextProgram next = runHoldrec(context);
            EXPECT_EQ(next, NextProgram::handOver("HOLDHUB.PRG"));
            return true;
        } catch (const KeyScriptEnded&) {
            // The exception leaves runHoldrec wherever it was waiting, so records still in the
            // pending buffer are lost, as in a kill. The files are closed here so that the checks
            // can read them and a second run can open them.
            drives.drives().closeAll();
            return false;
        }
    }
    std::string file() { return drives.read('B', "ASSTLIAB.DAT"); }
    RecordCounters counters() { return decodeCounters(drives.read('B', "ARECORD.CNT")); }
    // Row 1 of the list is screen row 7. The text starts at screen column 2, so index 1 of the
    // result is column 3, where the record number begins.
    std::string listRow(int row) { return console.text(6 + row, 2, 78); }
    // The record numbers the list shows.
    std::vector<int> listed() {
        // Reads the seven visible rows, so a longer list gives only the part on the screen. Blank
        // rows are passed over; while adding, the line of the new record has a number and counts
        // too.
        std::vector<int> numbers;
        for (int row = 1; row <= 7; ++row) {
            std::string number = console.text(6 + row, 3, 4);
            if (number != "    ") numbers.push_back(std::stoi(number));
        }
        return numbers;
    }
};

// CAR stands at the end of one description and at the start of another, with a record between them
// that lacks it, so a search has to look anywhere in the text and skip record 2. The indexes 2100,
// 2000 and 3100 are out of order on purpose of the checks that tell record order from index order.
std::vector<std::string> threeRecords() {
    return {assetRecord(1, "FAMILY CAR", "2100", 1500000, 900000),
            assetRecord(2, "HOUSE ON THE HILL", "2000", 20000000, 25000000),
            assetRecord(3, "CAR LOAN", "3100", -1200000, -800000)};
}

// The second record leaves the date empty, and neither record is given a current value. The
// closing n declines the index export that the new descriptions bring up.
TEST(Holdrec, AddsAHouseAndAMortgage) {
    HoldrecFixture f(1, 1);
    f.lay({});
    EXPECT_TRUE(
        f.run("{Enter}HOUSE{Enter}250000{Enter}03/15/88{Enter}2000{F1}"
              "{Enter}MORTGAGE{Enter}-80000{Enter}{Enter}3000{F1}{Esc}n"));
    const std::string file = f.file();
    // Two records exactly: the line for record 3 that the list offered at the end is not in the
    // file.
    ASSERT_EQ(file.size(), 2 * kAssetRecordLength);
    // The 90 characters in order: number 4, description 50, amount 8, purchase date 6, index 4,
    // date of change 6, value 8 and 4 blanks. The 250000 typed is held in cents as 25000000, and
    // 070426 is the fixture's date.
    EXPECT_EQ(assetRecordAt(file, 1), "0001HOUSE" + std::string(45, ' ') + "25000000" + "031588" +
                                          "2000" + "070426" + "25000000" + "    ");
    const std::string mortgage = assetRecordAt(file, 2);
    EXPECT_EQ(assetRecordNumber(mortgage), 2);
    EXPECT_EQ(assetMoney(mortgage, kAssetCostField), -8000000);
    EXPECT_EQ(assetMoney(mortgage, kAssetValueField), -8000000);  // followed the amount
    EXPECT_EQ(assetField(mortgage, kAssetPurchaseDateField), "      ");
    EXPECT_EQ(assetIndex(mortgage), 3000);
    EXPECT_EQ(f.counters().records, 2);
}

// After a record is added the cursor stands on the new line below it, and the form shows that
// line's blank record, not the one just stored: its fields not yet visited included.
TEST(Holdrec, TheFormShowsTheNewLineAfterARecordIsAdded) {
    HoldrecFixture f(1, 1);
    f.lay({});
    // The script stops right after F1, so the screen is what the storing itself left, with no
    // further key to redraw it.
    f.run("{Enter}HOUSE{Enter}250000{Enter}03/15/88{Enter}2000{F1}");
    EXPECT_EQ(f.console.text(17, 1, 30), "    Rec #0002 Description     ");
    EXPECT_EQ(f.console.text(19, 50, 8), "        ");     // the original date
    EXPECT_EQ(f.console.text(19, 73, 4), "    ");         // the index
    EXPECT_EQ(f.console.text(20, 66, 11), std::string(11, ' '));  // and its classification
    EXPECT_EQ(f.listRow(2).substr(1, 4), "0002");
}

// A blank parts the record number from the description's label: in the record form under the
// list and in the search forms, where the number is typed.
TEST(Holdrec, TheRecordNumberStandsApartFromTheDescriptionLabel) {
    // The first case goes up from the new line to record 3. In the other two S chooses the limit
    // forms: the cursor starts on the number in the form at row 7, six Downs reach its seventh and
    // last field, and one more enters the form at row 17. A number being typed stands without
    // leading zeros, unlike that of a stored record.
    struct Case {
        int menu, item;
        const char* script;
        int row;
        const char* shown;
    } cases[] = {
        {1, 1, "{Up}", 17, "    Rec #0003 Description CAR LOAN   "},
        {2, 2, "S7{Enter}", 7, "    Rec #7    Description            "},
        {2, 2, "S{Down*6}{Down}12{Enter}", 17, "    Rec #12   Description            "},
    };
    for (const Case& c : cases) {
        HoldrecFixture f(c.menu, c.item);
        f.lay(threeRecords());
        f.run(c.script);
        EXPECT_EQ(f.console.text(c.row, 1, 37), c.shown) << c.script;
        // The labels of the other rows stay where they are.
        EXPECT_EQ(f.console.text(c.row + 2, 37, 12), "       Date ") << c.script;
        EXPECT_EQ(f.console.text(c.row + 4, 48, 19), "     Current Value ") << c.script;
    }
}

TEST(Holdrec, TheIndexIsCheckedAndClassified) {
    // The values lie at the edges: 2999 is still an asset and 3000 already a liability, while 1999
    // and 4000 fall just outside and bring up the message at row 15 instead of a classification at
    // row 20.
    struct Case {
        const char* index;
        int row;
        int column;
        const char* shown;
    } cases[] = {
        {"2999", 20, 66, "**ASSET**  "},
        {"3000", 20, 66, "*LIABILITY*"},
        {"1999", 15, 43, "The INDEX NUMBER you have entered"},
        {"4000", 15, 43, "The INDEX NUMBER you have entered"},
    };
    for (const Case& c : cases) {
        HoldrecFixture f(1, 1);
        f.lay({});
        f.run(std::string("{Enter}HOUSE{Enter}{Enter}{Enter}") + c.index + "{Enter}");
        EXPECT_EQ(f.console.text(c.row, c.column, static_cast<int>(std::string(c.shown).size())),
                  c.shown)
            << c.index;
        // Enter on the index checks it but stores nothing; that takes F1.
        EXPECT_EQ(f.file(), "") << c.index;
    }
}

TEST(Holdrec, SixStoredRecordsAreWrittenAsFiveAndThenOne) {
    std::string six;
    // Only the description is filled in, which is enough for F1 to store the record.
    for (int i = 1; i <= 6; ++i) six += "{Enter}ITEM " + std::to_string(i) + "{F1}";
    struct Case {
        std::string script;
        std::size_t records;
    } cases[] = {{six, 5}, {six + "{Esc}n", 6}};
    // The buffer holds kPendingCapacity, five records. When the script ends after the sixth F1,
    // five are on the disk and the sixth is lost with the buffer; leaving the list with Esc writes
    // it. ARECORD.CNT must agree with the file in both cases, never running ahead of it.
    for (const Case& c : cases) {
        HoldrecFixture f(1, 1);
        f.lay({});
        f.run(c.script);
        EXPECT_EQ(f.file().size(), c.records * kAssetRecordLength);
        EXPECT_EQ(f.counters().records, static_cast<int>(c.records));
    }
}

// What a kill may leave beyond ARECORD.CNT, and the next start: whole records numbered at their
// place are counted, and the record added then follows them; anything else stays uncounted
// and the new record takes its place.
TEST(Holdrec, RecordsAKillLeftBeyondTheCountAreTakenIn) {
    const std::string blank(kAssetRecordLength, ' ');
    struct Case {
        const char* what;
        std::string beyond;  // after the two counted records
        int countedAtStart;  // by ARECORD.CNT after the start
        bool counterLost;
    };
    // ARECORD.CNT says 2 except in the last case. There it is empty, and the count of 3 has to
    // come from the records, which are numbered 1, 2 and 3 at their places. A record numbered 7 in
    // place 3 stops the counting at 2, and 40 bytes of record 4 are not a whole record, so that
    // case stops at 3.
    const Case cases[] = {
        {"two new records", assetRecord(3, "BOAT", "2100") + assetRecord(4, "BIKE", "2100"), 4,
         false},
        {"one new record and the start of another",
         assetRecord(3, "BOAT", "2100") + assetRecord(4, "BIKE", "2100").substr(0, 40), 3, false},
        {"the blank record a reorganisation leaves", blank, 2, false},
        {"a record numbered for another place", assetRecord(7, "BOAT", "2100"), 2, false},
        {"a new record and a lost counter", assetRecord(3, "BOAT", "2100"), 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldrecFixture f(1, 1);
        f.lay(threeRecords());
        // Keeps records 1 and 2 and puts the case's leftovers where record 3 was.
        f.drives.write('B', "ASSTLIAB.DAT",
                       f.file().substr(0, 2 * kAssetRecordLength) + c.beyond);
        f.drives.write('B', "ARECORD.CNT", c.counterLost ? "" : testing::counterFile(2));
        const std::string left = f.file();
        // The empty script ends at the first wait for a key, so the corrected count must reach the
        // disk before the user does anything.
        EXPECT_FALSE(f.run(""));  // waits on the list
        EXPECT_EQ(f.counters().records, c.countedAtStart);
        // The same fixture again, a second start. With 3 counted the new record becomes number 4
        // and replaces the 40 bytes left there.
        EXPECT_TRUE(f.run("{Enter}NEW ONE{F1}{Esc}n"));
        const std::string file = f.file();
        EXPECT_EQ(f.counters().records, c.countedAtStart + 1);
        EXPECT_EQ(assetField(assetRecordAt(file, c.countedAtStart + 1), kAssetDescriptionField)
                      .substr(0, 7),
                  "NEW ONE");
        // Records taken in keep their bytes. Where the count stayed at 2 the loop has nothing to
        // compare.
        for (int n = 3; n <= c.countedAtStart; ++n)
            EXPECT_EQ(assetRecordAt(file, n), assetRecordAt(left, n)) << "record " << n;
    }
}

// What a kill in the middle of a reorganisation leaves, and the next start: with the journal the
// reorganisation is finished (the new file in place, its count without the last search,
// ALCAT.DAT of the new numbers, written without a question); without a whole journal it never
// happened and its new file goes.
TEST(Holdrec, AReorganisationAKillStoppedIsFinishedOrUndoneAtTheStart) {
    const std::vector<std::string> old = {assetRecord(1, "CAR", "2100"),
                                          deletedAssetRecord(assetRecord(2, "BOAT", "2200")),
                                          assetRecord(3, "HOUSE", "2000")};
    // Sorted by index with the deleted record dropped: HOUSE goes from 3 to 1 and CAR from 1 to 2.
    const std::vector<std::string> reorganised = {assetRecord(1, "HOUSE", "2000"),
                                                  assetRecord(2, "CAR", "2100")};
    const std::string blank(kAssetRecordLength, ' ');
    struct Case {
        const char* what;
        bool newFileInPlace;  // the rename of ASSTLIAB.TMP was done
        std::string journal;  // "" for none
        bool finished;
    };
    // The 0002 of the journal is the number of records kept; 00x2 is not a number, so that journal
    // does not count as whole and the old file stands.
    const Case cases[] = {
        {"the journal written, the new file beside the old", false, "REORG 0002 1\r\n", true},
        {"the journal written, the new file in place", true, "REORG 0002 1\r\n", true},
        {"no journal yet", false, "", false},
        {"a journal that is not one", false, "REORG 00x2 1\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldrecFixture f(1, 1);
        f.lay(old, 1);
        // Entry 3 names a record of the old numbering. After the reorganisation there are only two
        // records, which is why a finished one has to set the last search count to 0.
        f.drives.write('B', "ALSSEARC.DAT", testing::searchFile({3}));
        f.drives.write('B', "ALCAT.DAT", "stale");
        const std::string newFile = testing::joinAssetRecords(reorganised) + blank;
        // With the rename done the new file already stands under the final name and there is no
        // ASSTLIAB.TMP, while ARECORD.CNT still holds the old count of 3. The start has to finish
        // from either state.
        f.drives.write('B', c.newFileInPlace ? "ASSTLIAB.DAT" : "ASSTLIAB.TMP", newFile);
        if (!c.journal.empty()) f.drives.write('B', "ALREORG.JNL", c.journal);
        EXPECT_FALSE(f.run(""));  // waits on the list
        // Both the temporary file and the journal are gone whichever way it ends, so the next
        // start has nothing to repeat.
        EXPECT_FALSE(f.drives.exists('B', "ASSTLIAB.TMP"));
        EXPECT_FALSE(f.drives.exists('B', "ALREORG.JNL"));
        if (c.finished) {
            EXPECT_EQ(f.file(), newFile);
            EXPECT_EQ(f.counters().records, 2);
            EXPECT_EQ(f.counters().lastSearch, 0);
            EXPECT_EQ(f.drives.read('B', "ALCAT.DAT"),
                      assetIndexFileText(assetIndexItems(reorganised, kReorganizedAssetNameLength)));
        } else {
            EXPECT_EQ(f.file(), testing::joinAssetRecords(old));
            EXPECT_EQ(f.counters().records, 3);
            EXPECT_EQ(f.counters().lastSearch, 1);
            EXPECT_EQ(f.drives.read('B', "ALCAT.DAT"), "stale");
        }
    }
}

TEST(Holdrec, Record1501IsRefused) {
    std::vector<std::string> records;
    for (int i = 1; i <= kMaxAssetRecords; ++i) records.push_back(assetRecord(i, "ITEM", "2000"));
    HoldrecFixture f(1, 1);
    f.lay(records);
    const std::string before = f.file();
    // The list starts on the new line after record 1500, and opening it gives the message rather
    // than a form that could be stored.
    f.run("{Enter}{Enter}");
    EXPECT_EQ(f.console.text(2, 3, 60), holdrec::kFullFileMessage);
    EXPECT_EQ(f.file(), before);
    EXPECT_EQ(f.counters().records, kMaxAssetRecords);
}

TEST(Holdrec, AChangeSetsTheDateAtOnceAndEscLeavesTheRecord) {
    HoldrecFixture f(1, 1);
    f.lay(threeRecords());
    const std::string before = f.file();
    // Up goes from the new line to record 3 and Enter opens it; the date of change shows today
    // before a character is typed.
    f.run("{Up}{Enter}");
    EXPECT_EQ(f.console.text(21, 39, 8), "07/04/26");
    HoldrecFixture g(1, 1);
    g.lay(threeRecords());
    // The first Esc drops the form with its new date, the second leaves the list. As run() returns
    // true, no question was waiting for an answer.
    EXPECT_TRUE(g.run("{Up}{Enter}{Esc}{Esc}"));
    EXPECT_EQ(g.file(), before);
    // A change of the value alone stores the record but asks nothing about the index list.
    HoldrecFixture h(1, 1);
    h.lay(threeRecords());
    // Up from the description goes round to the value. No n follows the last Esc, so a question
    // about the index list would use up the script and make run() return false.
    EXPECT_TRUE(h.run("{Up}{Enter}{Up}12345{F1}{Esc}"));
    EXPECT_EQ(assetMoney(assetRecordAt(h.file(), 3), kAssetValueField), 1234500);
    EXPECT_EQ(assetField(assetRecordAt(h.file(), 3), kAssetModifiedDateField), "070426");
    EXPECT_FALSE(h.drives.exists('B', "ALCAT.DAT"));
}

TEST(Holdrec, ADeletedRecordIsWrittenAndOnlyAllRecordsListsIt) {
    HoldrecFixture f(2, 2);
    f.lay(threeRecords());
    // All records; delete record 2; Enter and F5 on it do nothing; leave, no export; search
    // with blank limits; then all records again.
    f.run(
        "A{Up}{F5}Y{Enter}{F5}{Esc}nY"
        "S{F1}");
    EXPECT_EQ(f.listed(), (std::vector<int>{1, 3}));
    // Deleting marks the record where it is: the file keeps its length and record 3 its number.
    EXPECT_EQ(assetRecordAt(f.file(), 2), deletedAssetRecord(threeRecords()[1]));
    HoldrecFixture g(2, 2);
    g.lay({threeRecords()[0], deletedAssetRecord(threeRecords()[1]), threeRecords()[2]});
    g.run("A");
    EXPECT_EQ(g.listed(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g.listRow(2).substr(42, 26), "***** DELETED RECORD *****");
}

TEST(Holdrec, SearchingCarFindsItAnywhereAndStoresTheLastSearch) {
    HoldrecFixture f(2, 2);
    f.lay(threeRecords(), 0);
    // Lower form: the description; Down from the last field goes to the upper form.
    f.run("S{Enter}CAR{Down*5}{Down}{Enter}CAR{F1}");
    EXPECT_EQ(f.listed(), (std::vector<int>{1, 3}));
    EXPECT_EQ(f.drives.read('B', "ALSSEARC.DAT"), testing::searchFile({1, 3}));
    // The script ends on the list of results, so the last search is stored before any browsing.
    EXPECT_EQ(f.counters().lastSearch, 2);
}

TEST(Holdrec, ASearchWithoutMatchKeepsTheLimitsAndTheLastSearch) {
    HoldrecFixture f(2, 2);
    f.lay(threeRecords(), 1);
    f.drives.write('B', "ALSSEARC.DAT", testing::searchFile({2}));
    // The Enter after F1 answers the message that nothing was found and brings back the form with
    // its limits.
    f.run("S{Enter}ZEBRA{F1}{Enter}");
    EXPECT_EQ(f.console.text(7, 27, 5), "ZEBRA");
    EXPECT_EQ(f.counters().lastSearch, 1);
    EXPECT_EQ(f.drives.read('B', "ALSSEARC.DAT"), testing::searchFile({2}));
}

TEST(Holdrec, LastSearchEntriesAreHeldToTheRecordsThere) {
    HoldrecFixture f(2, 3);
    f.lay(threeRecords(), 4);
    // Four entries are counted but the register has three records, so 9 and 0 are dropped and 2
    // and 3 stay in their order.
    f.drives.write('B', "ALSSEARC.DAT", testing::searchFile({2, 9, 0, 3}));
    f.run("");
    EXPECT_EQ(f.listed(), (std::vector<int>{2, 3}));
    HoldrecFixture g(2, 3);
    g.lay(threeRecords(), 0);
    g.run("");
    EXPECT_EQ(g.console.text(2, 3, 16), holdrec::kNoRecordsMessage);
}

TEST(Holdrec, TheIndexListGoesToTheTransactionDiskForThePickList) {
    HoldrecFixture f(1, 1);
    f.lay(threeRecords());
    // Three Ups reach record 1, and the typed text replaces its description. The y accepts the
    // export and Enter answers the request for the transaction disk.
    EXPECT_TRUE(f.run("{Up*3}{Enter}THE \"BEST\" FAMILY CAR IN THE STREET{F1}{Esc}y{Enter}"));
    std::vector<std::string> items = sequentialItems(f.drives.read('B', "ALCAT.DAT"));
    ASSERT_EQ(items.size(), 11u);
    // The name is cut after 26 characters, and its double quotes come out as apostrophes.
    EXPECT_EQ(items[1], "2100 THE 'BEST' FAMILY CAR IN T");
    IndexPickList list =
        loadIndexPickList(testing::shippedFile("TRCAT.DAT"), f.drives.read('B', "ALCAT.DAT"));
    // The pages of the shipped list come first and the one from ALCAT.DAT last. Its entries follow
    // the records, not the indexes: 2100, 2000, 3100.
    ASSERT_EQ(list.pages.size(), 15u);
    EXPECT_EQ(list.pages.back().entries[0], "2100 THE 'BEST' FAMILY CAR IN T");
    EXPECT_EQ(pickEntryCode(list.pages.back().entries[2]), "3100");
}

TEST(Holdrec, GeneralInformationPages) {
    HoldrecFixture f(2, 1);
    f.lay({});
    EXPECT_TRUE(f.run("{Down}{F1}SAFE DEPOSIT BOX 12{Down}KEY IN THE DESK{F1}{Up}{Esc}"));
    const std::string notes = f.drives.read('B', "ALGENRL.INF");
    // The note typed first on the second page is number 17, so a page holds sixteen notes.
    EXPECT_EQ(recordAt(notes, 17, kNoteLength), fitNote("SAFE DEPOSIT BOX 12"));
    EXPECT_EQ(recordAt(notes, 18, kNoteLength), fitNote("KEY IN THE DESK"));
    EXPECT_EQ(recordAt(notes, 1, kNoteLength), std::string(kNoteLength, ' '));
    HoldrecFixture g(2, 1);
    g.lay({});
    // Twelve Downs from the first page would lead to page 13; the paging stops at 10.
    g.run("{Down*12}");
    EXPECT_EQ(g.console.text(6, 37, 6), "PAGE10");
}

TEST(Holdrec, WrongDiskAndEmptyRegister) {
    HoldrecFixture f(2, 2);
    // Without lay() the program asks for the asset disk, and Esc there goes back to HOLDHUB.
    EXPECT_TRUE(f.run("{Esc}"));
    HoldrecFixture g(2, 2);
    g.run("");
    EXPECT_EQ(g.console.text(2, 3, 72),
              "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
    HoldrecFixture h(2, 2);
    h.lay({});
    h.run("");
    EXPECT_EQ(h.console.text(2, 3, 41), kNoDataMessage);
}

}  // namespace
}  // namespace homefin
