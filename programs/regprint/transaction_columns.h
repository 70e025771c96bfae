#pragma once
// What the transaction report puts into the report writer's columns: the catalogue of 13
// columns, each column's text for a transaction record, the five totals and the line a
// transaction counts toward.

#include <string>
#include <string_view>

#include "common/register/account_table.h"
#include "reportwriter/display_money.h"
#include "reportwriter/report_format.h"

namespace homefin::regprint {

constexpr int kTotalLines = 5;

// The 13 data columns and the totals item.
const report::Catalogue& transactionCatalogue();

// The text of column 1..13 for the transaction record `record` stored as record `number`.
std::string transactionColumnText(int column, int number, std::string_view record,
                                  report::TextStyle style);

// The total line (0..4) a transaction counts toward: a blank account ID, or one that names no
// account (a removed account), is cash; a checking account's deposits and bank credits, its
// other transactions; a charge account's payments, its other transactions.
int transactionTotalLine(const AccountTable& accounts, std::string_view record);

}  // namespace homefin::regprint
