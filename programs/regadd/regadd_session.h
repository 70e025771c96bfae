#pragma once
// What REGADD holds while it runs: the form description and code lists, the accounts and
// their balances, the register's counters, the list window, the automatic templates and the
// pending-write buffer. Shared by the files of the program.

#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "common/disk/pending_writes.h"
#include "common/register/account_table.h"
#include "common/register/transaction_form.h"
#include "common/widgets/list_window.h"
#include "common/widgets/pick_list.h"
#include "formats/code_lists.h"
#include "formats/form_description.h"

namespace homefin::regadd {

// The channels of the files; the highest stays free for the memo pad.
constexpr int kTransactionChannel = 1;
constexpr int kCounterChannel = 2;
constexpr int kWorkChannel = 3;  // REGFIND.DAT, the code lists, GENERAL.INF, AUTOTR.DAT

constexpr std::size_t kPendingCapacity = 5;

inline const std::string kRegisterFullMessage =
    "THE REGISTER IS FULL (32767 TRANSACTIONS): NO MORE CAN BE ADDED";

struct Session {
    explicit Session(ProgramContext& context);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ProgramContext& context;
    FormDescription form;
    IndexPickList indexList;
    IndexPickPosition indexPosition;
    AccountTable accounts;

    int recordCount = 0;  // N: the highest record number stored (in the buffer or on disk)
    int nextRecord = 1;   // the record number of the new-transaction row

    ListWindow window;
    FormValues shown;     // the values the form shows
    FormValues previous;  // the transaction stored before, for F2

    // The templates offered, the blank one last; empty when automatic transactions are off.
    std::vector<std::string> templates;
    std::size_t nextTemplate = 0;

    PendingWrites pending;
    bool diskFull = false;  // a write found the disk full: the program stops
    // A correction changed what a stored record adds to an account, or moved it to another:
    // the running balances of the records after it may be out of step.
    bool movedMoney = false;
};

// Start-up steps 2 to 9; false when the user left with Esc (at the data-disk prompt or the
// question).
bool startSession(Session& session);

// The record of the new-transaction row: a blank record dated today.
std::string newRowRecord(const Session& session);
// The list row of a position of the register (the new-transaction row after the last record).
ListRow loadListRow(Session& session, int position);
// The form and the help line for the highlighted row.
void showHighlighted(Session& session);
void showListHelp(Session& session);
bool onNewRow(const Session& session);
// True when the register holds as many records as record numbers count: it has no new row.
bool registerFull(const Session& session);
// The entries of the list: the stored records and the new-transaction row after them.
int listCount(const Session& session);
// The message line of the list: the command keys, or that nothing more can be added.
void showListMessage(Session& session);

// Writes the pending records; false when the disk is full (session.diskFull is then set).
bool flushPending(Session& session);

// Enter or F1 in the list: a new entry on the new-transaction row, a modification on a stored
// transaction (not on a balance-forward record).
void newEntries(Session& session);
void modifyTransaction(Session& session);

}  // namespace homefin::regadd
