#pragma once
// The accounts as the entry and correction programs hold them while they run: the 15 slots of
// GENERAL.INF with their IDs, pick-list lines and balances, and which balances changed. The
// changed balances go back to GENERAL.INF after each batch of records written (see
// register_writes.h) and when the user leaves the program.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/program_context.h"
#include "common/disk/pending_writes.h"
#include "formats/reference_codes.h"

namespace homefin {

struct AccountSlot {
    std::string id;        // "" for an empty slot
    std::string pickLine;  // the ID, a blank and the 20-character name
    std::int64_t balance = 0;
    bool changed = false;
    std::string record;  // the 146 characters of GENERAL.INF as read (blanks when missing)
};

struct AccountTable {
    std::array<AccountSlot, kAccountSlotCount> slots;

    // Slot 1 to 15; slot 0 ("no account") and other numbers give an empty slot.
    const AccountSlot& slot(int number) const;
    // The first slot whose ID equals the first two characters of `id`; 0 when none does (a
    // blank ID matches nothing).
    int find(std::string_view id) const;
    // The balance of a slot (0 for no account).
    std::int64_t balance(int number) const { return slot(number).balance; }
    // Sets a slot's balance and marks it changed (no account: nothing happens).
    void setBalance(int number, std::int64_t cents);
};

// The slot of every two-byte account ID, made once from a table (as AccountTable::find gives
// it) so that finding the account of each record of a run is one read.
class AccountSlotIndex {
  public:
    explicit AccountSlotIndex(const AccountTable& accounts);
    // The slot of the ID whose two bytes are `first` and `second`; 0 when none holds it.
    int slot(char first, char second) const {
        return slotOfId_[static_cast<std::size_t>(static_cast<unsigned char>(first)) << 8 |
                         static_cast<unsigned char>(second)];
    }

  private:
    std::vector<std::uint8_t> slotOfId_;
};

// The table from GENERAL.INF on the data drive, read on `channel` and closed again. A disk
// error asks for the data disk and reads again; a missing file is 15 empty slots (nothing is
// created on the disk).
AccountTable loadAccountTable(ProgramContext& context, int channel);

// Writes the balance and today's date into the GENERAL.INF record of every changed slot
// (every other byte of the record stays) and clears the marks. A disk error asks for the data
// disk and writes again; with DiskFullHandling::Stop a full disk gives up at once (false).
bool writeChangedBalances(ProgramContext& context, int channel, AccountTable& accounts,
                          DiskFullHandling diskFull = DiskFullHandling::Retry);
// One try at the same: false after a trapped error, with the marks kept for the next try.
bool tryWriteChangedBalances(ProgramContext& context, int channel, AccountTable& accounts);

}  // namespace homefin
