/*
 * Checks the reader and writer of the form description against each other and against damaged
 * input. Most tests start from sampleForm, write it as text, change the form or single items, and
 * read the result back. Item numbers in these tests count from 0 through the whole text, so they
 * depend on the block sizes and on the number of explanation lines in the sample. The remaining
 * tests call the help text and screen checks on a form directly.
 */
#include "formats/form_description.h"

#include <gtest/gtest.h>

#include <functional>

#include "formats/sequential_items.h"

namespace homefin {
namespace {

FormDescription sampleForm() {
    FormDescription form;
    for (int i = 0; i < kHelpTextCount; ++i) form.helpTexts[i] = "HELP " + std::to_string(i + 1);
    // The first 27 characters end after "NONE", so that the cut of the index help can be seen.
    form.helpTexts[8] = "ENTER INDEX CODE, 0000=NONE  <F5> SHOW INDEX LIST";
    form.explanations[kAccountExplanation] = {"ACCOUNT LINE ONE", "TWO"};
    form.explanations[kReferenceExplanation] = {"REFERENCE"};
    // The fourth line has a semicolon as its 23rd character, where the reader puts a comma.
    // Written and read forms therefore differ in this line.
    form.explanations[kDateExplanation] = {"DATE LINE 1", "DATE LINE 2", "DATE LINE 3",
                                           "EXAMPLE: Enter June 15; 2025 as 06/15/25."};
    return form;
}

// The items of a description text up to (not including) item `count`, as a cut-short file.
std::string firstItems(const std::string& text, std::size_t count) {
    std::string cut;
    std::vector<std::string> items = sequentialItems(text);
    // Numbers are written in quotes here as well; the reader takes them like the unquoted ones of
    // the writer. A count beyond the end gives the whole text.
    for (std::size_t i = 0; i < count && i < items.size(); ++i) cut += quotedLine(items[i]);
    return cut;
}

TEST(FormDescription, ReadsWhatItsWriterWrites) {
    std::string text = formDescriptionText(sampleForm());
    FormDescriptionRead read = readFormDescription(text);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.blocksRead, 8);
    EXPECT_EQ(read.form.fields, kFormFieldPlaces);
    EXPECT_EQ(read.form.helpTexts, sampleForm().helpTexts);
    EXPECT_EQ(read.form.days, kDayTable);
    // The date box is left out of the comparison because reading changes its fourth line.
    EXPECT_EQ(read.form.explanations[kAccountExplanation],
              sampleForm().explanations[kAccountExplanation]);
    EXPECT_EQ(read.form.listOffsets, kListLineOffsets);
    EXPECT_EQ(read.form.fieldTypes, kFormFieldTypes);
    EXPECT_EQ(read.form.recordFields, kRecordFieldPlaces);
    EXPECT_EQ(read.form.searchWidths, kSearchCriterionWidths);
}

TEST(FormDescription, PutsTheCommaIntoTheFourthDateLine) {
    FormDescriptionRead read = readFormDescription(formDescriptionText(sampleForm()));
    EXPECT_EQ(read.form.explanations[kDateExplanation][3],
              "EXAMPLE: Enter June 15, 2025 as 06/15/25.");
    EXPECT_EQ(read.form.explanations[kDateExplanation][2], "DATE LINE 3");
}

TEST(FormDescription, AFourthDateLineTooShortForTheCommaIsLeftAlone) {
    FormDescription form = sampleForm();
    // Five characters do not reach position 23, so the line must come back neither changed nor
    // lengthened.
    form.explanations[kDateExplanation][3] = "SHORT";
    EXPECT_EQ(readFormDescription(formDescriptionText(form)).form.explanations[kDateExplanation][3],
              "SHORT");
    // With two lines there is no fourth one to change, and that is not damage.
    form.explanations[kDateExplanation].resize(2);
    EXPECT_TRUE(readFormDescription(formDescriptionText(form)).ok());
}

TEST(FormDescription, ACutShortFileIsReportedWithTheBlocksItHas) {
    std::string text = formDescriptionText(sampleForm());
    std::size_t total = sequentialItems(text).size();
    // Items per block: 57, 9, 12, 1 + 2 + 1 + 1 + 1 + 4, 6, 19, 38, 7.
    struct Cut {
        std::size_t items;
        int blocks;
    };
    // The blocks end after 57, 66, 78, 88, 94, 113, 151 and 158 items. A cut at 56 leaves block 1
    // incomplete and counts 0; a cut at 57 counts 1 and is still cut short, because block 2 finds
    // no item.
    for (Cut cut : {Cut{0, 0}, Cut{56, 0}, Cut{57, 1}, Cut{66, 2}, Cut{77, 2}, Cut{78, 3},
                    Cut{88, 4}, Cut{94, 5}, Cut{113, 6}, Cut{151, 7}, Cut{total - 1, 7}}) {
        FormDescriptionRead read = readFormDescription(firstItems(text, cut.items));
        EXPECT_TRUE(read.cutShort) << cut.items;
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.blocksRead, cut.blocks) << cut.items;
    }
    // The cut positions above hold for 158 items; a sample with more or fewer explanation lines
    // would shift them.
    EXPECT_EQ(total, 158u);
    EXPECT_TRUE(readFormDescription(firstItems(text, total)).ok());
}

