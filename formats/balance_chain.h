#pragma once
// The rules that keep the running balances of the register: a stored record's balance field is
// its account's balance before it plus the signed amount, and the account's balance in
// GENERAL.INF becomes that value. The balance forward walks the register and recomputes every
// balance field the same way; a balance-forward record ("T") supplies its own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/reference_codes.h"

namespace homefin {

// The signed amount of a stored record for an account of `kind`.
std::int64_t signedAmountOf(std::string_view record, AccountKind kind);

// True for a balance the 9-character balance field holds (-999999.99 to 9999999.99).
bool balanceFits(std::int64_t cents);

// The balance after a transaction of `amount` with reference code `code`, or nothing when it
// would leave the balance field's range (the entry forms then set the amount to 0.00).
std::optional<std::int64_t> balanceAfter(std::int64_t balanceBefore, AccountKind kind, char code,
                                         std::int64_t amount);

// The account's balance with an old record's effect taken off, as a modification needs it.
std::int64_t balanceWithout(std::int64_t balance, AccountKind kind, std::string_view oldRecord);

// One step of the balance forward for a record of account `slot` (0 = its ID matches no
// account): a "T" record sets the running balance to its own balance field, any other record
// adds its signed amount; a record of no account keeps a running balance of 0. The record's
// balance field is set to the result, which is returned. A running balance beyond the
// field's range is written as the nearest value the field holds and carried on as that
// value, so the chain never continues from a number no record shows.
std::int64_t carryBalanceForward(std::string& record, int slot, std::int64_t runningBalance);

}  // namespace homefin
