#pragma once
// The floor of the import's benchmark: the least a program must do to take the same statement
// into the register as durably as `homefin import` does. It parses the file in one bare loop,
// finds the outstanding records a transaction clears through a table by amount, makes the same
// records and log lines, and writes the same files with the same syncs: the log, the journal
// (whole, synced, renamed into place, its directory synced), the records, the count, the
// balance, the cleared marks, and the journal's removal. It handles only what the benchmark's
// statements hold (ASCII payees, no splits, no earlier imports, amounts that name one
// outstanding record at most), and the benchmark checks that it leaves the same bytes as the
// product.

#include <filesystem>
#include <string>

namespace homefin::bench {

enum class StatementFormat { Qif, Ofx, Csv };

// Imports `statement` into the register in `directory` (GENERAL.INF, TRECORD.CNT,
// TRANSACT.DAT, TRCAT.DAT) for the checking account in slot 1 with the ID "CH"; a CSV statement
// has its rules beside it. "" or what went wrong.
std::string bareImport(StatementFormat format, const std::filesystem::path& statement,
                       const std::filesystem::path& directory, const std::string& todayShownDate);

}  // namespace homefin::bench
