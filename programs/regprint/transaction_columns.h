#pragma once
// What the transaction report puts into the report writer's columns: the catalogue of 13
// columns, each column's text for a transaction record, the five totals and the line a
// transaction counts toward.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/register/account_table.h"
#include "reportwriter/cell_rows.h"
#include "reportwriter/display_money.h"
#include "reportwriter/report_format.h"

namespace homefin::regprint {

constexpr int kTotalLines = 5;

// The 13 data columns and the totals item.
const report::Catalogue& transactionCatalogue();

// The text of column 1..13 for the transaction record `record` stored as record `number`, on
// its own or appended to `text`.
std::string transactionColumnText(int column, int number, std::string_view record,
                                  report::TextStyle style);
void appendTransactionColumnText(std::string& text, int column, int number, std::string_view record,
                                 report::TextStyle style);
// The same written to `out` (room for kMaxColumnText characters) from a whole record (128
// characters), giving the number of characters written.
constexpr std::size_t kMaxColumnText = 32;
std::size_t writeTransactionColumnText(char* out, int column, int number, std::string_view record,
                                       report::TextStyle style);
// The line of a record in a format's placed entries, appended to `line`.
void appendTransactionLine(std::string& line, const std::vector<report::PlacedEntry>& entries,
                           int number, std::string_view record, report::TextStyle style);
// The worksheet and DIF cells of a record in a format's placed entries, written to `cells`.
void writeTransactionCells(report::CellWriter& cells,
                           const std::vector<report::PlacedEntry>& entries, int number,
                           std::string_view record);

// The transaction's amount in cents (field 5), as transactionMoney reads it.
std::int64_t transactionAmount(std::string_view record);

// The total line (0..4) a transaction counts toward: a blank account ID, or one that names no
// account (a removed account), is cash; a checking account's deposits and bank credits, its
// other transactions; a charge account's payments, its other transactions. The line of every
// account slot and reference code is looked up once, when a report starts, so that counting a
// record is two table reads.
class TotalLines {
  public:
    explicit TotalLines(const AccountTable& accounts);
    int line(std::string_view record) const;

  private:
    AccountSlotIndex slots_;
    std::array<std::array<std::uint8_t, 256>, kAccountSlotCount + 1> lineOf_{};
};

}  // namespace homefin::regprint
