/*
 * Drives the account editor with scripted keys and checks screen cells, the message line and the
 * bytes of the account file. Each fixture starts with a checking account in slot 1, a charge
 * account in slot 6 and the other slots empty. A script either leaves the program, which writes
 * the changed accounts, or runs out while a key is awaited, which keeps the screen as it was and
 * the file untouched. Tests of screen states use the second way, tests of stored records the
 * first.
 */
#include "programs/regacct/regacct.h"

#include <gtest/gtest.h>

#include "common/screen/colours.h"
#include "common/screen/messages.h"
#include "formats/account_file.h"
#include "programs/regacct/account_form.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using regacct::editHelpText;
using regacct::mainHelpText;
using testing::BeforeKeyConsole;
using testing::ProgramFixture;

const std::string kAccountFile = "GENERAL.INF";

// Fields stand in record order, and the slot number 1 passed below selects the checking layout. In
// the record the opening date is at offset 112, the closing date at 120, the last-change date at
// 128 and the balance at 136, its ten characters ending the 146.
std::string checkingRecord(const std::string& id, const std::string& number,
                           const std::string& balance = "    125.40") {
    std::vector<std::string> fields{id,         number,     "Savings",  "First Bank", "Mr Smith",
                                    "555-1234", "01/01/88", "        ", "06/30/88",   balance};
    return accountRecordFromFields(fields, 1, emptyAccountRecord());
}

// Slot number 6 selects the charge layout. The limit has to come already right-aligned in ten
// characters; it lands at offset 101.
std::string chargeRecord(const std::string& id, const std::string& limit) {
    std::vector<std::string> fields{id,         "4000 1234", "Visa Card",  "800-555", "01/01/88",
                                    "12/31/90", "05/05/88",  "     50.00", limit};
    return accountRecordFromFields(fields, 6, emptyAccountRecord());
}

struct RegacctFixture : ProgramFixture {
    RegacctFixture() : ProgramFixture(ProgramId::Regacct) {
        installPrograms({"REGHUB.PRG"});
        // The start check opens the counter file as well as GENERAL.INF; without it every test
        // would stop at the data-disk prompt.
        drives.write('B', "TRECORD.CNT", std::string(6, '\0'));
        std::vector<std::string> records(15, emptyAccountRecord());
        records[0] = checkingRecord("CK", "12-345");
        records[5] = chargeRecord("VI", "   2000.00");
        writeAccounts(records);
    }
    void writeAccounts(const std::vector<std::string>& records) {
        std::string file;
        for (const std::string& record : records) file += record;
        drives.write('B', kAccountFile, file);
    }
    // Slots count from 1, so slot 6 is read from byte 730. This reads the file, not the program's
    // table, and so sees an edit only after the program was left.
    std::string slotOnDisk(int slot) {
        return drives.read('B', kAccountFile).substr((slot - 1) * 146, 146);
    }
    // For scripts that leave the program. Leftover keys fail the test, because they mean that it
    // ended earlier than the script intended.
    NextProgram run(const std::string& script) {
        console.type(script);
        NextProgram next = runRegacct(context);
        EXPECT_EQ(console.keysLeft(), 0u) << script;
        return next;
    }
    // For scripts that stop inside the program: the exception unwinds it at the next key request,
    // before anything is saved, and the last screen and message stay readable. A second call on
    // the same fixture starts the program afresh, with slot 1 selected and the accounts read again
    // from the file.
    void runUntilScriptEnds(const std::string& script) {
        console.type(script);
        EXPECT_THROW(runRegacct(context), KeyScriptEnded) << script;
    }
};

