/*
 * Drives both pick lists with scripted keys against a simulated console and checks the returned
 * choice, the characters and attributes drawn, and the screen left behind. Tests of a choice go
 * through a script that ends in Enter or Esc. Tests of the drawing let the script run dry instead:
 * the wait for a key then throws KeyScriptEnded, closeBox is not reached, and the open box can be
 * examined.
 */
#include "common/widgets/pick_list.h"

#include <gtest/gtest.h>

#include "common/screen/messages.h"
#include "formats/index_codes.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

// Category pages 1 to `categoryPages` with entries "0p0i NAME p-i", then asset pages whose
// first entries are "2001 HOUSE" ... and whose last `blankTail` entries are single blanks.
IndexPickList sampleList(int categoryPages, int assetPages = 0, int blankTail = 0) {
    IndexPickList list;
    list.categoryFileFound = true;
    list.categoryPageCount = categoryPages;
    // Codes follow from page and item, so an expected result can be read off the script: page 2,
    // item 3 is 203, shown as 0203.
    for (int p = 1; p <= categoryPages; ++p) {
        PickPage page;
        page.number = p;
        page.title = formatIndexCode(100 * p) + " GROUP " + std::to_string(p);
        for (int i = 1; i <= kPickEntriesPerPage; ++i)
            page.entries[i - 1] = formatIndexCode(100 * p + i) + " NAME " + std::to_string(p) +
                                  "-" + std::to_string(i);
        list.pages.push_back(page);
    }
    for (int a = 0; a < assetPages; ++a) {
        PickPage page;
        page.number = kFirstAssetPickPage + a;
        page.title = std::string(kAssetPickTitle);
        // A blankTail of 4 blanks indexes 6 to 9 and leaves 2001 to 2006 on the first asset page.
        for (int i = 0; i < kPickEntriesPerPage; ++i)
            page.entries[i] = i >= kPickEntriesPerPage - blankTail
                                  ? " "
                                  : std::to_string(2001 + 10 * a + i) + " ITEM";
        list.pages.push_back(page);
    }
    return list;
}

std::optional<std::string> pick(ProgramFixture& f, const IndexPickList& list,
                                IndexPickPosition& position, const std::string& script) {
    f.console.type(script);
    auto chosen = pickIndexCode(f.context, list, position);
    // Leftover keys would mean the list closed earlier than the script intended, even if the
    // returned code happened to match.
    EXPECT_EQ(f.console.keysLeft(), 0u);
    return chosen;
}

TEST(IndexPickList, DrawsTheBoxThePageAndTheHighlight) {
    ProgramFixture f;
    IndexPickList list = sampleList(14, 1);
    IndexPickPosition position;
    // No keys are typed, so the exception comes at the first wait, after the box, page and
    // highlight are drawn.
    EXPECT_THROW(pickIndexCode(f.context, list, position), KeyScriptEnded);
    // The width of 35 takes in both borders, columns 40 to 74.
    EXPECT_EQ(f.console.text(4, 40, 35), "\xDA" + std::string(33, '\xC4') + "\xBF");
    EXPECT_EQ(f.console.text(5, 40, 35), "\xB3 0100 GROUP 1" + std::string(20, ' ') + "\xB3");
    EXPECT_EQ(f.console.text(6, 40, 35), "\xB3" + std::string(33, '\xC4') + "\xB3");
    EXPECT_EQ(f.console.text(7, 42, 14), "0101 NAME 1-1 ");
    EXPECT_EQ(f.console.text(16, 42, 14), "0110 NAME 1-10");
    EXPECT_EQ(f.console.text(17, 40, 35), "\xC0" + std::string(33, '\xC4') + "\xD9");
    // Attribute 79 must fill the 33 inner columns of the first entry, and the checks after it show
    // that the borders and the next row keep 7.
    for (int column = 41; column <= 73; ++column) EXPECT_EQ(f.console.attribute(7, column), 79);
    EXPECT_EQ(f.console.attribute(7, 40), 7);
    EXPECT_EQ(f.console.attribute(7, 74), 7);
    EXPECT_EQ(f.console.attribute(8, 41), 7);
    EXPECT_EQ(f.context.state.helpText,
              "<Esc> ESCAPE  " + help::kUpDownHint +
                  " CURSOR UP/DOWN  <PgUp/Dn> PREV/NEXT PAGE  <Enter> SELECT");
}

