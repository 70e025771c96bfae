#pragma once
// Account kinds and reference codes. Slots 1-5 of GENERAL.INF are checking accounts, 6-15
// charge accounts. The first character of a transaction's reference is a cheque number's first
// digit, a lower-case code letter ("d" deposit, "b" bank credit, "p" payment, "c" cash, "w"
// withdrawal, "t" transfer out) or a blank; the account kind decides which codes the entry
// forms accept. How a transaction then counts (its sign on the balance and the totals it goes
// to) is the classification table of common/register/transaction_classes.h.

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
