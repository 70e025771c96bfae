#pragma once
// How a transaction counts, everywhere the programs add it up: one table keyed by the account
// it is booked to (checking, charge or none) and the first character of its reference. It
// gives the effect of the amount on the account's balance, the analysis total, the
// reconciliation's outstanding total, the transaction report's total line and the sign of a
// split carried into an asset or a liability. The table itself is in transaction_classes.cpp;
// no other place decides these.
//
// A "p" on a checking account (a reference the entry forms do not offer there, but a record
// may hold) is taken off the balance like a cheque, so the analysis counts it with the cheques
// too: the totals of an account always explain its balance. A "b" on a checking account is
// money into it, as a deposit is: a split of it takes from an asset and adds to a liability.

#include <cstdint>
#include <string_view>

#include "formats/reference_codes.h"

namespace homefin {

// The analysis totals of an account: A (cheques or charges), B (deposits or payments), C (cash
// withdrawals, checking accounts only). A record of no account is not analysed.
enum class AnalysisBucket { ChequesOrCharges, DepositsOrPayments, CashWithdrawals, None };

// The outstanding totals of the monthly reconciliation.
enum class ReconciliationBucket { Deposits, Cheques, Withdrawals };

// The total lines of the transaction report, in the order it prints them (1 to 5).
enum class ReportTotal {
    ChecksWithdrawals = 1,
    Deposits = 2,
    Charges = 3,
    Payments = 4,
    CashTransactions = 5,
};

struct TransactionClass {
    int balanceSign = 0;  // +1: the amount adds to the balance, -1: it is taken off
    AnalysisBucket analysis = AnalysisBucket::None;
    ReconciliationBucket reconciliation = ReconciliationBucket::Cheques;
    ReportTotal reportTotal = ReportTotal::CashTransactions;
    int assetSign = 0;      // a split with an asset index (2000-2999) adds (+1) or takes off
    int liabilitySign = 0;  // the same for a liability index (3000-3999)
};

// Slot 1-5 checking, 6-15 charge; slot 0 (a blank account ID, or one no slot holds) is "no
// account": the transaction report's cash transactions and the asset/liability update's
// "Cash Transactions" line.
const TransactionClass& classifyTransaction(int slot, char referenceCode);
const TransactionClass& classifyTransaction(AccountKind kind, char referenceCode);

// The class of a stored record (its reference field read from the record).
const TransactionClass& classifyRecord(std::string_view record, int slot);

// The amount with its effect on the balance: +amount or -amount.
std::int64_t signedAmount(AccountKind kind, char referenceCode, std::int64_t amount);

}  // namespace homefin