TEST(IndexPickList, MovesWithinItsLimitsAndReturnsTheCode) {
    struct Case {
        const char* script;
        const char* code;
    } cases[] = {
        {"{Enter}", "0101"},
        {"{Up}{Enter}", "0101"},            // no wrap above entry 1
        {"{Down*12}{Enter}", "0110"},       // nor below entry 10
        {"{PgUp}{Enter}", "0101"},          // nothing before page 1
        {"{Down*3}{PgDn}{Enter}", "0201"},  // a new page starts on entry 1
        {"{PgDn*13}{Down}{Enter}", "1402"},
        {"{PgDn*14}{Down*2}{Enter}", "2003"},  // the asset/liability page follows
        {"{PgDn*30}{Enter}", "2011"},          // and PgDn stops at the last page
        {"{PgDn*2}{PgUp}{Down}{Enter}", "0202"},
    };
    for (const Case& c : cases) {
        ProgramFixture f;
        // Fourteen category pages and two asset pages give indexes 0 to 15, so fourteen PgDn reach
        // the first asset page and thirty stop on the second, whose first code is 2001 + 10 =
        // 2011.
        IndexPickList list = sampleList(14, 2);
        IndexPickPosition position;
        EXPECT_EQ(pick(f, list, position, c.script), std::optional<std::string>(c.code))
            << c.script;
    }
}

TEST(IndexPickList, EscLeavesTheScreenAsItWas) {
    ProgramFixture f;
    // Each row gets its own letter and attribute, so a rectangle put back in the wrong row or with
    // wrong colours would show up in the comparison.
    for (int r = 1; r <= 25; ++r) printAt(f.context, std::string(80, 'a' + r % 26), r, 1, r);
    showHelpLine(f.context, "<Esc> ESCAPE  <F1> STORE");
    // A copy taken after the help line is drawn, since row 25 must come back too.
    Screen before = f.console.screen();
    IndexPickList list = sampleList(3);
    IndexPickPosition position;
    EXPECT_EQ(pick(f, list, position, "{Down}{PgDn}{Esc}"), std::nullopt);
    EXPECT_EQ(f.console.screen(), before);
    EXPECT_EQ(f.context.state.helpText, "<Esc> ESCAPE  <F1> STORE");
}

TEST(IndexPickList, ReopensOnThePageShownLast) {
    ProgramFixture f;
    IndexPickList list = sampleList(5);
    // One position object serves the four openings; it carries the page over but not the entry, so
    // after 0402 was chosen the last opening offers 0401.
    IndexPickPosition position;
    EXPECT_EQ(pick(f, list, position, "{PgDn*2}{Esc}"), std::nullopt);
    EXPECT_EQ(pick(f, list, position, "{Enter}"), std::optional<std::string>("0301"));
    EXPECT_EQ(pick(f, list, position, "{PgDn}{Down}{Enter}"), std::optional<std::string>("0402"));
    EXPECT_EQ(pick(f, list, position, "{Enter}"), std::optional<std::string>("0401"));
}

TEST(IndexPickList, AnEntryWithoutACodeCannotBeChosen) {
    ProgramFixture f;
    IndexPickList list = sampleList(14, 1, 4);
    // Index 14 is the asset page, as the fourteen category pages take 0 to 13.
    IndexPickPosition position{14};
    // The first Enter falls on a blank entry at index 9 and is ignored; four steps up reach index
    // 5, which holds 2006.
    EXPECT_EQ(pick(f, list, position, "{Down*9}{Enter}{Up*4}{Enter}"),
              std::optional<std::string>("2006"));

    ProgramFixture g;
    // The position still points at the asset page, so this second console shows its title and a
    // blank last entry.
    EXPECT_THROW(pickIndexCode(g.context, list, position), KeyScriptEnded);
    EXPECT_EQ(g.console.text(5, 42, 21), "Assets & Liabilities ");
    EXPECT_EQ(g.console.text(16, 42, 2), "  ");
}

