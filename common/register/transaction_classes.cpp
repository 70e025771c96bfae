#include "common/register/transaction_classes.h"

#include <array>

#include "formats/transaction_record.h"

namespace homefin {
namespace {

// The reference codes the table tells apart; "c" and a blank reference always count alike,
// and so do "w" and "t". Anything else (a cheque number, a letter no program stores) counts as
// a cheque.
enum ReferenceGroup { Deposit, BankCredit, Payment, Cash, Withdrawal, Cheque, kGroupCount };

ReferenceGroup groupOf(char code) {
    switch (code) {
        case 'd':
            return Deposit;
        case 'b':
            return BankCredit;
        case 'p':
            return Payment;
        case 'c':
        case ' ':
            return Cash;
        case 'w':
        case 't':
            return Withdrawal;
        default:
            return Cheque;
    }
}

enum AccountGroup { CheckingAccount, ChargeAccount, NoAccount, kAccountCount };

using A = AnalysisBucket;
using R = ReconciliationBucket;
using T = ReportTotal;

// balance sign, analysis, reconciliation, report total, asset sign, liability sign
constexpr std::array<std::array<TransactionClass, kGroupCount>, kAccountCount> kClasses{{
    // checking account (slots 1 to 5)
    {{
        {+1, A::DepositsOrPayments, R::Deposits, T::Deposits, -1, +1},            // d
        {+1, A::DepositsOrPayments, R::Deposits, T::Deposits, -1, +1},            // b
        {-1, A::ChequesOrCharges, R::Cheques, T::ChecksWithdrawals, -1, +1},      // p
        {-1, A::CashWithdrawals, R::Withdrawals, T::ChecksWithdrawals, +1, -1},   // c, blank
        {-1, A::ChequesOrCharges, R::Withdrawals, T::ChecksWithdrawals, +1, -1},  // w, t
        {-1, A::ChequesOrCharges, R::Cheques, T::ChecksWithdrawals, +1, -1},      // cheque number
    }},
    // charge account (slots 6 to 15): the balance is the amount owed
    {{
        {+1, A::ChequesOrCharges, R::Deposits, T::Charges, -1, +1},     // d
        {+1, A::ChequesOrCharges, R::Deposits, T::Charges, +1, -1},     // b
        {-1, A::DepositsOrPayments, R::Cheques, T::Payments, -1, +1},   // p
        {+1, A::ChequesOrCharges, R::Withdrawals, T::Charges, +1, -1},  // c, blank
        {+1, A::ChequesOrCharges, R::Withdrawals, T::Charges, +1, -1},  // w, t
        {+1, A::ChequesOrCharges, R::Cheques, T::Charges, +1, -1},      // cheque number
    }},
    // no account (a blank ID or one no slot holds): reckoned as checking for the balance, never
    // analysed, a cash transaction in the report
    {{
        {+1, A::None, R::Deposits, T::CashTransactions, -1, +1},     // d
        {+1, A::None, R::Deposits, T::CashTransactions, +1, -1},     // b
        {-1, A::None, R::Cheques, T::CashTransactions, -1, +1},      // p
        {-1, A::None, R::Withdrawals, T::CashTransactions, +1, -1},  // c, blank
        {-1, A::None, R::Withdrawals, T::CashTransactions, +1, -1},  // w, t
        {-1, A::None, R::Cheques, T::CashTransactions, +1, -1},      // cheque number
    }},
}};

AccountGroup accountGroupOfSlot(int slot) {
    if (slot < 1 || slot > kAccountSlotCount) return NoAccount;
    return accountKindOfSlot(slot) == AccountKind::Checking ? CheckingAccount : ChargeAccount;
}

}  // namespace

const TransactionClass& classifyTransaction(int slot, char referenceCode) {
    return kClasses[accountGroupOfSlot(slot)][groupOf(referenceCode)];
}

const TransactionClass& classifyTransaction(AccountKind kind, char referenceCode) {
    const AccountGroup group = kind == AccountKind::Checking ? CheckingAccount : ChargeAccount;
    return kClasses[group][groupOf(referenceCode)];
}

const TransactionClass& classifyRecord(std::string_view record, int slot) {
    const std::size_t offset = kTransactionFields[kReferenceField].offset;
    return classifyTransaction(slot,
                               referenceCode(record.size() > offset ? record.substr(offset) : ""));
}

std::int64_t signedAmount(AccountKind kind, char referenceCode, std::int64_t amount) {
    return classifyTransaction(kind, referenceCode).balanceSign * amount;
}

}  // namespace homefin
