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

// A split that cannot be applied: the list shows it with the texts of its record.
struct ListedSplit {
    int split = 0;  // 0 to 5
    bool overflow = false;
};

// What one transaction does: the amounts it adds (record number, signed cents) and the splits
// it lists. `applied` is true when at least one split was applied: the record is then marked.
struct TransactionUpdate {
    bool applied = false;
    std::vector<std::pair<int, std::int64_t>> amounts;
    std::vector<ListedSplit> listed;
};

// The account lines of the selection: 1-15 a slot, 16 "Cash Transactions".
struct AccountLines {
    std::vector<std::string> ids;  // 16 IDs, line 16 two blanks
    std::vector<bool> included;
};

// The selection as a pass looks it up: the line of every account ID in a table made once for
// the pass, so that finding a record's line is one table read.
class AccountLineTable {
  public:
    explicit AccountLineTable(const AccountLines& lines);

    // The first included line with the ID, or 0 when its account takes no part (or is
    // unknown).
    int lineOf(std::string_view accountId) const;

  private:
    std::vector<std::uint8_t> lineOfId_;  // by the two bytes of an ID; 0 for none
};

// Works out a transaction record (number `number`) against the values and applies it to
// them: values change, and `changed` is set, only for the splits that were applied. A record
// already marked applied, a balance-forward record and one of no included account change
// nothing and list nothing. `update` is cleared first; its storage serves the next record.
void applyTransaction(int number, std::string_view record, const AccountLineTable& lines,
                      AssetValues& values, TransactionUpdate& update);

// The list's heading lines, and the line of a split of transaction record `record` (number
// `number`).
const std::vector<std::string>& listHeading();
std::string listLine(int number, std::string_view record, const ListedSplit& split);

}  // namespace homefin::holdrpt
