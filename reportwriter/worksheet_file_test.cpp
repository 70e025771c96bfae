/*
 * Pins down the bytes of worksheet cells, date serials and the template's head and tail. Numbers
 * and single cells are compared with literal bytes, while the row tests compare with the append
 * functions, so they rely on those functions being pinned by the other tests. One test joins head,
 * cells and tail into a whole file and reads it back through a spreadsheet program, and is skipped
 * where none is installed. The template tests start from the shipped DEFAULT.WKS and then damage
 * copies of it.
 */
#include "reportwriter/worksheet_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/support/register_test_disk.h"
#include "tests/support/spreadsheet.h"
#include "tests/support/temp_drives.h"

namespace homefin::report {
namespace {

// Takes ints so that values above 0x7F can be listed without a narrowing error, and keeps zero
// bytes, at which a plain string literal would end.
std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (int value : values) text += static_cast<char>(value);
    return text;
}

// The casts stop a byte above 0x7F from being sign-extended: 0xEA, 0x07 must read as 234 + 7 * 256
// = 2026.
int word(const std::string& text, std::size_t offset) {
    return static_cast<unsigned char>(text[offset]) |
           (static_cast<unsigned char>(text[offset + 1]) << 8);
}

TEST(WorksheetFile, NumbersAreLittleEndianDoubles) {
    EXPECT_EQ(ieeeBytes(0.0), std::string(8, '\0'));
    // Negative zero compares equal to 0, so putIeee leaves the bits clear; copying the double as
    // it is would put 0x80 in the last byte.
    EXPECT_EQ(ieeeBytes(-0.0), std::string(8, '\0'));
    EXPECT_EQ(ieeeBytes(1.0), bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    // 100 is 1.5625 * 2^6: the exponent 1023 + 6 is 0x405 and the fraction starts with 9, which
    // gives 0x4059 in the last two bytes.
    EXPECT_EQ(ieeeBytes(100.0), bytes({0, 0, 0, 0, 0, 0, 0x59, 0x40}));
    EXPECT_EQ(ieeeBytes(-100.0), bytes({0, 0, 0, 0, 0, 0, 0x59, 0xC0}));
    // The last byte holds the sign above seven exponent bits, so the mask tests the sign alone.
    EXPECT_EQ(static_cast<unsigned char>(ieeeBytes(-12345.67)[7]) & 0x80, 0x80);
}

TEST(WorksheetFile, DateSerialsCountFrom1900) {
    struct Case {
        int years, month, day, serial;
    };
    // The cases stand on both sides of the leap day correction. 1 March of year 86 is 365 * 86 +
    // 21 + 1 + 59 + 1 = 31472, with 59 because the table's 60 loses a day; year 84 divides by 4
    // and keeps the 60.
    const Case cases[] = {
        {0, 1, 1, 1},       {86, 1, 1, 31413},    {86, 3, 1, 31472},   {84, 3, 1, 30742},
        {126, 1, 1, 46023}, {126, 12, 22, 46378}, {100, 2, 29, 36585}, {100, 3, 1, 36586},
    };
    for (const Case& c : cases)
        EXPECT_EQ(worksheetDateSerial(c.years, c.month, c.day), c.serial)
            << c.month << "/" << c.day << " +" << c.years;
}

TEST(WorksheetFile, DateCellsCarryTheFourDigitYearAfter1999) {
    std::string cell;
    appendDateCell(cell, 3, 7, {2026, 12, 22});
    // A four-byte opcode and length, then 26 bytes: format 1, column 2, row 2, value 8, formula
    // length 2 and formula 11.
    ASSERT_EQ(cell.size(), 30u);
    EXPECT_EQ(word(cell, 0), 0x10);
    EXPECT_EQ(word(cell, 2), 26);
    EXPECT_EQ(static_cast<unsigned char>(cell[4]), 0xF2);
    EXPECT_EQ(word(cell, 5), 3);
    EXPECT_EQ(word(cell, 7), 7);
    EXPECT_EQ(cell.substr(9, 8), ieeeBytes(46378));
    EXPECT_EQ(word(cell, 17), 11);
    // The formula is three constants, each a 5 and a 16-bit value, then two closing bytes: 3 * 3 +
    // 2 = 11. The year goes in as 0x07EA, which is 2026.
    EXPECT_EQ(cell.substr(19), bytes({5, 0xEA, 0x07, 5, 12, 0, 5, 22, 0, 0x36, 3}));

    std::string old;
    appendDateCell(old, 0, 2, {1986, 1, 1});
    EXPECT_EQ(old.substr(9, 8), ieeeBytes(31413));
    // Before 2000 the formula holds the years since 1900, so 86 and not 1986.
    EXPECT_EQ(old.substr(19, 3), bytes({5, 86, 0}));
}

// The row writer keeps a reference to the string, so whatever `fill` writes ends up in the result.
// A first cell lands in column 0 of row 0, which is why the expected cells are built there.
std::string rowOf(const std::function<void(CellWriter&)>& fill) {
    std::string row;
    WorksheetRow cells(row, 0);
    fill(cells);
    return row;
}

// A date column whose record date is no date goes in as a label of its text (a cell is never
// dropped without a word); a blank one leaves the cell empty, and a date is a date cell, read
// from the record and not from the text (HOLDRPT's stands behind a blank).
TEST(WorksheetFile, ADateIsADateCellAndADateThatIsNoneALabel) {
    struct Case {
        const char* shown;
        std::string recordDate;
        std::string expected;
    };
    std::string dateCell;
    appendDateCell(dateCell, 0, 0, {2026, 12, 22});
    const auto label = [](std::string_view text) {
        std::string cell;
        appendLabelCell(cell, 0, 0, text);
        return cell;
    };
    // The two valid dates differ only in the blanks of the shown text and must give identical
    // cells. Labels must keep the shown text with its blanks.
    const Case cases[] = {
        {"12/22/26 ", "122226", dateCell},
        {" 12/22/26 ", "122226", dateCell},
        {"13/45/26", "134526", label("13/45/26")},
        {"02/29/86 ", "022986", label("02/29/86 ")},  // 1986 had no 29 February
        {" 1?/2x/26 ", "1?2x26", label(" 1?/2x/26 ")},
        {"12  26  ", "12  26", label("12  26  ")},
        {"        ", "      ", ""},
        {"        ", std::string(6, '\0'), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowOf([&](CellWriter& cells) { writeDateCell(cells, c.shown, c.recordDate); }),
                  c.expected)
            << c.shown;
}

// Money cells hold the double nearest the amount in cents; integer cells are held to 16 bits.
TEST(WorksheetFile, CellsWriteTheNumbersTheHostPutIn) {
    struct Case {
        std::function<void(CellWriter&)> fill;
        std::function<void(std::string&)> expected;
    };
    // The amounts are compared as bytes, so cents / 100 must give the very double of the literal.
    // The integers must stop at the limits: the low 16 bits of 99999 alone would read back as
    // -31073.
    const Case cases[] = {
        {[](CellWriter& c) { c.money(5); },
         [](std::string& o) { appendNumberCell(o, 0, 0, 0.05); }},
        {[](CellWriter& c) { c.money(-5); },
         [](std::string& o) { appendNumberCell(o, 0, 0, -0.05); }},
        {[](CellWriter& c) { c.money(1234567); },
         [](std::string& o) { appendNumberCell(o, 0, 0, 12345.67); }},
        {[](CellWriter& c) { c.money(-999999999); },
         [](std::string& o) { appendNumberCell(o, 0, 0, -9999999.99); }},
        {[](CellWriter& c) { c.money(0); }, [](std::string& o) { appendNumberCell(o, 0, 0, 0); }},
        {[](CellWriter& c) { c.integer(2037); },
         [](std::string& o) { appendIntegerCell(o, 0, 0, 2037); }},
        {[](CellWriter& c) { c.integer(99999); },
         [](std::string& o) { appendIntegerCell(o, 0, 0, 32767); }},
        {[](CellWriter& c) { c.integer(-40000); },
         [](std::string& o) { appendIntegerCell(o, 0, 0, -32768); }},
    };
    for (const Case& c : cases) {
        std::string expected;
        c.expected(expected);
        EXPECT_EQ(rowOf(c.fill), expected);
    }
}

TEST(WorksheetFile, LabelIntegerAndNumberCells) {
    std::string cells;
    appendLabelCell(cells, 1, 2, "Ab ");
    // The length 10 is the three characters plus 7: format, column, row, the leading apostrophe
    // and the closing zero. The trailing blank counts as text.
    EXPECT_EQ(cells, bytes({0x0F, 0, 10, 0, 0xFF, 1, 0, 2, 0, '\'', 'A', 'b', ' ', 0}));
    cells.clear();
    appendIntegerCell(cells, 0, 300, 1234);
    // Row 300 is stored as 44 + 1 * 256, and 1234 is 0x04D2, low byte first.
    EXPECT_EQ(cells, bytes({0x0D, 0, 7, 0, 0xFF, 0, 0, 44, 1, 0xD2, 0x04}));
    cells.clear();
    appendNumberCell(cells, 2, 1, 1.0);  // money: fixed, two decimals
    EXPECT_EQ(cells, bytes({0x0E, 0, 13, 0, 0x82, 2, 0, 1, 0}) + ieeeBytes(1.0));
}

// A reader that honours the cells' formats shows money with two decimals (gnumeric does; the
// stored value is the double nearest the amount either way).
TEST(WorksheetFile, AReaderShowsMoneyCellsWithTwoDecimals) {
    if (!testing::spreadsheetProgramInstalled()) GTEST_SKIP() << testing::kNoSpreadsheetProgram;
    const auto worksheetTemplate = readWorksheetTemplate(testing::shippedFile("DEFAULT.WKS"));
    ASSERT_TRUE(worksheetTemplate);
    // The range end names the last cell used and not the one after it: three cells in columns 0 to
    // 2 of row 0 give 2 and 0.
    std::string file = worksheetHead(*worksheetTemplate, 2, 0);
    appendNumberCell(file, 0, 0, 1.0);
    appendNumberCell(file, 1, 0, -123456.78);
    appendNumberCell(file, 2, 0, 0.1);
    file += worksheetTemplate->tail;
    testing::TempDrives scratch;
    const std::filesystem::path path = scratch.root() / "MONEY.WKS";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the spreadsheet program opens it.
    std::ofstream(path, std::ios::binary) << file;
    const auto shown = testing::openInSpreadsheetAsShown(path);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 3u);
    EXPECT_EQ(shown[0][0], "1.00");
    // Looks for the digits only, which leaves the reader free in how it shows a negative amount.
    EXPECT_NE(shown[0][1].find("123456.78"), std::string::npos) << shown[0][1];
    EXPECT_EQ(shown[0][2], "0.10");
}

TEST(WorksheetFile, ShippedTemplateIsAWholeHeadAndTail) {
    const std::string shipped = homefin::testing::shippedFile("DEFAULT.WKS");
    ASSERT_EQ(shipped.size(), kTemplateLength);
    std::optional<WorksheetTemplate> read = readWorksheetTemplate(shipped);
    ASSERT_TRUE(read);
    EXPECT_EQ(word(shipped, 4), 0x0404);  // BOF of a worksheet file
    // The head is whole records of the published types: no cell, EOF or second BOF in it.
    const std::set<int> settingsTypes = {0x02, 0x03, 0x04, 0x05, 0x08, 0x24, 0x26, 0x29, 0x2F};
    std::size_t offset = 0;
    int records = 0;
    while (offset < kTemplateHeadLength) {
        const int opcode = word(shipped, offset);
        const int length = word(shipped, offset + 2);
        if (records == 0) {
            EXPECT_EQ(opcode, 0x00);
        } else if (records == 1) {
            EXPECT_EQ(opcode, 0x06);
        } else {
            EXPECT_TRUE(settingsTypes.count(opcode)) << "opcode " << opcode;
        }
        // A step is the four-byte opcode and length plus the data. A wrong length anywhere would
        // make the walk miss the head's end, which the check after the loop catches.
        offset += 4 + static_cast<std::size_t>(length);
        ++records;
    }
    EXPECT_EQ(offset, kTemplateHeadLength);
    // The tail: an 8-byte record, then EOF.
    EXPECT_EQ(word(shipped, kTemplateHeadLength + 2), 4);
    EXPECT_EQ(word(shipped, kTemplateLength - 4), 0x01);
    EXPECT_EQ(word(shipped, kTemplateLength - 2), 0);

    const std::string head = worksheetHead(*read, 5, 4);
    EXPECT_EQ(head.size(), kTemplateHeadLength);
    // BOF takes bytes 0 to 5 and RANGE starts at 6, so after its opcode, length, start column and
    // start row the end column stands at 14 and the end row at 16.
    EXPECT_EQ(word(head, 14), 5);
    EXPECT_EQ(word(head, 16), 4);
    EXPECT_EQ(head.substr(18), shipped.substr(18, kTemplateHeadLength - 18));
}

TEST(WorksheetFile, DamagedTemplatesAreRefused) {
    const std::string shipped = homefin::testing::shippedFile("DEFAULT.WKS");
    // Each of the three inputs fails at a different check: the size, the opening BOF, and the
    // closing EOF opcode.
    EXPECT_FALSE(readWorksheetTemplate(shipped.substr(0, 1535)));
    EXPECT_FALSE(readWorksheetTemplate(std::string(1536, ' ')));
    std::string noEnd = shipped;
    noEnd[kTemplateLength - 4] = 0x16;
    EXPECT_FALSE(readWorksheetTemplate(noEnd));
}

}  // namespace
}  // namespace homefin::report
