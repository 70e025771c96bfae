#pragma once
// Account kinds and reference codes. Slots 1-5 of GENERAL.INF are checking accounts, 6-15
// charge accounts. The first character of a transaction's reference (a cheque number's first
// digit, a lower-case code letter or a blank) and the account kind decide how the amount acts
// on the balance:
//
//   checking  "d" deposit, "b" bank credit             added
//   checking  cheque number, "w" withdrawal, "t" transfer out   subtracted
//   checking  "c" cash, blank                         subtracted
//   charge    "p" payment                             subtracted
//   charge    anything else                           added (the balance is the amount owed)

#include <cstdint>
#include <string>
#include <string_view>

namespace homefin {

constexpr int kAccountSlotCount = 15;
constexpr int kLastCheckingSlot = 5;
constexpr std::size_t kReferenceWidth = 5;

enum class AccountKind { Checking, Charge };

// Checking for slots up to 5 (slot 0, "no account", is reckoned as checking by the balance
// forward), charge from slot 6.
constexpr AccountKind accountKindOfSlot(int slot) {
    return slot <= kLastCheckingSlot ? AccountKind::Checking : AccountKind::Charge;
}

// The first character of a reference field (a blank for an empty one).
char referenceCode(std::string_view reference);

// +1 when the amount adds to the balance, -1 when it is taken off.
int balanceSign(AccountKind kind, char referenceCode);
std::int64_t signedAmount(AccountKind kind, char referenceCode, std::int64_t amount);

// The totals of the analysis: cheques (charges), deposits (payments), cash withdrawals.
enum class AnalysisBucket { ChequesOrCharges, DepositsOrPayments, CashWithdrawals };
AnalysisBucket analysisBucket(AccountKind kind, char referenceCode);

// A typed reference as it is stored: left-justified in 5 characters, with a leading D, P, C,
// W, T or B turned into its lower-case code.
std::string normalizeReference(std::string_view typed);
// Whether the entry forms accept a reference starting with `code` for the account kind.
bool referenceAccepted(AccountKind kind, char code);
// The reference of the sending record of a transfer: one that starts with a letter other than
// "t", "w" or "c" is cleared to blanks.
std::string transferReference(std::string_view normalized);
// The reference of the receiving record of a transfer: "d" into a checking account, "p" into
// a charge account.
std::string receivingReference(AccountKind target);
// The reference the carry-over key proposes after `previous`: the number that starts at the
// first digit, plus one ("1234" gives "1235", "0999" gives "1000", "A17" gives "A18"). A
// reference without digits, or one whose next number would not fit, is proposed unchanged.
std::string nextReference(std::string_view previous);

}  // namespace homefin
