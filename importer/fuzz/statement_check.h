#pragma once
// What every statement reader promises, whatever the file holds: a statement or the reason it
// refuses the file, never both and never neither; a statement's transactions fall on days that
// exist.

#include "formats/fuzz/fuzz_check.h"
#include "importer/statement.h"
#include "importer/statement_text.h"

namespace homefin::fuzz {

inline void requireSoundResult(const StatementResult& result) {
    require(result.statement.has_value() == result.error.empty());
    if (!result.statement) return;
    for (const StatementTransaction& transaction : result.statement->transactions)
        require(validDay(transaction.posted));
}

}  // namespace homefin::fuzz