TEST(FormDescription, ACutShortFileKeepsTheBuiltInValuesItLacks) {
    std::string text = formDescriptionText(sampleForm());
    // 70 items are blocks 1 and 2 (66) and four of the twelve days, so the days from May on and
    // the later blocks come from the built-in values.
    FormDescriptionRead read = readFormDescription(firstItems(text, 70));
    EXPECT_EQ(read.form.helpTexts[0], "HELP 1");
    EXPECT_EQ(read.form.days, kDayTable);
    EXPECT_EQ(read.form.fieldTypes, kFormFieldTypes);
}

TEST(FormDescription, ANumberThatIsNoneOrOutOfRangeKeepsTheBuiltInValue) {
    std::vector<std::string> items = sequentialItems(formDescriptionText(sampleForm()));
    items[0] = "X";    // row offset of field 1
    // Block 3 starts at item 66, so 67 is its second number; 45 lies above the limit of 31.
    items[67] = "45";  // days of February
    // Block 6 starts at item 94, so this is the type of the seventh field; 9 lies outside 1 to 4.
    items[100] = "9";  // a field type
    std::string text;
    for (const std::string& item : items) text += quotedLine(item);
    FormDescriptionRead read = readFormDescription(text);
    EXPECT_TRUE(read.damaged);
    EXPECT_FALSE(read.cutShort);
    // An unusable number is replaced and the reading goes on, unlike an unusable explanation
    // count.
    EXPECT_EQ(read.blocksRead, 8);
    EXPECT_EQ(read.form.fields[0], kFormFieldPlaces[0]);
    EXPECT_EQ(read.form.days[1], 29);
    EXPECT_EQ(read.form.fieldTypes, kFormFieldTypes);
}

TEST(FormDescription, ARecordTableThatDisagreesWithTheLayoutIsDamage) {
    FormDescription form = sampleForm();
    // The length 29 is within the accepted 1 to 128, so the comparison with the built-in {15, 30}
    // is what finds it.
    form.recordFields[4] = {15, 29};
    FormDescriptionRead read = readFormDescription(formDescriptionText(form));
    EXPECT_TRUE(read.damaged);
    EXPECT_EQ(read.form.recordFields, kRecordFieldPlaces);
}

TEST(FormDescription, AnExplanationCountBeyondTheLimitStopsTheReading) {
    std::vector<std::string> items = sequentialItems(formDescriptionText(sampleForm()));
    // Blocks 1 to 3 take 78 items, so item 78 is the line count of the first box. 5000 is above
    // the limit of 20, and the reading stops with three blocks.
    items[78] = "5000";
    std::string text;
    for (const std::string& item : items) text += quotedLine(item);
    FormDescriptionRead read = readFormDescription(text);
    EXPECT_TRUE(read.damaged);
    EXPECT_EQ(read.blocksRead, 3);
}

TEST(FormDescription, HelpTextsOfTheSplitFields) {
    FormDescription form = sampleForm();
    EXPECT_EQ(fieldHelpText(form, 1), "HELP 1");
    EXPECT_EQ(fieldHelpText(form, 9), form.helpTexts[8]);
    for (int field = 10; field <= 19; ++field)
        EXPECT_EQ(fieldHelpText(form, field), form.helpTexts[field % 2 == 0 ? 7 : 8]) << field;
    EXPECT_EQ(fieldHelpText(form, 0), "");
    EXPECT_EQ(fieldHelpText(form, 20), "");
}