TEST(IndexPickList, WithoutAssetPagesPgDnStopsAtTheLastCategoryPage) {
    ProgramFixture f;
    // TRCAT.DAT with "Food" as item 3 of page 2; ALCAT.DAT holding no pages.
    std::string categories;
    for (int p = 1; p <= 14; ++p)
        for (int i = 0; i <= 10; ++i)
            categories +=
                (p == 2 && i == 3 ? std::string("Food") : "Item" + std::to_string(i)) + "\r\n";
    IndexPickList list = loadIndexPickList(categories, std::string_view("0\r\n"));
    ASSERT_EQ(list.pages.size(), 14u);
    IndexPickPosition position;
    // Twenty PgDn stop at index 13, the fourteenth page, and nine steps down reach its tenth item,
    // hence 1410.
    EXPECT_EQ(pick(f, list, position, "{PgDn*20}{Down*9}{Enter}"),
              std::optional<std::string>("1410"));
    // Without this reset the second half would open on page 14, where PgDn has no further page to
    // show.
    position = {};
    ProgramFixture g;
    g.console.type("{PgDn}{Down*2}");
    EXPECT_THROW(pickIndexCode(g.context, list, position), KeyScriptEnded);
    // Item 3 stands in row 9, as entries start in row 7.
    EXPECT_EQ(g.console.text(9, 42, 9), "0203 Food");
    EXPECT_EQ(g.console.attribute(9, 41), 79);
    EXPECT_EQ(g.console.attribute(7, 41), 7);
}

TEST(IndexPickList, NoPagesNoList) {
    ProgramFixture f;
    Screen before = f.console.screen();
    IndexPickPosition position;
    // No keys are typed, so a wait for input would throw here; returning nothing proves the list
    // ended before that.
    EXPECT_EQ(pickIndexCode(f.context, IndexPickList{}, position), std::nullopt);
    EXPECT_EQ(f.console.screen(), before);
}

std::vector<std::string> sampleAccounts() {
    std::vector<std::string> lines;
    for (int slot = 1; slot <= 15; ++slot) {
        if (slot == 3) {
            // As wide as a full line: two for the ID, one blank and twenty for the name.
            lines.push_back(std::string(23, ' '));  // an empty slot
            continue;
        }
        std::string id = slot < 10 ? "0" + std::to_string(slot) : std::to_string(slot);
        lines.push_back(id + " ACCOUNT " + id);
    }
    return lines;
}

TEST(AccountPickList, DrawsTheAccountsUnderTheHeading) {
    ProgramFixture f;
    auto lines = sampleAccounts();
    // The list is left open by the exception, as in the index tests, so its box can be read.
    EXPECT_THROW(pickAccount(f.context, lines), KeyScriptEnded);
    EXPECT_EQ(f.console.text(4, 50, 26), "\xDA" + std::string(24, '\xC4') + "\xBF");
    EXPECT_EQ(f.console.text(5, 52, 12), "ID   ACCOUNT");
    EXPECT_EQ(f.console.text(7, 52, 13), "01 ACCOUNT 01");
    // The fifteenth account fills the last row above the border: 7 + 14 = 21.
    EXPECT_EQ(f.console.text(21, 52, 13), "15 ACCOUNT 15");
    EXPECT_EQ(f.console.text(22, 50, 26), "\xC0" + std::string(24, '\xC4') + "\xD9");
    for (int column = 51; column <= 74; ++column) EXPECT_EQ(f.console.attribute(7, column), 79);
    EXPECT_EQ(f.context.state.helpText,
              "<Esc> ESCAPE  " + help::kUpDownHint + " CURSOR UP/DOWN  <Enter> SELECT");
}

TEST(AccountPickList, ChoosesAnIdWithinItsLimits) {
    struct Case {
        const char* script;
        std::optional<std::string> id;
    } cases[] = {
        {"{Enter}", "01"},
        {"{Up}{Down}{Enter}", "02"},
        {"{Down*20}{Enter}", "15"},
        {"{Down*2}{Enter}{Down}{Enter}", "04"},  // the empty slot 3 is passed over
        {"{Down}{Esc}", std::nullopt},
    };
    for (const Case& c : cases) {
        ProgramFixture f;
        for (int r = 1; r <= 25; ++r) printAt(f.context, std::string(80, '+'), r, 1, 30);
        // Compared after a choice as well as after Esc, because both ways out must restore the
        // screen.
        Screen before = f.console.screen();
        auto lines = sampleAccounts();
        f.console.type(c.script);
        EXPECT_EQ(pickAccount(f.context, lines), c.id) << c.script;
        EXPECT_EQ(f.console.screen(), before) << c.script;
    }
}

TEST(AccountPickList, LineOfAnAccountRecord) {
    // Lengths add up to a full record, 2 + 20 + 23 + 101 = 146, with the name at offset 22. Its 23
    // characters are cut to 20, which drops the final ING.
    std::string record =
        "01" + std::string(20, 'n') + "FIRST NATIONAL CHECKING" + std::string(101, ' ');
    EXPECT_EQ(accountPickLine(record), "01 FIRST NATIONAL CHECK");
}

}  // namespace
}  // namespace homefin
