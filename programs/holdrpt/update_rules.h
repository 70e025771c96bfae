#pragma once
// The rules of the asset/liability update, on values held in memory: which splits of a
// transaction move which asset or liability, with which sign, and which are listed as
// non-transferable. No screen and no file here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace homefin::holdrpt {

// The asset/liability records as the update holds them: index number and current value by
// record, and the first record of each index.
struct AssetValues {
    std::vector<int> indexes;            // record k at [k - 1]; 0 for none (blank or deleted)
    std::vector<std::int64_t> values;    // cents
    std::vector<bool> changed;
    // The first record of each index 2000 to 4000 (0: none), at [index - 2000]: a lookup per split
    // costs no search.
    std::vector<int> firstRecordOfIndex = std::vector<int>(2001, 0);

    // From the records of ASSTLIAB.DAT (1 to N in order).
    static AssetValues fromRecords(const std::vector<std::string>& records);
    // The record that receives amounts for an index; 0 when no record has it.
    int recordFor(int index) const;
};

// A split that cannot be applied, as the list shows it.
struct ListedSplit {
    int transaction = 0;
    std::string accountId;
    std::string reference;  // the 5-character field
    std::string amount;     // the split amount's 7-character field
    std::string index;      // the 4-character index code
    bool overflow = false;
};

// What one transaction does: the amounts it adds (record number, signed cents) and the splits
// it lists. `applied` is true when at least one split was applied: the record is then marked.
struct TransactionUpdate {
    bool applied = false;
    std::vector<std::pair<int, std::int64_t>> amounts;
    std::vector<ListedSplit> listed;
};

// The account line of the selection (1-15 a slot, 16 "Cash Transactions") that the record
// belongs to, or 0 when its account takes no part (or is unknown).
struct AccountLines {
    std::vector<std::string> ids;  // 16 IDs, line 16 two blanks
    std::vector<bool> included;
    int lineOf(std::string_view accountId) const;
};

// Works out a transaction record (number `number`) against the values and applies it to
// them: values change, and `changed` is set, only for the splits that were applied. A record
// already marked applied, a balance-forward record and one of no included account change
// nothing and list nothing.
TransactionUpdate applyTransaction(int number, std::string_view record,
                                   const AccountLines& lines, AssetValues& values);

// The list's heading lines and one list line.
const std::vector<std::string>& listHeading();
std::string listLine(const ListedSplit& split);

}  // namespace homefin::holdrpt
