/*
 * Checks the account table against a real file on the test data drive: what loading yields, what a
 * missing file gives, and which bytes a balance write may touch. Each test starts from the same
 * three accounts in slots 1, 3 and 6, with the other slots empty. Balances are in cents, so 100000
 * stands for 1000.00.
 */
#include "common/register/account_table.h"

#include <gtest/gtest.h>

#include "formats/account_file.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::accountFile;
using testing::ProgramFixture;
using testing::recordAt;

struct AccountTableTest : ::testing::Test {
    ProgramFixture fixture;
    void SetUp() override {
        fixture.context.state.displayDate = "07/04/26";
        std::string file = accountFile({{1, {"01", "FIRST CHECKING", 100000}},
                                        {3, {"03", "SAVINGS", -5}},
                                        {6, {"06", "VISA", 20000}}});
        // A credit limit that a balance write must leave alone.
        std::string charge = recordAt(file, 6, 146);
        putField(charge, kCreditLimitField, "   5000.00");
        // Records are 146 bytes and numbered from 1, so record 6 begins at byte 5 * 146 = 730.
        file.replace(5 * 146, 146, charge);
        fixture.drives.write('B', "GENERAL.INF", file);
    }
};

TEST_F(AccountTableTest, ReadsIdsNamesAndBalancesOfBothKinds) {
    const AccountTable table = loadAccountTable(fixture.context, 3);
    EXPECT_EQ(table.slot(1).id, "01");
    EXPECT_EQ(table.slot(1).pickLine, "01 FIRST CHECKING      ");
    EXPECT_EQ(table.balance(1), 100000);
    EXPECT_EQ(table.balance(3), -5);
    EXPECT_EQ(table.balance(6), 20000);
    EXPECT_EQ(table.slot(2).id, "");
    EXPECT_EQ(table.find("06"), 6);
    EXPECT_EQ(table.find("0601"), 6);
    EXPECT_EQ(table.find("  "), 0);
    EXPECT_EQ(table.find("09"), 0);
    // The channel must be free again after loading, because callers reuse it for the write.
    EXPECT_FALSE(fixture.context.drives.isOpen(3));
}

TEST_F(AccountTableTest, AMissingFileIsFifteenEmptySlotsAndStaysMissing) {
    std::filesystem::remove(fixture.drives.directory('B') / "GENERAL.INF");
    const AccountTable table = loadAccountTable(fixture.context, 3);
    for (const AccountSlot& slot : table.slots) EXPECT_EQ(slot.id, "");
    // Loading must not create the file as a side effect of opening it.
    EXPECT_FALSE(fixture.drives.exists('B', "GENERAL.INF"));
}

TEST_F(AccountTableTest, WritesOnlyChangedBalancesWithTodaysDate) {
    const std::string before = fixture.drives.read('B', "GENERAL.INF");
    AccountTable table = loadAccountTable(fixture.context, 3);
    table.setBalance(6, 21000);
    table.setBalance(0, 5);  // no account: nothing to write
    writeChangedBalances(fixture.context, 3, table);

    const std::string after = fixture.drives.read('B', "GENERAL.INF");
    const std::string charge = recordAt(after, 6, 146);
    EXPECT_EQ(accountBalance(charge, 6), 21000);
    EXPECT_EQ(lastChangeDate(charge, 6), "07/04/26");
    EXPECT_EQ(fieldText(charge, kCreditLimitField), "   5000.00");
    // The other 14 records are compared byte for byte, the empty ones included; the slot number is
    // printed if one differs.
    for (int slot = 1; slot <= 15; ++slot)
        if (slot != 6) {
            EXPECT_EQ(recordAt(after, slot, 146), recordAt(before, slot, 146)) << slot;
        }
    EXPECT_FALSE(table.slot(6).changed);
}

TEST_F(AccountTableTest, NothingChangedWritesNothing) {
    // With the drive write-protected, a write would fail, so this passes only if the early return
    // for an unmarked table is taken.
    fixture.drives.drives().setFaults('B', testing::writeProtected());
    AccountTable table = loadAccountTable(fixture.context, 3);
    writeChangedBalances(fixture.context, 3, table);  // would wait at a prompt if it wrote
    EXPECT_EQ(fixture.context.state.errorFlag, 0);
}

}  // namespace
}  // namespace homefin
