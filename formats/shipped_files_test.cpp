// The files shipped on the program drive and the default data disk must load with the readers
// the programs use, and every text they hold must fit where it is shown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "formats/asset_form_description.h"
#include "formats/code_lists.h"
#include "formats/form_description.h"

namespace homefin {
namespace {

// The environment variable, when set, takes precedence over the directory compiled in. A file that
// does not open is recorded as a failure and gives an empty text, so the calling test runs on; an
// ASSERT could not be used in a function that returns a value.
std::string shippedFile(const std::string& name) {
    std::filesystem::path directory = HOMEFIN_SHIPPED_FILES_DIR;
    if (const char* source = std::getenv("HOMEFIN_SOURCE_DIR"))
        directory = std::filesystem::path(source) / "startup" / "files";
    // Binary mode keeps line ends as they are on the disk, which the byte-for-byte comparisons
    // need.
    std::ifstream file(directory / name, std::ios::binary);
    EXPECT_TRUE(file) << (directory / name);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class ShippedFormDescription : public ::testing::Test {
  protected:
    // text has to be declared before read, since members are initialised in that order and read is
    // made from text. Both are made anew for each test.
    std::string text = shippedFile("REGFIND.DAT");
    FormDescriptionRead read = readFormDescription(text);
};

TEST_F(ShippedFormDescription, LoadsCompletely) {
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.blocksRead, 8);
}

TEST_F(ShippedFormDescription, NumericBlocksAreTheSuitesTables) {
    EXPECT_EQ(read.form.fields, kFormFieldPlaces);
    // February has 29 here, so the table alone does not tell leap years apart.
    EXPECT_EQ(read.form.days, (DayTable{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
    EXPECT_EQ(read.form.listOffsets, kListLineOffsets);
    EXPECT_EQ(read.form.fieldTypes, kFormFieldTypes);
    EXPECT_EQ(read.form.recordFields, kRecordFieldPlaces);
    EXPECT_EQ(read.form.searchWidths, kSearchCriterionWidths);
}

TEST_F(ShippedFormDescription, HelpTextsFitTheMessageLine) {
    for (const std::string& help : read.form.helpTexts) {
        EXPECT_FALSE(help.empty());
        EXPECT_TRUE(fitsMessageLine(help)) << help;
    }
}

TEST_F(ShippedFormDescription, TheIndexHelpStillReadsWellWhenCut) {
    // Works on a copy, because cutIndexHelpText changes the form it is given.
    FormDescription cut = read.form;
    cutIndexHelpText(cut);
    EXPECT_EQ(cut.helpTexts[8], "ENTER INDEX CODE, 0000=NONE");
}

TEST_F(ShippedFormDescription, ExplanationBoxesFitTheScreen) {
    for (int box = 0; box < kExplanationBoxCount; ++box) {
        EXPECT_FALSE(read.form.explanations[box].empty()) << box;
        EXPECT_TRUE(explanationBoxFits(read.form, box)) << box;
    }
    const std::vector<std::string>& date = read.form.explanations[kDateExplanation];
    // Asserted, because the next line indexes the fourth line of the box.
    ASSERT_GE(date.size(), 4u);
    EXPECT_EQ(date[3][22], ',');
}

TEST_F(ShippedFormDescription, WritesBackByteIdentical) {
    // Holds only if reading loses nothing and the shipped file already has exactly the layout the
    // writer produces, so an edit by hand that changes spacing or line ends can fail here.
    EXPECT_EQ(formDescriptionText(read.form), text);
}

class ShippedCategories : public ::testing::Test {
  protected:
    std::string text = shippedFile("TRCAT.DAT");
};

TEST_F(ShippedCategories, FourteenPagesOfTenCategories) {
    CategoryNames names = readCategoryNames(text);
    // Titles and names must be present and no longer than kCategoryNameShown; the comparison after
    // the loop then covers the file as a whole.
    for (int page = 0; page < 14; ++page) {
        EXPECT_FALSE(names.titles[page].empty()) << page;
        EXPECT_LE(names.titles[page].size(), kCategoryNameShown);
        for (const std::string& name : names.names[page]) {
            EXPECT_FALSE(name.empty()) << page;
            EXPECT_LE(name.size(), kCategoryNameShown) << name;
        }
    }
    EXPECT_EQ(categoryFileText(names), text);
}

TEST_F(ShippedCategories, LoadIntoTheFullPickList) {
    IndexPickList list = loadIndexPickList(text, std::nullopt);
    // Asserted so that pages[13] below exists. Checking the first title and the tenth entry of the
    // last page shows that both ends of the list are in place.
    ASSERT_EQ(list.pages.size(), 14u);
    EXPECT_EQ(list.pages[0].title, "0100 HOUSING");
    EXPECT_EQ(list.pages[13].entries[9].substr(0, 5), "1410 ");
}

TEST(ShippedAssetTables, LoadCompletelyWithTheBuiltInPlaces) {
    AssetFormDescriptionRead read = readAssetFormDescription(shippedFile("holdrec.dat"));
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.form.places, kAssetFieldPlaces);
    EXPECT_EQ(read.form.days, kDayTable);
    for (const std::string& help : read.form.helpTexts) {
        EXPECT_FALSE(help.empty());
        EXPECT_TRUE(fitsMessageLine(help)) << help;
    }
    // Expected line counts, indexed by box: a further box needs its own entry here.
    const std::size_t lines[] = {5, 8, 5};
    for (int box = 0; box < kAssetHelpBoxes; ++box)
        EXPECT_EQ(read.form.helpBoxes[box].size(), lines[box]) << box;
    // The 32 characters include the blank after "have".
    EXPECT_EQ(read.form.helpBoxes[kModifiedDateHelp][0].substr(0, 32),
              "The LAST MODIFIED DATE you have ");
}

}  // namespace
}  // namespace homefin
