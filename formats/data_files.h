#pragma once
// The name of every file the programs keep on a drive, one constant each. The drives match
// names without regard to case.

namespace homefin {

// The transaction data disk: the accounts, the record count (and the last search's), the
// register, the record numbers of the last search, the automatic transactions, the category
// list, the memo pad, the payer lines of a cheque, a batch on its way to the register, the
// register Balance Forward stages, and what `homefin import` has imported.
inline constexpr const char* kAccountFile = "GENERAL.INF";
inline constexpr const char* kCounterFile = "TRECORD.CNT";
inline constexpr const char* kTransactionFile = "TRANSACT.DAT";
inline constexpr const char* kLastSearchFile = "LSTSEARC.DAT";
inline constexpr const char* kAutoTransactionFile = "AUTOTR.DAT";
inline constexpr const char* kCategoryFile = "TRCAT.DAT";
inline constexpr const char* kMemoFile = "MEMO.DAT";
inline constexpr const char* kPayerFile = "PAYER.INF";
inline constexpr const char* kJournalFile = "TRANSACT.JNL";
inline constexpr const char* kStagedRegisterFile = "TRANSACT.NEW";
inline constexpr const char* kImportLogFile = "IMPORTED.DAT";

// The asset/liability data disk: the records, their count, the last search, the group notes,
// the file a reorganisation writes first and its journal, the index list (on the transaction disk), and the
// journals and runs of HOLDRPT's update.
inline constexpr const char* kAssetFile = "ASSTLIAB.DAT";
inline constexpr const char* kAssetCounterFile = "ARECORD.CNT";
inline constexpr const char* kAssetSearchFile = "ALSSEARC.DAT";
inline constexpr const char* kAssetNotesFile = "ALGENRL.INF";
inline constexpr const char* kAssetTemporaryFile = "ASSTLIAB.TMP";
inline constexpr const char* kAssetReorganisationJournal = "ALREORG.JNL";
inline constexpr const char* kAssetIndexFile = "ALCAT.DAT";
inline constexpr const char* kUpdatePassJournalFile = "ALUPDATE.JNL";
inline constexpr const char* kUpdateWriteJournalFile = "ALWRITE.JNL";
inline constexpr const char* kUpdateDoneRunsFile = "ALUPDATE.LOG";

// The budget data disk: a file per year, BUDGETyy.DAT (formats/budget_file.h names one), beside
// the category list.
inline constexpr const char* kBudgetFilePattern = "BUDGET??.DAT";

// The financial planner's last inputs.
inline constexpr const char* kPlannerFile = "PLANNER.DAT";

// The program drive: the transaction form's description, HOLDREC's tables, the worksheet
// template, and the category list a new transaction disk gets.
inline constexpr const char* kFormDescriptionFile = "REGFIND.DAT";
inline constexpr const char* kAssetTablesFile = "holdrec.dat";
inline constexpr const char* kWorksheetTemplateFile = "DEFAULT.WKS";
inline constexpr const char* kNewCategoryList = "TRCAT.NEW";

}  // namespace homefin
