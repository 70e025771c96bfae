#pragma once
// The rules that keep the running balances of the register: a stored record's balance field is
// its account's balance before it plus the signed amount (the classification table's sign), and
// the account's balance in GENERAL.INF becomes that value. The balance forward walks the
// register and recomputes every balance field the same way; a balance-forward record ("T")
// supplies its own.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/register/account_table.h"
#include "common/register/transaction_classes.h"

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
// account), returning the account's running balance after it. A "T" record sets the running
// balance to its own balance field and keeps that field as it is: the carried balance exists
// nowhere else. Any other record adds its signed amount and gets the result as its balance
// field; a record of no account keeps a running balance of 0. A running balance beyond the
// field's range is written as the nearest value the field holds and carried on as that value,
// so the chain never continues from a number no record shows.
std::int64_t carryBalanceForward(std::string& record, int slot, std::int64_t runningBalance);
// The same step without writing: the running balance after the record.
std::int64_t runningBalanceAfter(std::string_view record, int slot, std::int64_t runningBalance);

struct BalanceForwardResult {
    // By slot; index 0 stands for "no account" and stays 0.
    std::array<std::int64_t, kAccountSlotCount + 1> balances{};
    std::array<bool, kAccountSlotCount + 1> touched{};  // the slot has a record
    bool changed = false;                               // a balance field was rewritten
};

// The balance forward over records 1 to `count` of a register held whole in memory (128 bytes
// a record; a last record cut short is first padded with blanks). Only balance fields change.
// `afterRecord` runs after each record with its number.
BalanceForwardResult carryRegisterForward(std::string& registerBytes, int count,
                                          const AccountTable& accounts,
                                          const std::function<void(int)>& afterRecord = {});

}  // namespace homefin
