/*
 * Checks the code lists mostly by round trip: file texts are built with the writing functions,
 * loaded as a pick list or name table, and compared with the expected entries or the original
 * text. The cases concentrate on the edges, such as files that are missing, empty or cut short,
 * counts that disagree with the contents, and limits on pages and name lengths. Two helpers supply
 * regular files whose item texts show where each item came from.
 */
#include "formats/code_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/asset_record.h"
#include "formats/sequential_items.h"

namespace homefin {
namespace {

// A TRCAT.DAT of `pages` full pages; the item i of page p is named "P<p> ITEM <i>".
std::string categoryFile(int pages) {
    // The page count is not limited here, so a test can also build a file longer than the loader
    // accepts.
    std::string text;
    for (int p = 1; p <= pages; ++p) {
        text += quotedLine("PAGE " + std::to_string(p));
        for (int i = 1; i <= 10; ++i)
            text += quotedLine("P" + std::to_string(p) + " ITEM " + std::to_string(i));
    }
    return text;
}

// Leaves the last three items of the last page unused: 2 pages hold 17 items, with the codes 2000
// to 2016.
std::string assetFile(int pages) {
    std::vector<std::string> items;
    for (int i = 0; i < pages * 10 - 3; ++i)
        items.push_back(assetIndexItem(std::to_string(2000 + i),
                                       "HOUSE NUMBER " + std::to_string(i),
                                       kExportedAssetNameLength));
    return assetIndexFileText(items);
}

TEST(PickList, CategoryEntriesCarryTheirCodes) {
    // One full page of 11 items, then a second page with a title and three names.
    std::string text = categoryFile(1) + quotedLine("EATING") + quotedLine("GROCERIES") +
                       quotedLine("LUNCH") + quotedLine("Food");
    IndexPickList list = loadIndexPickList(text, std::nullopt);
    ASSERT_EQ(list.pages.size(), 2u);
    EXPECT_TRUE(list.enabled());
    EXPECT_EQ(list.pages[0].title, "0100 PAGE 1");
    EXPECT_EQ(list.pages[0].entries[9], "0110 P1 ITEM 10");
    EXPECT_EQ(list.pages[1].number, 2);
    EXPECT_EQ(list.pages[1].title, "0200 EATING");
    EXPECT_EQ(list.pages[1].entries[2], "0203 Food");
    EXPECT_EQ(pickEntryCode(list.pages[1].entries[2]), "0203");
    // The file ended after item 3: the rest of the page is empty.
    EXPECT_EQ(list.pages[1].entries[3], "");
    EXPECT_EQ(list.categoryPageCount, 2);
}

TEST(PickList, NamesAreCutToSixteenCharacters) {
    IndexPickList list = loadIndexPickList(
        quotedLine("A TITLE LONGER THAN SIXTEEN") + quotedLine("12345678901234567890"),
        std::nullopt);
    // The cut applies to the name alone; the code and its blank come on top, giving 21 characters.
    EXPECT_EQ(list.pages[0].title, "0100 A TITLE LONGER T");
    EXPECT_EQ(list.pages[0].entries[0], "0101 1234567890123456");
}

TEST(PickList, AtMostFourteenCategoryPagesThenTheAssetPages) {
    // The category file has two pages more than the list takes, so the asset pages must follow
    // page 14 directly.
    IndexPickList list = loadIndexPickList(categoryFile(16), assetFile(2));
    ASSERT_EQ(list.pages.size(), 16u);
    EXPECT_EQ(list.categoryPageCount, 14);
    EXPECT_EQ(list.pages[13].entries[9], "1410 P14 ITEM 10");
    EXPECT_EQ(list.pages[14].number, 15);
    EXPECT_EQ(list.pages[14].title, "Assets & Liabilities");
    EXPECT_EQ(list.pages[14].entries[0],
              assetIndexItem("2000", "HOUSE NUMBER 0", kExportedAssetNameLength));
    EXPECT_EQ(list.pages[15].number, 16);
    EXPECT_EQ(list.pages[15].entries[6],
              assetIndexItem("2016", "HOUSE NUMBER 16", kExportedAssetNameLength));
    // A blank written in the file is an item of its own and stays " ", unlike the "" of an entry
    // the file never reached.
    EXPECT_EQ(list.pages[15].entries[7], " ");  // the unused items of the last page
}

TEST(PickList, AssetEntriesKeepThirtyOneCharacters) {
    // The item has 5 + 40 = 45 characters, and the count promises a page of ten although a single
    // item follows.
    std::string alcat = "1\r\n" + quotedLine("2001 " + std::string(40, 'X'));
    IndexPickList list = loadIndexPickList(categoryFile(14), alcat);
    ASSERT_EQ(list.pages.size(), 15u);
    EXPECT_EQ(list.pages[14].entries[0].size(), 31u);
    EXPECT_EQ(list.pages[14].entries[1], "");
}

TEST(PickList, WithoutTheCategoryFileThereIsNoPickList) {
    // The asset file is present and well formed, yet it yields nothing without the category file.
    IndexPickList list = loadIndexPickList(std::nullopt, assetFile(1));
    EXPECT_FALSE(list.categoryFileFound);
    EXPECT_FALSE(list.enabled());
    EXPECT_TRUE(list.pages.empty());
}

TEST(PickList, NoAssetPagesForACountOfZeroOrNoNumber) {
    // In turn: a zero count with an item after it, an empty file, a first item that is no number,
    // and a negative count. In each case the 14 category pages remain alone.
    for (const char* alcat : {"0\r\n\"2001 HOUSE\"\r\n", "", "X\r\n\"2001 HOUSE\"\r\n", "-3\r\n"}) {
        IndexPickList list = loadIndexPickList(categoryFile(14), std::string_view(alcat));
        EXPECT_EQ(list.pages.size(), 14u) << alcat;
    }
}

TEST(PickList, ACountBeyondTheFileStopsAtItsEnd) {
    // The count promises 40 pages but two items follow. The first asset page is kept because it
    // was begun, and the other 39 are not created.
    std::string alcat = "40\r\n" + quotedLine("2001 HOUSE") + quotedLine("3001 MORTGAGE");
    IndexPickList list = loadIndexPickList(categoryFile(14), alcat);
    ASSERT_EQ(list.pages.size(), 15u);
    EXPECT_EQ(list.pages[14].entries[1], "3001 MORTGAGE");
}

TEST(PickList, FewerCategoryPagesByTheLimitLeaveOutTheAssetPages) {
    // A category limit of 5 drops the asset pages, even though the asset limit would allow 50.
    IndexPickList list = loadIndexPickList(categoryFile(14), assetFile(1), PickListLimits{5, 50});
    EXPECT_EQ(list.pages.size(), 5u);
    // With all 14 category pages admitted, the asset limit of 2 cuts a three-page file: 14 + 2 =
    // 16.
    IndexPickList limited =
        loadIndexPickList(categoryFile(14), assetFile(3), PickListLimits{14, 2});
    EXPECT_EQ(limited.pages.size(), 16u);
}

TEST(PickList, AShortCategoryFileIsFollowedByTheAssetPages) {
    // The limit is still 14 here; it is the file that is short. The asset page therefore sits at
    // index 3 but carries the number 15.
    IndexPickList list = loadIndexPickList(categoryFile(3), assetFile(1));
    ASSERT_EQ(list.pages.size(), 4u);
    EXPECT_EQ(list.categoryPageCount, 3);
    EXPECT_EQ(list.pages[3].number, 15);
}

TEST(PickList, AnUnbalancedQuoteEndsItsItemAtTheLineEnd) {
    // The first item lacks its closing quote and must not swallow the next line. The comma in the
    // third item lies inside quotes and does not split it.
    std::string text = "\"HOUSING\r\n\"RENT\"\r\n\"UTILITIES, GAS\"\r\n";
    IndexPickList list = loadIndexPickList(text, std::nullopt);
    ASSERT_EQ(list.pages.size(), 1u);
    EXPECT_EQ(list.pages[0].title, "0100 HOUSING");
    EXPECT_EQ(list.pages[0].entries[0], "0101 RENT");
    EXPECT_EQ(list.pages[0].entries[1], "0102 UTILITIES, GAS");
}

TEST(PickList, AnEmptyCategoryFileGivesNoPages) {
    // An empty text is a file that was found, unlike std::nullopt, so the found flag is true while
    // the list stays disabled for want of pages.
    IndexPickList list = loadIndexPickList(std::string_view(""), std::nullopt);
    EXPECT_TRUE(list.categoryFileFound);
    EXPECT_FALSE(list.enabled());
}

TEST(CategoryNames, ReadWholeAndWrittenBackByteIdentical) {
    // Fourteen full pages leave no gap to fill when writing, so the texts can match byte for byte.
    std::string text = categoryFile(14);
    CategoryNames names = readCategoryNames(text);
    EXPECT_EQ(names.titles[13], "PAGE 14");
    EXPECT_EQ(names.names[1][2], "P2 ITEM 3");
    EXPECT_EQ(categoryFileText(names), text);
}

TEST(CategoryNames, AMissingPartStaysEmpty) {
    // The file ends after the second item, inside the first page; both the rest of that page and
    // the next title must be empty.
    CategoryNames names = readCategoryNames(quotedLine("HOUSING") + quotedLine("RENT"));
    EXPECT_EQ(names.names[0][0], "RENT");
    EXPECT_EQ(names.names[0][1], "");
    EXPECT_EQ(names.titles[1], "");
}

TEST(CategoryNames, AQuoteInANameCannotBreakTheFile) {
    // A double quote kept as it is would end the title early and push "NEXT" out of its place, so
    // the name after it is checked as well.
    CategoryNames names;
    names.titles[0] = "SAY \"HI\"";
    names.names[0][0] = "NEXT";
    CategoryNames back = readCategoryNames(categoryFileText(names));
    EXPECT_EQ(back.titles[0], "SAY 'HI'");
    EXPECT_EQ(back.names[0][0], "NEXT");
}

TEST(AssetIndexFile, ThePickListEntriesWriteBackTheSameFile) {
    // The 27 items and three blanks of this file come back as 30 entries. Those blanks count as
    // items on the second writing and still give 3 pages, so the text is unchanged.
    std::string alcat = assetFile(3);
    IndexPickList list = loadIndexPickList(categoryFile(14), alcat);
    std::vector<std::string> entries;
    // The page number, not the index, tells asset pages from category pages.
    for (const PickPage& page : list.pages)
        if (page.number >= kFirstAssetPickPage)
            entries.insert(entries.end(), page.entries.begin(), page.entries.end());
    EXPECT_EQ(assetIndexFileText(entries), alcat);
}

TEST(AssetIndexFile, ItemsOfBothWritersAndTheirFile) {
    EXPECT_EQ(
        assetIndexItem("2001", "FAMILY HOME ON THE HILL WITH A VIEW", kExportedAssetNameLength),
        "2001 FAMILY HOME ON THE HILL WI");
    // 4 characters of code, a blank and 16 of name: the short name is padded to a total of 21.
    EXPECT_EQ(assetIndexItem("2001", "HOME", kReorganizedAssetNameLength), "2001 HOME            ");
    std::vector<std::string> items{"2001 HOME", "3001 LOAN"};
    std::string text = assetIndexFileText(items);
    EXPECT_EQ(text.substr(0, 3), "1\r\n");
    std::vector<std::string> read = sequentialItems(text);
    // The page count is itself an item, so one page reads as 1 + 10 items and the first entry is
    // at index 1.
    ASSERT_EQ(read.size(), 11u);
    EXPECT_EQ(read[1], "2001 HOME");
    EXPECT_EQ(read[10], " ");
    EXPECT_EQ(assetIndexFileText({}), "0\r\n");
    // 600 items are cut to 500; the page count makes the 501st.
    std::vector<std::string> many(600, "2001 HOME");
    EXPECT_EQ(sequentialItems(assetIndexFileText(many)).size(), 501u);  // 50 pages at most
}

TEST(AssetIndexFile, ItemsOfTheRecordsSkipDeletedAndUnindexedOnes) {
    // Builds a record that differs from a new one in its index and description fields.
    auto record = [](const std::string& index, const std::string& name) {
        std::string r = newAssetRecord(1, "070426");
        setAssetField(r, kAssetIndexField, index);
        setAssetField(r, kAssetDescriptionField, name);
        return r;
    };
    // The second record has a blank index and the third is deleted although it has one; each must
    // be skipped for its own reason.
    std::vector<std::string> records{record("2001", "THE \"BLUE\" HOUSE"), record("    ", "CASH"),
                                     deletedAssetRecord(record("3001", "LOAN")),
                                     record("3002", "CAR LOAN")};
    // The items still hold the double quotes here; they are replaced when the file text is made.
    std::vector<std::string> items = assetIndexItems(records, kReorganizedAssetNameLength);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1], "3002 CAR LOAN        ");
    // A quote in a name is written as an apostrophe, so every item reads back whole.
    std::vector<std::string> read = sequentialItems(assetIndexFileText(items));
    ASSERT_EQ(read.size(), 11u);
    EXPECT_EQ(read[1], "2001 THE 'BLUE' HOUSE");
    EXPECT_EQ(read[2], "3002 CAR LOAN        ");
    // The limit of 500 already holds while items are collected, before any file text is built.
    EXPECT_EQ(assetIndexItems(std::vector<std::string>(600, records[0]), 26).size(), 500u);
}

}  // namespace
}  // namespace homefin
