/*
 * Writes sample tables to text, alters or cuts that text, and checks what the reader keeps. The
 * inputs come from assetFormDescriptionText, so the tests rest on writer and reader agreeing on
 * the format.
 */
#include "formats/asset_form_description.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

AssetFormDescription sampleTables() {
    AssetFormDescription form;
    for (int i = 0; i < kAssetFormFields; ++i) form.helpTexts[i] = "HELP " + std::to_string(i + 1);
    // Puts "31,28" into the written day line, which two later tests search for.
    form.days[1] = 28;
    form.helpBoxes = {{{"DATE?", "MM/DD/YY"}, {"INDEX?"}, {"CHANGED?", "MM/DD/YY", "OR BLANK"}}};
    return form;
}

TEST(AssetFormDescription, ReadsBackWhatIsWritten) {
    AssetFormDescription form = sampleTables();
    AssetFormDescriptionRead read = readAssetFormDescription(assetFormDescriptionText(form));
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.blocksRead, 4);
    EXPECT_EQ(read.form.places, kAssetFieldPlaces);
    EXPECT_EQ(read.form.helpTexts, form.helpTexts);
    EXPECT_EQ(read.form.days, form.days);
    EXPECT_EQ(read.form.helpBoxes, form.helpBoxes);
}

TEST(AssetFormDescription, UnusableValuesKeepTheBuiltInTables) {
    struct Case {
        const char* name;
        std::string from, to;  // replaced in the file text
    } cases[] = {
        // A description field of another width would cut or pad what the record holds.
        {"width", "1,27,50\r\n", "1,27,40\r\n"},
        {"off the screen", "5,68,9\r\n", "5,75,9\r\n"},
        {"no number", "3,73,4\r\n", "3,x,4\r\n"},
        {"a day table of 32", "31,28,31", "32,28,31"},
    };
    for (const Case& c : cases) {
        std::string text = assetFormDescriptionText(sampleTables());
        // A pattern missing from the text would make find return npos and replace throw, so the
        // cases must match the writer's output, line ends included.
        text.replace(text.find(c.from), c.from.size(), c.to);
        AssetFormDescriptionRead read = readAssetFormDescription(text);
        EXPECT_TRUE(read.damaged) << c.name;
        EXPECT_EQ(read.form.places, kAssetFieldPlaces) << c.name;
        // In the 32 case this 31 is the built-in value; in the others it comes from the text.
        EXPECT_EQ(read.form.days[0], 31) << c.name;
    }
}

TEST(AssetFormDescription, AFileCutShortKeepsWhatCameBefore) {
    std::string text = assetFormDescriptionText(sampleTables());
    // Cuts right before the day line, so the places and help texts are complete and the last two
    // blocks are missing.
    AssetFormDescriptionRead read = readAssetFormDescription(text.substr(0, text.find("31,28")));
    EXPECT_TRUE(read.cutShort);
    EXPECT_EQ(read.blocksRead, 2);
    EXPECT_EQ(read.form.helpTexts[6], "HELP 7");
    EXPECT_EQ(read.form.days, kDayTable);
    EXPECT_TRUE(read.form.helpBoxes[0].empty());
}

TEST(AssetFormDescription, AHelpBoxTooWideForItsPlaceIsRefused) {
    AssetFormDescription form = sampleTables();
    // A width of 37 + 4 = 41 from column 41 ends at 81, one column too far.
    form.helpBoxes[1] = {std::string(37, 'X')};
    AssetFormDescriptionRead read = readAssetFormDescription(assetFormDescriptionText(form));
    EXPECT_TRUE(read.damaged);
    EXPECT_TRUE(read.form.helpBoxes[1].empty());
    EXPECT_TRUE(assetHelpBoxFits({std::string(36, 'X')}));
    // Ten lines make a box 12 high, which ends at row 14 + 12 - 1 = 25, below the limit of 24.
    EXPECT_FALSE(assetHelpBoxFits(std::vector<std::string>(10, "X")));
}

}  // namespace
}  // namespace homefin