TEST(FormDescription, WithoutTheCategoryListTheIndexHelpIsCut) {
    FormDescription form = sampleForm();
    cutIndexHelpText(form);
    EXPECT_EQ(form.helpTexts[8], "ENTER INDEX CODE, 0000=NONE");
    // Field 19 is odd and shares text 9, so the cut shows there too, while text 8 stays whole.
    EXPECT_EQ(fieldHelpText(form, 19), "ENTER INDEX CODE, 0000=NONE");
    EXPECT_EQ(form.helpTexts[7], "HELP 8");
}

// A file whose texts or columns would not fit the screen: labels vanished and a field was drawn
// at the wrong column. What does not fit is damage and falls back.
TEST(FormDescription, WhatWouldNotFitTheScreenIsDamageAndFallsBack) {
    // `damage` spoils one thing in a sample form before it is written; `fellBack` looks at the
    // form read back.
    struct Case {
        const char* what;
        std::function<void(FormDescription&)> damage;
        std::function<bool(const FormDescription&)> fellBack;
    };
    // The box of 50 characters would reach column 42 + 53 - 1 = 94. In the third case 25 does not
    // follow 30, and in the last the balance would end at 70 + 11 = 81, past 78.
    const Case cases[] = {
        {"a help text wider than the message line",
         [](FormDescription& f) { f.helpTexts[2] = std::string(90, 'H'); },
         [](const FormDescription& f) { return f.helpTexts[2] == std::string(77, 'H'); }},
        {"an explanation box beyond the work area",
         [](FormDescription& f) { f.explanations[kAccountExplanation] = {std::string(50, 'B')}; },
         [](const FormDescription& f) { return f.explanations[kAccountExplanation].empty(); }},
        {"list columns out of order",
         [](FormDescription& f) { f.listOffsets = {1, 7, 30, 25, 57, 67}; },
         [](const FormDescription& f) { return f.listOffsets == kListLineOffsets; }},
        {"a balance column past the end of the line",
         [](FormDescription& f) { f.listOffsets = {1, 7, 15, 25, 57, 70}; },
         [](const FormDescription& f) { return f.listOffsets == kListLineOffsets; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormDescription form = sampleForm();
        c.damage(form);
        const FormDescriptionRead read = readFormDescription(formDescriptionText(form));
        EXPECT_TRUE(read.damaged);
        // Each number is in range by itself, so the eight blocks are read; the damage is found by
        // the screen check that follows.
        EXPECT_EQ(read.blocksRead, 8);
        EXPECT_TRUE(c.fellBack(read.form));
    }
    EXPECT_TRUE(readFormDescription(formDescriptionText(sampleForm())).ok());
}

TEST(FormDescription, BoxesMustFitTheScreen) {
    FormDescription form = sampleForm();
    EXPECT_TRUE(explanationBoxFits(form, kAccountExplanation));
    // 36 characters and 3 for the frame and blank, from column 42, end in column 80, the last one;
    // 37 end in 81.
    form.explanations[kAccountExplanation] = {std::string(36, 'A')};
    EXPECT_TRUE(explanationBoxFits(form, kAccountExplanation));
    form.explanations[kAccountExplanation] = {std::string(37, 'A')};
    EXPECT_FALSE(explanationBoxFits(form, kAccountExplanation));
    // Both lines would fit the screen, but the second is wider than the first, which sets the
    // width of the box.
    form.explanations[kAccountExplanation] = {"SHORT", "A LONGER SECOND LINE"};
    EXPECT_FALSE(explanationBoxFits(form, kAccountExplanation));
    // Ten lines and the frame take 12 rows, 13 to 24; the eleventh line would need row 25.
    form.explanations[kDateExplanation].assign(10, "LINE");
    EXPECT_TRUE(explanationBoxFits(form, kDateExplanation));
    form.explanations[kDateExplanation].assign(11, "LINE");
    EXPECT_FALSE(explanationBoxFits(form, kDateExplanation));
    // This box fills its space both ways: rows 10 to 24 and columns 3 to 80.
    form.explanations[kReferenceExplanation].assign(13, std::string(75, 'R'));
    EXPECT_TRUE(explanationBoxFits(form, kReferenceExplanation));
    // Boxes are numbered 0 to 2, so 3 is refused before anything is looked up.
    EXPECT_FALSE(explanationBoxFits(form, 3));
    EXPECT_TRUE(fitsMessageLine(std::string(77, 'M')));
    EXPECT_FALSE(fitsMessageLine(std::string(78, 'M')));
}

}  // namespace
}  // namespace homefin