TEST(Regacct, MainScreen) {
    RegacctFixture f;
    f.runUntilScriptEnds("");
    EXPECT_EQ(f.console.text(4, 3, 19), "TRANSACTION ACCOUNT");
    EXPECT_EQ(f.console.text(6, 3, 20), " 1. Checking ( CK  )");
    EXPECT_EQ(f.console.text(7, 3, 20), " 2. Checking (empty)");
    EXPECT_EQ(f.console.text(11, 3, 20), " 6. Charge   ( VI  )");
    // Rows are the slot number plus 5. A two-digit number begins one column further left, so that
    // the point stays in column 5 and the account kind in column 7.
    EXPECT_EQ(f.console.text(15, 2, 21), " 10. Charge   (empty)");
    EXPECT_EQ(f.console.attribute(6, 6), kFieldHighlight);
    // The highlight leaves out the slot number and runs one column past the closing parenthesis in
    // column 22.
    EXPECT_EQ(f.console.attribute(6, 23), kFieldHighlight);
    EXPECT_EQ(f.console.attribute(7, 6), kNormal);
    EXPECT_EQ(f.console.text(4, 26, 1), "\xDA");
    EXPECT_EQ(f.console.text(22, 79, 1), "\xD9");
    EXPECT_EQ(f.console.text(5, 42, 16), "CHECKING ACCOUNT");
    // The number has 20 columns: 12-345 takes 6, so 14 blanks and a gap of one precede the ID.
    EXPECT_EQ(f.console.text(7, 28, 48),
              "Account Number-------> 12-345" + std::string(15, ' ') + "(CK)");
    EXPECT_EQ(f.console.text(17, 28, 42), "Date (From-To)-------> 01/01/88 -         ");
    EXPECT_EQ(f.console.text(21, 28, 33), "Current Balance------>     125.40");
    EXPECT_EQ(f.context.state.message, kCommandKeysMessage);
    EXPECT_EQ(f.context.state.helpText, mainHelpText());
}

TEST(Regacct, UpAndDownWrapAndShowTheSlotsForm) {
    RegacctFixture f;
    f.runUntilScriptEnds("{Up}");
    EXPECT_EQ(f.console.attribute(20, 6), kFieldHighlight);  // slot 15
    EXPECT_EQ(f.console.attribute(6, 6), kNormal);
    EXPECT_EQ(f.console.text(5, 44, 14), "CHARGE ACCOUNT");
    EXPECT_EQ(f.console.text(14, 28, 23), "             (To)----> ");
    EXPECT_EQ(f.console.text(7, 28, 48), "Account Number-------> " + std::string(21, ' ') + "(  )");
    // This run starts at slot 1 again, so five Downs reach slot 6 in row 11.
    f.runUntilScriptEnds("{Down*5}");
    EXPECT_EQ(f.console.text(9, 28, 48), "Account Name---------> Visa Card" + std::string(16, ' '));
    EXPECT_EQ(f.console.text(20, 28, 33), "Credit Limit--------->    2000.00");
    EXPECT_EQ(f.console.attribute(11, 6), kFieldHighlight);
}

TEST(Regacct, AnEmptySlotStartsAtTheIdAndAnAccountAtItsNumber) {
    RegacctFixture f;
    f.runUntilScriptEnds("{Enter}");
    EXPECT_EQ(f.context.state.message, "ENTER ACCOUNT NUMBER");
    EXPECT_EQ(f.context.state.helpText, editHelpText());
    RegacctFixture g;
    g.runUntilScriptEnds("{Down}{Enter}");
    EXPECT_EQ(g.context.state.message, "ENTER ACCOUNT IDENTIFICATION CODE");
    // The checking form goes round its editable fields: the balance and its date are skipped.
    RegacctFixture h;
    // From the number, six Downs pass the name, bank, contact, phone and opening date and end at
    // the closing date. A seventh returns to the number, not to the ID: the ID of an existing
    // account is left out of the round.
    h.runUntilScriptEnds("{Enter}{Down*6}");
    EXPECT_EQ(h.context.state.message, "ENTER ACCOUNT CLOSING DATE");
    h.runUntilScriptEnds("{Enter}{Down*7}");
    EXPECT_EQ(h.context.state.message, "ENTER ACCOUNT NUMBER");
    h.runUntilScriptEnds("{Enter}{Up}");
    EXPECT_EQ(h.context.state.message, "ENTER ACCOUNT CLOSING DATE");
}

