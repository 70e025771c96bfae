/*
 * Runs tables of texts, accepted and refused, through the amount and date parsers, and checks
 * record dates, day differences and payees on single examples.
 */
#include "importer/statement_text.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

TEST(StatementAmount, ReadsTheFormsBanksWrite) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> cents;
    };
    // "12,34" and "1,234" differ only in the digits after the comma: two make it a decimal mark,
    // three a thousands comma. Blanks are allowed around an amount but not inside, so "1 000" is
    // refused.
    const Case cases[] = {
        {"-1,234.56", -123456}, {"1234.5", 123450}, {"+12", 1200},      {"(12.00)", -1200},
        {" 0.05 ", 5},          {"12,34", 1234},    {"1,234", 123400},  {"-.5", -50},
        {"1.2300", 123},        {"", std::nullopt}, {"12x", std::nullopt}, {"1.234", std::nullopt},
        {"1,23,4", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"1 000", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseStatementAmount(c.text), c.cents) << c.text;
}

TEST(StatementDay, ReadsByFormatAndRefusesDaysThatDoNotExist) {
    struct Case {
        const char* text;
        const char* format;
        std::optional<StatementDay> day;
    };
    // For "2026-12-24" the month takes "20", and the next character is "2" where the format wants
    // "/".
    const Case cases[] = {
        {"12/24/2026", "%m/%d/%Y", StatementDay{2026, 12, 24}},
        {"12/ 5'26", "%m/%d'%y", StatementDay{2026, 12, 5}},
        {"1/5/99", "%m/%d/%y", StatementDay{1999, 1, 5}},
        {"24.12.2026", "%d.%m.%Y", StatementDay{2026, 12, 24}},
        {"02/29/2024", "%m/%d/%Y", StatementDay{2024, 2, 29}},
        {"02/29/2026", "%m/%d/%Y", std::nullopt},
        {"13/01/2026", "%m/%d/%Y", std::nullopt},
        {"12/24/2026x", "%m/%d/%Y", std::nullopt},
        {"2026-12-24", "%m/%d/%Y", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseStatementDay(c.text, c.format), c.day) << c.text;
    EXPECT_EQ(recordDate({2001, 1, 15}), "011501");
    // Crosses the end of a year: three days to 31 December and three more.
    EXPECT_EQ(daysBetween({2026, 12, 28}, {2027, 1, 3}), 6);
}

TEST(PayeeText, TurnsUtf8AndWindowsTextIntoTheScreenCodePage) {
    // In the screen's code page the two accented letters are the single bytes 0x82 and 0x81.
    EXPECT_EQ(payeeText("Caf\xC3\xA9 M\xC3\xBCller"), "Caf\x82 M\x81ller");  // UTF-8
    EXPECT_EQ(payeeText("Caf\xE9"), "Caf\x82");                             // Windows Western
    EXPECT_EQ(payeeText("Snow \xE2\x98\x83 shop"), "Snow ? shop");          // no such character
    EXPECT_EQ(payeeText("  tab\there  "), "tab here");
    // No width is given, so the default of 30 applies.
    EXPECT_EQ(payeeText(std::string(40, 'x')).size(), 30u);
}

}  // namespace
}  // namespace homefin
