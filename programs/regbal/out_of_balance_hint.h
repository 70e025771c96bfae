#pragma once
// When a checkbook does not balance, the transactions of the account that most likely explain
// the difference: one whose mark is wrong (outstanding though the bank cleared it, or marked
// though it is still outstanding), two such, or a cleared one whose amount was entered with two
// digits swapped. Worked out from the transactions the reconciliation's pass gathered.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "programs/regbal/outstanding.h"

namespace homefin::regbal {

enum class ExplanationKind {
    WrongMark,   // switching the marks of `transactions` balances the checkbook
    Transposed,  // the bank cleared `bankAmount` for the one transaction
};

struct Explanation {
    ExplanationKind kind = ExplanationKind::WrongMark;
    std::vector<std::size_t> transactions;  // indexes into the pass's transactions
    std::int64_t bankAmount = 0;
};

// Up to `most` explanations of `difference` (checkbook balance - calculated balance), the most
// likely first: single wrong marks (latest transaction first), then swapped digits, then pairs
// of wrong marks.
std::vector<Explanation> explainDifference(const std::vector<AccountTransaction>& transactions,
                                           std::int64_t difference, std::size_t most = 3);

inline const std::string kNothingExplains = "NO SINGLE TRANSACTION EXPLAINS THE DIFFERENCE";

// The explanations as the two hint rows (23 and 24) show them, each at most 78 characters.
std::array<std::string, 2> hintRows(const std::vector<AccountTransaction>& transactions,
                                    const std::vector<Explanation>& explanations);

}  // namespace homefin::regbal
