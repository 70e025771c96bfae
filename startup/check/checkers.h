#pragma once
// The checkers of `homefin check`, one for each kind of file on a data drive.

#include "startup/check/check_report.h"

namespace homefin {

// TRANSACT.DAT, TRECORD.CNT, LSTSEARC.DAT and the balances of GENERAL.INF.
void checkRegister(const DriveFiles& drive, CheckReport& report);
// GENERAL.INF itself: its fifteen slots, their IDs and balances.
void checkAccounts(const DriveFiles& drive, CheckReport& report);
// ASSTLIAB.DAT, ARECORD.CNT, ALSSEARC.DAT and ALGENRL.INF.
void checkAssetRegister(const DriveFiles& drive, CheckReport& report);
// TRANSACT.JNL, the journal of a batch a program was stopped in the middle of.
void checkJournal(const DriveFiles& drive, CheckReport& report);
// True when a whole journal waits: the balances it carries are not on the disk yet.
bool wholeJournalWaits(const DriveFiles& drive);
// What a kill leaves beside the data files: temporary files of whole-file writes, a
// reorganisation's new file and journal.
void checkLeftovers(const DriveFiles& drive, CheckReport& report);
// The small files the programs read: TRCAT.DAT, ALCAT.DAT, MEMO.DAT, AUTOTR.DAT, PAYER.INF.
void checkListFiles(const DriveFiles& drive, CheckReport& report);

// BUDGETyy.DAT, the budget of each year.
void checkBudgets(const DriveFiles& drive, CheckReport& report);

}  // namespace homefin
