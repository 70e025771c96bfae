#pragma once
// TRANSACT.DAT: 128-character records of fixed-width text, record n at (n - 1) x 128. The
// fields are numbered 0 to 18 in the order the programs list them; AUTOTR.DAT templates have
// the same layout. Readers take any string (a short record reads as blank-padded); writers pad
// the record to 128 characters first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/fixed_fields.h"
#include "formats/record_layout.h"

namespace homefin {

constexpr std::size_t kTransactionLength = 128;
constexpr int kTransactionFieldCount = 19;
constexpr int kSplitCount = 6;

enum TransactionField : int {
    kClearanceFlag = 0,
    kAccountIdField = 1,
    kReferenceField = 2,
    kDateField = 3,
    kPayeeField = 4,
    kAmountField = 5,
    kBalanceField = 6,
    kFirstSplitField = 7,  // split (a) amount; its index follows, then split (b) ...
};

// Offset and length of fields 0 to 18; the same table, counted from 1, is block 7 of
// REGFIND.DAT.
constexpr std::array<FieldSpan, kTransactionFieldCount> kTransactionFields{{
    {0, 1},  {1, 2},  {3, 5},  {8, 6},  {14, 30}, {44, 7},  {51, 9},  {60, 7},  {67, 4},  {71, 7},
    {78, 4}, {82, 7}, {89, 4}, {93, 7}, {100, 4}, {104, 7}, {111, 4}, {115, 7}, {122, 4},
}};
constexpr RecordLayout kTransactionLayout{kTransactionLength, kTransactionFields};

// Fields of split 0 (a) to 5 (f).
constexpr int splitAmountField(int split) {
    return kFirstSplitField + 2 * split;
}
constexpr int splitIndexField(int split) {
    return kFirstSplitField + 2 * split + 1;
}

constexpr std::size_t kChequeMarkOffset = 126;
constexpr std::size_t kRecordMarkOffset = 127;

constexpr char kOutstanding = 'U';
constexpr char kCleared = 'R';
constexpr char kChequePrinted = '+';
constexpr char kBalanceForwardMark = 'T';  // the record carries its account's balance forward
constexpr char kAppliedMark = 'A';         // a split was carried into the asset/liability file

// The text of field 0-18 (empty for another number).
std::string transactionField(std::string_view record, int field);
// Writes a field, cut or blank-padded to its length.
void setTransactionField(std::string& record, int field, std::string_view value);
// Money fields (5, 6 and the split amounts), in cents.
std::int64_t transactionMoney(std::string_view record, int field);
void setTransactionMoney(std::string& record, int field, std::int64_t cents);
// The index code of split 0-5 as a number.
int splitIndex(std::string_view record, int split);
void setSplitIndex(std::string& record, int split, int code);

char clearanceFlag(std::string_view record);
bool isCleared(std::string_view record);
char chequeMark(std::string_view record);
char recordMark(std::string_view record);
bool isBalanceForward(std::string_view record);
void setClearanceFlag(std::string& record, char flag);
void setChequeMark(std::string& record, char mark);
void setRecordMark(std::string& record, char mark);

// The record padded with blanks or cut to 128 characters.
std::string fitTransaction(std::string_view record);

// A program that rewrites a stored record keeps what it does not own: byte 1 (clearance flag)
// and bytes 127-128 (cheque mark, balance-forward/applied mark) come from the old record,
// bytes 2-126 from the new one.
std::string rewrittenTransaction(std::string_view oldRecord, std::string_view newRecord);

// The start of a new entry: "U", 7 blanks, the date (MMDDYY), 30 blanks, "    000",
// "      000", six times "    000" + "0000", 2 blanks.
std::string blankTransaction(std::string_view todayRecordDate);

}  // namespace homefin
