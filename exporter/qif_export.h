#pragma once
// The records of one account as a QIF file that `homefin import` reads back into the same
// records: "!Type:Bank" for a checking account, "!Type:CCard" for a charge account; dates
// year first; splits by the category's name where TRCAT.DAT names the code once, else by the
// four-digit code. QIF splits add up to the amount, so a split to an asset or a liability
// (which stands apart from the amount) cannot be written: such splits are counted and left
// out. A balance-forward record becomes a transaction of the step it makes, and the account's
// opening balance a first transaction, so that the imported account ends on the same balance.

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "exporter/export_books.h"
#include "exporter/export_options.h"
#include "exporter/export_text.h"

namespace homefin {

// A split line of a QIF record: the index code (0000 for none), the part of the amount as the
// record stores it, and the split of the record it is (-1 for a part the export made up).
struct QifSplit {
    int code = 0;
    std::int64_t cents = 0;
    int split = -1;
};

// Adds the part of the amount the splits leave uncovered as a split that names no category.
// Beside six splits, the most the import takes, it is folded in without moving a cent between
// categories where it can be (into the split of no category, in place of a split of 0.00, or
// beside two splits of one category made one); else it is a seventh and false is returned.
// `parts` has room for seven.
bool addUncovered(QifSplit* parts, int& count, std::int64_t uncovered);

class QifExport {
  public:
    // `slot` is the account's (1 to 15).
    QifExport(const ExportBooks& books, const ExportOptions& options, int slot, int today);
    void add(int number, std::string_view record);
    std::string finish();
    // Asset/liability splits left out.
    int leftOutSplits() const { return leftOut_; }
    // Records written with seven splits (six categories and an uncovered part), which the
    // import refuses.
    int sevenSplitRecords() const { return sevenSplits_; }

  private:
    const std::string& category(int code);
    void transaction(int day, std::int64_t cents, std::string_view record, bool splits,
                     const RecordFacts& facts);

    const ExportBooks& books_;
    const ExportOptions& options_;
    RecordReader reader_;
    int slot_;
    bool charge_;
    int today_;
    WrittenDays days_;
    int leftOut_ = 0;
    int sevenSplits_ = 0;
    AccountChain chain_;
    std::deque<std::string> names_;                       // the categories' texts, as met
    std::array<const std::string*, 10000> categories_{};  // by code, once named
    std::string body_;
};

}  // namespace homefin
