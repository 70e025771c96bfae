/*
 * Gives access to the parts of a transaction record by name, over a record held as plain text.
 * Numbered fields go through the shared layout accessors with the transaction layout, while the
 * three single-byte flags are read and written directly by offset. Reads accept a short record,
 * and writes pad it to full length first. Whole records are built or rewritten from these same
 * pieces.
 */
#include "formats/transaction_record.h"

#include "formats/index_codes.h"
#include "formats/money_text.h"

namespace homefin {
namespace {

// A byte past the end of a short record reads as a blank, the same as if the record had been
// padded.
char byteAt(std::string_view record, std::size_t offset) {
    return offset < record.size() ? record[offset] : ' ';
}

void setByte(std::string& record, std::size_t offset, char value) {
    // Padding comes first so that the offset exists in a short record; indexing past its end would
    // be undefined.
    kTransactionLayout.pad(record);
    record[offset] = value;
}

}  // namespace

std::string transactionField(std::string_view record, int field) {
    return layoutField(kTransactionLayout, record, field);
}

void setTransactionField(std::string& record, int field, std::string_view value) {
    setLayoutField(kTransactionLayout, record, field, value);
}

std::int64_t transactionMoney(std::string_view record, int field) {
    return layoutMoney(kTransactionLayout, record, field);
}

void setTransactionMoney(std::string& record, int field, std::int64_t cents) {
    setLayoutMoney(kTransactionLayout, record, field, cents);
}

int splitIndex(std::string_view record, int split) {
    // The layout checks only field numbers, so the split's own range is checked before it is
    // turned into one.
    if (split < 0 || split >= kSplitCount) return kNoIndex;
    return layoutIndexCode(kTransactionLayout, record, splitIndexField(split));
}

void setSplitIndex(std::string& record, int split, int code) {
    if (split < 0 || split >= kSplitCount) return;
    setTransactionField(record, splitIndexField(split), formatIndexCode(code));
}

char clearanceFlag(std::string_view record) {
    return byteAt(record, 0);
}
bool isCleared(std::string_view record) {
    return clearanceFlag(record) == kCleared;
}
char chequeMark(std::string_view record) {
    return byteAt(record, kChequeMarkOffset);
}
char recordMark(std::string_view record) {
    return byteAt(record, kRecordMarkOffset);
}
bool isBalanceForward(std::string_view record) {
    return recordMark(record) == kBalanceForwardMark;
}
void setClearanceFlag(std::string& record, char flag) {
    setByte(record, 0, flag);
}
void setChequeMark(std::string& record, char mark) {
    setByte(record, kChequeMarkOffset, mark);
}
void setRecordMark(std::string& record, char mark) {
    setByte(record, kRecordMarkOffset, mark);
}

std::string fitTransaction(std::string_view record) {
    return fitRecord(record, kTransactionLength);
}

// Takes the new record's contents but keeps the old one's clearance flag, cheque mark and record
// mark, so rewriting an entry does not change its status. Both are fitted to the record length
// before bytes are copied by offset.
std::string rewrittenTransaction(std::string_view oldRecord, std::string_view newRecord) {
    std::string record = fitTransaction(newRecord);
    std::string old = fitTransaction(oldRecord);
    record[0] = old[0];
    record[kChequeMarkOffset] = old[kChequeMarkOffset];
    record[kRecordMarkOffset] = old[kRecordMarkOffset];
    return record;
}

std::string blankTransaction(std::string_view todayRecordDate) {
    // Starts as all blanks; amounts and split codes are then written out as zero and kNoIndex
    // instead of being left blank. The cheque and record marks are not set here.
    std::string record(kTransactionLength, ' ');
    setClearanceFlag(record, kOutstanding);
    setTransactionField(record, kDateField, todayRecordDate);
    setTransactionMoney(record, kAmountField, 0);
    setTransactionMoney(record, kBalanceField, 0);
    for (int split = 0; split < kSplitCount; ++split) {
        setTransactionMoney(record, splitAmountField(split), 0);
        setSplitIndex(record, split, kNoIndex);
    }
    return record;
}

}  // namespace homefin
