#pragma once
// Which account of GENERAL.INF each statement of a file goes to.
//
// A statement that names its account (an OFX or CSV account number, a QIF section's "!Account"
// name) goes to the account whose number is that number (blanks, dashes and points left out of
// both); a QIF name may also be the account's ID or its name (any case). A statement that names
// none goes to `--account ID`. With `--account ID`, a file of one statement goes to that account
// whatever it names, and a file of several statements that all name their accounts gives only
// the one of that account, the others being left out. The file is taken whole or not at all:
// one statement whose account is unknown, or two of one account, refuses it, with every such
// statement named.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "importer/statement.h"

namespace homefin {

struct StatementAccount {
    std::size_t statement = 0;  // its place in the file
    int slot = 0;               // the account, 1-15
};

struct StatementAccounts {
    std::vector<StatementAccount> booked;  // in the order of the file
    std::vector<std::size_t> leftOut;      // statements --account leaves out
    std::string error;                     // the file is refused
};

StatementAccounts chooseStatementAccounts(const std::vector<Statement>& statements,
                                          const std::array<std::string, 15>& accounts,
                                          const std::string& accountOption);

// How a message names a statement: "the statement of account number 12-3456-78 (line 12)".
std::string statementName(const Statement& statement);

}  // namespace homefin
