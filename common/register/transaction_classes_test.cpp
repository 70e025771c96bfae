#include "common/register/transaction_classes.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

using A = AnalysisBucket;
using R = ReconciliationBucket;
using T = ReportTotal;

struct ClassCase {
    int slot;  // 1 checking, 6 charge, 0 no account
    char code;
    int balanceSign;
    AnalysisBucket analysis;
    ReconciliationBucket reconciliation;
    ReportTotal report;
    int assetSign;
    int liabilitySign;
};

class Classification : public ::testing::TestWithParam<ClassCase> {};

TEST_P(Classification, GivesEveryTotalOfTheCode) {
    const ClassCase& c = GetParam();
    const TransactionClass& got = classifyTransaction(c.slot, c.code);
    EXPECT_EQ(got.balanceSign, c.balanceSign);
    EXPECT_EQ(got.analysis, c.analysis);
    EXPECT_EQ(got.reconciliation, c.reconciliation);
    EXPECT_EQ(got.reportTotal, c.report);
    EXPECT_EQ(got.assetSign, c.assetSign);
    EXPECT_EQ(got.liabilitySign, c.liabilitySign);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Classification,
    ::testing::Values(
        // Checking: deposits add; cheques, "w" and "t" are cheques in the analysis but
        // withdrawals when outstanding; "c" and blank are cash.
        ClassCase{1, 'd', +1, A::DepositsOrPayments, R::Deposits, T::Deposits, -1, +1},
        // A bank credit to a checking account is a deposit: it takes from an asset and adds
        // to a liability, as "d" does.
        ClassCase{5, 'b', +1, A::DepositsOrPayments, R::Deposits, T::Deposits, -1, +1},
        ClassCase{1, '1', -1, A::ChequesOrCharges, R::Cheques, T::ChecksWithdrawals, +1, -1},
        ClassCase{1, 'w', -1, A::ChequesOrCharges, R::Withdrawals, T::ChecksWithdrawals, +1, -1},
        ClassCase{1, 't', -1, A::ChequesOrCharges, R::Withdrawals, T::ChecksWithdrawals, +1, -1},
        ClassCase{1, 'c', -1, A::CashWithdrawals, R::Withdrawals, T::ChecksWithdrawals, +1, -1},
        ClassCase{1, ' ', -1, A::CashWithdrawals, R::Withdrawals, T::ChecksWithdrawals, +1, -1},
        // A "p" on a checking account is taken off, so the analysis counts it as a cheque.
        ClassCase{1, 'p', -1, A::ChequesOrCharges, R::Cheques, T::ChecksWithdrawals, -1, +1},
        // Charge: the balance is what is owed; only a payment lowers it.
        ClassCase{6, 'p', -1, A::DepositsOrPayments, R::Cheques, T::Payments, -1, +1},
        ClassCase{15, '7', +1, A::ChequesOrCharges, R::Cheques, T::Charges, +1, -1},
        ClassCase{6, 'b', +1, A::ChequesOrCharges, R::Deposits, T::Charges, +1, -1},
        ClassCase{6, 'c', +1, A::ChequesOrCharges, R::Withdrawals, T::Charges, +1, -1},
        // No account: a cash transaction of the report; its "b" is not a checking credit.
        ClassCase{0, 'd', +1, A::None, R::Deposits, T::CashTransactions, -1, +1},
        ClassCase{0, 'b', +1, A::None, R::Deposits, T::CashTransactions, +1, -1},
        ClassCase{16, '1', -1, A::None, R::Cheques, T::CashTransactions, +1, -1}));

TEST(Classification, TheSignedAmountFollowsTheBalanceSign) {
    EXPECT_EQ(signedAmount(AccountKind::Checking, 'd', 2500), 2500);
    EXPECT_EQ(signedAmount(AccountKind::Checking, '1', 2500), -2500);
    EXPECT_EQ(signedAmount(AccountKind::Charge, 'c', 2500), 2500);
    EXPECT_EQ(signedAmount(AccountKind::Charge, 'p', 2500), -2500);
}

}  // namespace
}  // namespace homefin
