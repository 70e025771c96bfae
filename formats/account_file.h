#pragma once
// GENERAL.INF: 15 account slots of 146 characters, slot n at (n - 1) x 146. Slots 1-5 are
// checking accounts, 6-15 charge accounts; the two kinds lay out their fields differently but
// both start with the 2-character account ID (blanks: an empty slot). Balances are kept in the
// shown form, 10 characters with a "." (blanks read as 0.00).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/fixed_fields.h"

namespace homefin {

constexpr std::size_t kAccountRecordLength = 146;
constexpr std::size_t kAccountIdLength = 2;

// The fields of the account forms, in order: ID, account number, account type, bank, banker,
// telephone, opening date, closing date, last revision date, current balance.
constexpr std::array<FieldSpan, 10> kCheckingAccountFields{{
    {0, 2},
    {2, 20},
    {22, 20},
    {42, 25},
    {67, 25},
    {92, 20},
    {112, 8},
    {120, 8},
    {128, 8},
    {136, 10},
}};
// ID, account number, account name, telephone, valid from, valid to, last date of use,
// current balance, credit limit; positions 112-146 are unused.
constexpr std::array<FieldSpan, 9> kChargeAccountFields{{
    {0, 2},
    {2, 20},
    {22, 25},
    {47, 20},
    {67, 8},
    {75, 8},
    {83, 8},
    {91, 10},
    {101, 10},
}};
// The name shown in pick lists: 20 characters from position 23, in both kinds.
constexpr FieldSpan kAccountNameField{22, 20};
constexpr FieldSpan kCreditLimitField{101, 10};

std::string accountId(std::string_view record);
bool isEmptySlot(std::string_view record);
std::string accountName(std::string_view record);

// The slot 1-15 whose ID equals the first two characters of `id`, searched in slot order
// (`slots[0]` is slot 1; each entry is a record or an ID); 0 when none matches. A blank ID
// matches nothing.
int findAccountSlot(std::span<const std::string> slots, std::string_view id);

// The balance and the date of its last change, at the positions of the slot's kind.
FieldSpan balanceFieldOfSlot(int slot);
FieldSpan lastChangeFieldOfSlot(int slot);
std::int64_t accountBalance(std::string_view record, int slot);
std::string lastChangeDate(std::string_view record, int slot);
// Writes the balance and the date of the last change (MM/DD/YY); the rest of the record, the
// credit limit of a charge slot included, stays as it was.
void setAccountBalance(std::string& record, int slot, std::int64_t cents,
                       std::string_view todayShownDate);
// Writes the balance only (the balance forward leaves the date alone).
void setAccountBalanceOnly(std::string& record, int slot, std::int64_t cents);

std::int64_t creditLimit(std::string_view record);

// The record of a slot that has never been set up: 146 blanks.
std::string emptyAccountRecord();

// The fields of the slot's form split out of the record, each exactly its width.
std::vector<std::string> accountFormFields(std::string_view record, int slot);
// The record rebuilt from the form's fields (a missing or short field counts as blanks); the
// bytes past the form's fields come from `oldRecord`, so nothing the form does not show is lost.
std::string accountRecordFromFields(std::span<const std::string> fields, int slot,
                                    std::string_view oldRecord);

}  // namespace homefin
