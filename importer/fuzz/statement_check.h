#pragma once
// What every statement reader promises, whatever the file holds: statements or the reason it
// refuses the file, never both and never neither; a statement's transactions fall on days that
// exist.

#include "formats/fuzz/fuzz_check.h"
#include "importer/statement.h"
#include "importer/statement_text.h"

namespace homefin::fuzz {

inline void requireSoundResult(const StatementResult& result) {
    require(result.statements.empty() != result.error.empty());
    for (const Statement& statement : result.statements)
        for (const StatementTransaction& transaction : statement.transactions)
            require(validDay(transaction.posted));
}

}  // namespace homefin::fuzz
