#include "programs/regbal/out_of_balance_hint.h"

#include <gtest/gtest.h>

namespace homefin::regbal {
namespace {

using R = ReconciliationBucket;

AccountTransaction transaction(int number, const std::string& reference, std::int64_t amount,
                               bool cleared) {
    const R bucket = reference == "d" || reference == "b" ? R::Deposits
                     : reference == "c" || reference == "w" || reference == "t" || reference.empty()
                         ? R::Withdrawals
                         : R::Cheques;
    AccountTransaction transaction{
        number, {' ', ' ', ' ', ' ', ' '}, {'0', '3', '0', '4', '2', '6'}, amount, bucket, cleared};
    reference.copy(transaction.reference.data(), 5);
    return transaction;
}

// Bank 1000.00; outstanding deposit 200.00, cheques 50.00 and 25.50, cash 20.00; a cleared
// cheque of 12.34 and a cleared deposit of 300.00.
std::vector<AccountTransaction> statement() {
    return {transaction(1, "d", 20000, false),   transaction(2, "1001", 5000, false),
            transaction(3, "1002", 2550, false), transaction(4, "c", 2000, false),
            transaction(5, "1003", 1234, true),  transaction(6, "d", 30000, true)};
}

TEST(OutOfBalanceHint, NamesTheTransactionWhoseMarkIsWrong) {
    // Cheque 1002 cleared but is not marked: the bank shows 25.50 less.
    auto found = explainDifference(statement(), 2550);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].kind, ExplanationKind::WrongMark);
    EXPECT_EQ(found[0].transactions, std::vector<std::size_t>{2});
    EXPECT_EQ(hintRows(statement(), found)[0], "1 MARK 0003 1002 03/04/26 25.50");

    // The deposit of 300.00 was marked though the bank has not got it yet.
    found = explainDifference(statement(), 30000);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].transactions, std::vector<std::size_t>{5});
    EXPECT_EQ(hintRows(statement(), found)[0], "1 UNMARK 0006 d 03/04/26 300.00");
}

TEST(OutOfBalanceHint, NamesTwoTransactionsThatTogetherMakeTheDifference) {
    // Cheques 1001 and 1002 both cleared: 75.50, which no single transaction explains.
    auto found = explainDifference(statement(), 7550);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].transactions, (std::vector<std::size_t>{2, 1}));
    EXPECT_EQ(hintRows(statement(), found)[0],
              "1 MARK 0003 1002 03/04/26 25.50 AND MARK 0002 1001 03/04/26 50.00");
}

TEST(OutOfBalanceHint, NamesACheckWithTwoDigitsSwapped) {
    // Cheque 1003 was entered as 12.34; the bank cleared 21.34: the checkbook shows 9.00 more.
    auto found = explainDifference(statement(), 900);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].kind, ExplanationKind::Transposed);
    EXPECT_EQ(found[0].bankAmount, 2134);
    EXPECT_EQ(hintRows(statement(), found)[0], "1 0005 1003 03/04/26 12.34 MAY BE 21.34");
    // A difference that is no multiple of 9 cents is no transposition.
    for (const Explanation& explanation : explainDifference(statement(), 901))
        EXPECT_NE(explanation.kind, ExplanationKind::Transposed);
}

TEST(OutOfBalanceHint, SaysSoWhenNothingExplainsTheDifference) {
    auto found = explainDifference(statement(), 1);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(hintRows(statement(), found)[0], kNothingExplains);
    EXPECT_EQ(hintRows(statement(), found)[1], "");
}

TEST(OutOfBalanceHint, ShowsAtMostThreeOnTwoRows) {
    std::vector<AccountTransaction> many;
    for (int number = 1; number <= 8; ++number)
        many.push_back(transaction(number, std::to_string(1000 + number), 500, false));
    auto found = explainDifference(many, 500);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].transactions, std::vector<std::size_t>{7});  // the latest first
    auto rows = hintRows(many, found);
    EXPECT_LE(rows[0].size(), 78u);
    EXPECT_LE(rows[1].size(), 78u);
    EXPECT_NE(rows[0].find("1 MARK 0008"), std::string::npos);
    EXPECT_NE((rows[0] + rows[1]).find("3 MARK 0006"), std::string::npos);
}

}  // namespace
}  // namespace homefin::regbal