TEST(Regacct, RefusedIdsShowTheirBoxAndAreEditedAgain) {
    struct Case {
        const char* typed;
        std::string firstLine, lastLine;
        const char* retyped;  // after the key that closes the box
        const char* stored;
    } cases[] = {
        // Used by slot 1 already.
        {"CK", "The IDENTIFICATION CODE has previously", "     *Another account ID code", "SV",
         "SV"},
        // A blank first: no entry program could name the account.
        {" X", "The IDENTIFICATION CODE may not begin", "     *An ID of two characters, like CK",
         "X", "X "},
    };
    for (const Case& c : cases) {
        RegacctFixture f;
        // The script ends while the box is still open, so its text and corners can be checked.
        f.runUntilScriptEnds(std::string("{Down}{Enter}") + c.typed + "{Enter}");
        EXPECT_EQ(f.console.text(15, 4, static_cast<int>(c.firstLine.size())), c.firstLine);
        EXPECT_EQ(f.console.text(18, 4, static_cast<int>(c.lastLine.size())), c.lastLine);
        EXPECT_EQ(f.console.text(13, 2, 1), "\xDA") << c.typed;
        EXPECT_EQ(f.console.text(20, 43, 1), "\xD9") << c.typed;

        RegacctFixture g;
        // The blank after Enter closes the box. For the second case, X must be stored with a blank
        // behind it, which shows that nothing of the refused text stays in the field.
        EXPECT_EQ(
            g.run(std::string("{Down}{Enter}") + c.typed + "{Enter} " + c.retyped + "{F1}{Esc}"),
            NextProgram::handOver("REGHUB.PRG"))
            << c.typed;
        EXPECT_EQ(g.slotOnDisk(2).substr(0, 2), c.stored) << c.typed;
        EXPECT_EQ(g.slotOnDisk(1), checkingRecord("CK", "12-345")) << c.typed;
    }
}

TEST(Regacct, TwoBlanksAsIdLeaveTheSlotEmpty) {
    RegacctFixture f;
    // The first Enter opens the form, the second accepts the blank ID, and JOINT goes into the
    // number. A number alone does not make an account.
    f.runUntilScriptEnds("{Down}{Enter}{Enter}JOINT{F1}");
    EXPECT_EQ(f.console.text(7, 3, 20), " 2. Checking (empty)");
    EXPECT_EQ(f.console.attribute(8, 6), kFieldHighlight);  // the selection moved on
}

// A leap day needs a leap year, blanks may stand for leading zeros, and a wholly blank field means
// no date. Month 00, month 13, a misplaced slash and a non-digit in the year are refused.
TEST(Regacct, DateChecksOfTheClosingDate) {
    struct Case {
        const char* typed;
        bool accepted;
    } cases[] = {{"02/29/88", true},  {"02/29/89", false}, {"12/31/88", true},  {"        ", true},
                 {" 3/ 5/88", true},  {"04/31/88", false}, {"00/10/88", false}, {"13/01/88", false},
                 {"0101/88 ", false}, {"01/01/8/", false}};
    for (const Case& c : cases) {
        RegacctFixture f;
        std::string script = std::string("{Enter}{Down*6}{Home}") + c.typed + "{F1}";
        if (c.accepted) {
            EXPECT_EQ(f.run(script + "{Esc}"), NextProgram::handOver("REGHUB.PRG")) << c.typed;
            // The date is stored just as typed: the blanks in " 3/ 5/88" are not turned into
            // zeros.
            EXPECT_EQ(f.slotOnDisk(1).substr(120, 8), c.typed) << c.typed;
        } else {
            f.runUntilScriptEnds(script);
            EXPECT_EQ(f.console.text(15, 4, 35), "The date you have entered cannot be") << c.typed;
            EXPECT_EQ(f.console.text(18, 4, 18), "         03/05/88.") << c.typed;
            f.runUntilScriptEnds(" ");  // the box closes; the field is edited again
        }
    }
}

TEST(Regacct, ARefusedDateGetsItsValueBack) {
    RegacctFixture f;
    // Five Downs lead to the opening date. The blank closes the box, and the second F1 passes only
    // because the field holds its old value again.
    EXPECT_EQ(f.run("{Enter}{Down*5}{Home}04/31/88{F1} {F1}{Esc}"),
              NextProgram::handOver("REGHUB.PRG"));
    EXPECT_EQ(f.slotOnDisk(1).substr(112, 8), "01/01/88");
}

// Esc does not skip the check of the current field. The first Esc is spent on the refusal, the
// second drops the form from the restored field, and the third leaves the program with the file
// unchanged. A refused credit limit opens no box, so its keys lack the blank that closes one.
TEST(Regacct, EscAfterARefusedValueChecksTheFieldFirst) {
    struct Case {
        const char* script;     // ends with Esc on a refused value
        const char* shown;      // at row 15, column 4 (the box), or the prompt when silent
        const char* leaveKeys;  // closing the box, Esc again from the field, Esc from REGACCT
    } cases[] = {
        {"{Down}{Enter}CK{Esc}", "The IDENTIFICATION CODE has previously", " {Esc}{Esc}"},
        {"{Enter}{Down*6}{Home}04/31/88{Esc}", "The date you have entered cannot be",
         " {Esc}{Esc}"},
        {"{Down*5}{Enter}{Up}{Home}10000000{Esc}", nullptr, "{Esc}{Esc}"},
    };
    for (const Case& c : cases) {
        RegacctFixture f;
        std::string before = f.drives.read('B', kAccountFile);
        f.runUntilScriptEnds(c.script);
        if (c.shown)
            EXPECT_EQ(f.console.text(15, 4, std::string(c.shown).size()), c.shown) << c.script;
        else
            EXPECT_EQ(f.context.state.message, "ENTER ACCOUNT CREDIT LIMIT") << c.script;

        RegacctFixture g;
        EXPECT_EQ(g.run(std::string(c.script) + c.leaveKeys), NextProgram::handOver("REGHUB.PRG"))
            << c.script;
        EXPECT_EQ(g.drives.read('B', kAccountFile), before) << c.script;
    }
}

