#pragma once
// What an import will do, worked out before anything is written: which statement transactions
// become new records (as the entry program would store them), which mark an outstanding record
// cleared instead, which an earlier import already took, and which are refused and why.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "importer/import_log.h"
#include "importer/statement.h"

namespace homefin {

// Why a statement transaction is refused; a statement may hold a million of one kind.
enum class RefusalKind {
    AmountTooLarge,
    ChequeNumberTooLong,
    TooManySplits,
    BalancePastRecord,
    SplitTooLarge,
};
inline constexpr std::size_t kRefusalKinds = 5;
// The refusals of one kind told one by one; the rest are counted.
inline constexpr int kRefusalsShown = 20;

struct ImportRefusal {
    int line = 0;
    RefusalKind kind = RefusalKind::AmountTooLarge;
    std::string why;
};

// The reason of a kind in general, for the refusals beyond those told one by one.
const char* refusalReason(RefusalKind kind);

struct ImportPlan {
    std::string error;  // the import as a whole is refused (nothing is written)
    int slot = 0;       // the account, 1-15
    std::string accountId;
    std::vector<std::string> newRecords;  // to append as records N + 1, N + 2, ...
    std::vector<int> clearedRecords;      // outstanding records to mark "R"
    std::vector<ImportLogEntry> logEntries;
    int alreadyImported = 0;
    int zeroAmounts = 0;  // transactions of 0.00, which add nothing
    // The first kRefusalsShown refusals of each kind, in the statement's order, and how many
    // of each kind there are in all.
    std::vector<ImportRefusal> refused;
    std::array<int, kRefusalKinds> refusedOfKind{};
    int refusedCount() const;
    std::int64_t balanceBefore = 0;
    std::int64_t balanceAfter = 0;    // the account's balance once the new records are in
    std::int64_t clearedBalance = 0;  // the balance less what is still outstanding, afterwards
    std::optional<std::int64_t> statementClosing;  // in the account's own sign
};

struct ImportInput {
    std::array<std::string, 15> accounts;  // the records of GENERAL.INF
    std::string records;  // TRANSACT.DAT records 1 to N as the file holds them, 128 bytes each
    std::vector<ImportLogEntry> log;  // IMPORTED.DAT as read
    std::string todayRecordDate;      // MMDDYY
    // Category names of TRCAT.DAT by index code (a statement's category of that name, in any
    // case, gets the code).
    std::vector<std::pair<std::string, std::string>> categories;  // (code, name)
};

// The plan of one statement for the account in `slot` (1-15). Its transactions are taken
// oldest first.
ImportPlan planImport(const Statement& statement, const ImportInput& input, int slot);

// The fingerprint of each transaction of a statement: the bank's ID when it gives one, else its
// date, amount, number and payee with the count of equal transactions before it in the same
// statement, so that two equal transactions both count and a second import of the same file
// finds each again.
std::vector<std::string> statementFingerprints(const Statement& statement);

}  // namespace homefin
