/*
 * Checks the list line of empty and filled templates, and that a record survives the way through
 * the form values and back without gaining a balance.
 */
#include "programs/regauto/template_lines.h"

#include <gtest/gtest.h>

#include "formats/auto_transactions.h"
#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"

namespace homefin::regauto {
namespace {

TEST(TemplateLines, StarsStandWhereABalanceWouldBe) {
    // A slot of zero bytes has to look the same as one of blanks.
    EXPECT_EQ(templateListLine(std::string(128, '\0')), std::string(67, ' ') + "  ******** ");
    EXPECT_EQ(templateListLine(std::string(128, ' ')), std::string(67, ' ') + "  ******** ");

    std::string rent = testing::storedRecord("01", "1234", "010126", "RENT", 50000, 0);
    setTransactionField(rent, kBalanceField, "");
    const std::string line = templateListLine(rent);
    EXPECT_EQ(line.substr(1, 2), "01");
    EXPECT_EQ(line.substr(25, 4), "RENT");
    // 50000 cents appear as 500.00, ending at offset 64, clear of the stars at 67.
    EXPECT_EQ(line.substr(57, 8), "  500.00");
    EXPECT_EQ(line.substr(67), "  ******** ");
}

TEST(TemplateLines, FormValuesAndBackKeepNoBalance) {
    FormValues values = templateFormValues(std::string(128, ' '));
    EXPECT_EQ(values[kAccountIdField], "    ");
    EXPECT_EQ(values[kDateField], "        ");
    EXPECT_EQ(values[kAmountField], "    0.00");
    EXPECT_EQ(values[kBalanceField], "  ********");
    EXPECT_EQ(values[splitIndexField(5)], "0000");
    // A blank slot comes back as the empty template, even though the form showed stars for its
    // balance.
    EXPECT_EQ(templateFromFormValues(values), emptyTemplate());

    std::string rent = testing::storedRecord("01", "1234", "010126", "RENT", 50000, 0);
    setTransactionField(rent, kBalanceField, "");
    EXPECT_EQ(templateFromFormValues(templateFormValues(rent)), rent);
}

}  // namespace
}  // namespace homefin::regauto