// Limits are right-aligned in ten columns with two decimals; 12.345 rounds to 12.35 and an empty
// field becomes 0.00. The two extremes, -999999.99 and 9999999.99, fill the ten columns exactly,
// so one step beyond either would not fit the record.
TEST(Regacct, CreditLimitIsStoredInItsShownForm) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {{"1500", "   1500.00"},
                 {"-999999.99", "-999999.99"},
                 {"9999999.99", "9999999.99"},
                 {"12.345", "     12.35"},
                 {"", "      0.00"}};
    for (const Case& c : cases) {
        RegacctFixture f;
        // Slot 7 is empty: its form starts at the ID, and Up goes round to the credit limit.
        std::string script = std::string("{Down*6}{Enter}MC{Up}{Home}") + c.typed + "{F1}{Esc}";
        EXPECT_EQ(f.run(script), NextProgram::handOver("REGHUB.PRG")) << c.typed;
        std::string record = f.slotOnDisk(7);
        EXPECT_EQ(record.substr(101, 10), c.stored) << c.typed;
        EXPECT_EQ(record.substr(0, 2), "MC");
        // The limit ends at offset 110; the remaining 35 characters of a charge record stay blank.
        EXPECT_EQ(record.substr(111), std::string(35, ' '));
    }
}

TEST(Regacct, ACreditLimitRetypedIsTheNumberTyped) {
    // Slot 6 holds 2000.00: "25" typed over it is 25.00, not 2500.00.
    RegacctFixture f;
    EXPECT_EQ(f.run("{Down*5}{Enter}{Up}25{F1}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
    EXPECT_EQ(f.slotOnDisk(6).substr(101, 10), "     25.00");
}

TEST(Regacct, ACreditLimitOutOfRangeIsRefusedSilently) {
    RegacctFixture f;
    f.runUntilScriptEnds("{Down*5}{Enter}{Up}{Home}10000000{F1}");
    EXPECT_EQ(f.context.state.message, "ENTER ACCOUNT CREDIT LIMIT");
    EXPECT_EQ(f.console.text(20, 51, 10), "2000.00   ");  // edited again, left-justified
    RegacctFixture g;
    // The first F1 is refused and restores 2000.00, the second accepts that value, and Esc leaves.
    EXPECT_EQ(g.run("{Down*5}{Enter}{Up}{Home}-1000000{F1}{F1}{Esc}"),
              NextProgram::handOver("REGHUB.PRG"));
    EXPECT_EQ(g.slotOnDisk(6).substr(101, 10), "   2000.00");
}

TEST(Regacct, EscDropsTheFormAndF1KeepsItUntilTheProgramIsLeft) {
    RegacctFixture f;
    std::string before = f.drives.read('B', kAccountFile);
    // The selection moves on to slot 2 even when the edit is dropped, so Up is needed to show slot
    // 1's form again, with its old number.
    f.runUntilScriptEnds("{Enter}{Home}NEW NUMBER{Esc}{Up}");
    EXPECT_EQ(f.console.text(7, 51, 20), "12-345              ");
    f.runUntilScriptEnds("{Enter}{Home}NEW NUMBER{F1}");
    EXPECT_EQ(f.drives.read('B', kAccountFile), before);  // only in memory so far

    RegacctFixture g;
    EXPECT_EQ(g.run("{Enter}{Home}NEW NUMBER{F1}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
    std::string record = g.slotOnDisk(1);
    EXPECT_EQ(record.substr(2, 20), "NEW NUMBER          ");
    EXPECT_EQ(record.substr(128, 18), "06/30/88    125.40");  // date and balance as they were
}

TEST(Regacct, BalanceAndItsDateCannotBeEdited) {
    RegacctFixture f;
    // Five Downs reach the opening date, the sixth the closing date, and the seventh wraps past
    // both shown fields.
    f.runUntilScriptEnds("{Enter}{Down*5}{Down}{Down}");
    EXPECT_EQ(f.context.state.message, "ENTER ACCOUNT NUMBER");
}

TEST(Regacct, NewAccountHasABlankBalance) {
    RegacctFixture f;
    EXPECT_EQ(f.run("{Down*2}{Enter}NW{Enter}777{F1}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
    std::string record = f.slotOnDisk(3);
    EXPECT_EQ(record.substr(0, 5), "NW777");
    EXPECT_EQ(record.substr(136, 10), std::string(10, ' '));
    // A blank balance counts as zero, so a new account needs no amount written.
    EXPECT_EQ(accountBalance(record, 3), 0);
}

TEST(Regacct, AMissingAccountFileKeepsAskingForTheDataDisk) {
    RegacctFixture f;
    std::filesystem::remove(f.drives.directory('B') / kAccountFile);
    // The key x only starts another attempt, which fails too, so the prompt is back when the
    // script ends.
    f.runUntilScriptEnds("x");
    EXPECT_EQ(f.context.state.message,
              "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
    EXPECT_TRUE(f.console.tones().empty());  // quiet while the files are opened

    RegacctFixture g;
    std::filesystem::remove(g.drives.directory('B') / kAccountFile);
    // Esc at the prompt gives up and returns to the menu. The file must not appear, since a random
    // open would create it.
    EXPECT_EQ(g.run("x{Esc}"), NextProgram::handOver("REGHUB.PRG"));
    EXPECT_FALSE(g.drives.exists('B', kAccountFile));
}

TEST(Regacct, InsertingTheDataDiskContinues) {
    RegacctFixture f;
    BeforeKeyConsole console;
    ProgramContext context{ProgramId::Regacct, console, f.drives.drives(), f.block, f.settings};
    f.drives.eject('B');
    console.type("x{Esc}");
    // The hook runs before key 0, the x, is delivered: the prompt is up, and the disk is back in
    // time for the new attempt.
    console.beforeKey[0] = [&] {
        EXPECT_EQ(context.state.message,
                  "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
        f.drives.insert('B');
    };
    EXPECT_EQ(runRegacct(context), NextProgram::handOver("REGHUB.PRG"));
    EXPECT_EQ(console.text(6, 3, 20), " 1. Checking ( CK  )");
}

TEST(Regacct, AFailedWriteAsksForTheDiskAndWritesAgain) {
    RegacctFixture f;
    BeforeKeyConsole console;
    ProgramContext context{ProgramId::Regacct, console, f.drives.drives(), f.block, f.settings};
    console.type("{Enter}{Home}NEW{F1}{Esc} x");
    int keysBeforeLeaving = 6;  // Enter, Home, N, E, W, F1
    console.beforeKey[keysBeforeLeaving] = [&] {
        DriveFaults faults;
        faults.writeProtected = true;
        f.drives.drives().setFaults('B', faults);
    };
    // Key 6 is the Esc that starts the failing write, key 7 the blank that closes the error box,
    // and key 8 the x that answers the prompt. Clearing the fault just before key 8 lets the
    // second write succeed.
    console.beforeKey[keysBeforeLeaving + 2] = [&] {
        EXPECT_EQ(context.state.message,
                  "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
        f.drives.drives().clearFaults('B');
    };
    EXPECT_EQ(runRegacct(context), NextProgram::handOver("REGHUB.PRG"));
    EXPECT_EQ(console.keysLeft(), 0u);
    // The blanks after NEW show that the rest of 12-345 was replaced too.
    EXPECT_EQ(f.slotOnDisk(1).substr(2, 5), "NEW  ");
}

TEST(Regacct, AShortAccountFileIsCompletedWhenWritten) {
    RegacctFixture f;
    f.writeAccounts({checkingRecord("CK", "12-345"), emptyAccountRecord()});
    // Only slot 14 is changed, but the file holds two records, so slots 3 to 15 are all written.
    // Otherwise the records between would have no defined content.
    EXPECT_EQ(f.run("{Down*13}{Enter}ZZ{F1}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
    std::string file = f.drives.read('B', kAccountFile);
    ASSERT_EQ(file.size(), 15u * 146);
    EXPECT_EQ(file.substr(13 * 146, 2), "ZZ");
    EXPECT_EQ(file.substr(2 * 146, 146), emptyAccountRecord());
}

}  // namespace
}  // namespace homefin
