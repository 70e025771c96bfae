#pragma once
// What REGFIND holds while it runs: the form description and code lists, the register's size,
// the accounts and their balances, and the search criteria. Shared by the files of the program.

#include "common/context/program_context.h"
#include "common/register/account_table.h"
#include "common/widgets/pick_list.h"
#include "formats/code_lists.h"
#include "formats/form_description.h"
#include "programs/regfind/search_criteria.h"

namespace homefin::regfind {

// The channels of the files; the highest stays free for the memo pad.
constexpr int kTransactionChannel = 1;
constexpr int kSearchChannel = 2;  // TRECORD.CNT and LSTSEARC.DAT
constexpr int kWorkChannel = 3;    // REGFIND.DAT, the code lists, GENERAL.INF

// The tops of the two search forms and the row of their titles.
constexpr int kLowerFormRow = 6;
constexpr int kUpperFormRow = 16;

struct Session {
    explicit Session(ProgramContext& programContext) : context(programContext) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ProgramContext& context;
    FormDescription form;
    IndexPickList indexList;
    IndexPickPosition indexPosition;
    AccountTable accounts;
    int recordCount = 0;  // N: the records of the register that can be trusted

    SearchCriteria criteria;
    bool criteriaInitialised = false;
};

}  // namespace homefin::regfind
