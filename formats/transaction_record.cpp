/*
 * Reads and writes the fields and marks of one record through the offsets in kTransactionFields.
 * Readers accept a record of any length, while writers extend a short one before they touch it. A
 * field or split number outside the table is ignored on writing and gives empty text, 0 or
 * kNoIndex on reading.
 */
#include "formats/transaction_record.h"

#include "formats/index_codes.h"
#include "formats/money_text.h"

namespace homefin {
namespace {

bool validField(int field) {
    return field >= 0 && field < kTransactionFieldCount;
}

char byteAt(std::string_view record, std::size_t offset) {
    return offset < record.size() ? record[offset] : ' ';
}

void setByte(std::string& record, std::size_t offset, char value) {
    // The resize must precede the indexed write, since a short record has no offset 126 or 127. A
    // longer record keeps its extra bytes.
    if (record.size() < kTransactionLength) record.resize(kTransactionLength, ' ');
    record[offset] = value;
}

}  // namespace

std::string transactionField(std::string_view record, int field) {
    return validField(field) ? fieldText(record, kTransactionFields[field]) : std::string();
}

void setTransactionField(std::string& record, int field, std::string_view value) {
    if (!validField(field)) return;
    if (record.size() < kTransactionLength) record.resize(kTransactionLength, ' ');
    putField(record, kTransactionFields[field], value);
}

std::int64_t transactionMoney(std::string_view record, int field) {
    if (!validField(field)) return 0;
    // Read in place where the record holds the whole field: the passes over the register read
    // an amount from every record.
    const FieldSpan span = kTransactionFields[field];
    if (holdsField(record, span)) return readMoney(record.substr(span.offset, span.length));
    return readMoney(transactionField(record, field));
}

void setTransactionMoney(std::string& record, int field, std::int64_t cents) {
    if (!validField(field)) return;
    const FieldSpan span = kTransactionFields[field];
    // Only fields 0 and 1, of 1 and 2 characters, are this short; they are written as text.
    if (span.length < 4) {
        setTransactionField(record, field, formatMoneyField(cents, span.length));
        return;
    }
    // A money field (of 7 or 9 characters) is written in place.
    if (record.size() < kTransactionLength) record.resize(kTransactionLength, ' ');
    // writeMoneyField gets a bare pointer and cannot grow the record, so the resize above has to
    // come first. The balance, for instance, takes 9 bytes from offset 51.
    writeMoneyField(record.data() + span.offset, span.length, cents);
}

int splitIndex(std::string_view record, int split) {
    if (split < 0 || split >= kSplitCount) return kNoIndex;
    // Read in place where the record holds the whole field, as the amounts are.
    const FieldSpan span = kTransactionFields[splitIndexField(split)];
    if (holdsField(record, span)) return readIndexCode(record.substr(span.offset, span.length));
    return readIndexCode(transactionField(record, splitIndexField(split)));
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

std::string rewrittenTransaction(std::string_view oldRecord, std::string_view newRecord) {
    // Both records are brought to full length first so that the three indexed copies exist. An
    // empty old record therefore leaves blanks in all three places.
    std::string record = fitTransaction(newRecord);
    std::string old = fitTransaction(oldRecord);
    record[0] = old[0];
    record[kChequeMarkOffset] = old[kChequeMarkOffset];
    record[kRecordMarkOffset] = old[kRecordMarkOffset];
    return record;
}

std::string blankTransaction(std::string_view todayRecordDate) {
    // Starting from blanks settles the account ID, the reference, the payee and both marks; only
    // the other fields are filled below.
    std::string record(kTransactionLength, ' ');
    setClearanceFlag(record, kOutstanding);
    setTransactionField(record, kDateField, todayRecordDate);
    setTransactionMoney(record, kAmountField, 0);
    setTransactionMoney(record, kBalanceField, 0);
    // Each split takes 7 + 4 = 11 characters, so the six of them fill offsets 60 to 125 and stop
    // just before the marks.
    for (int split = 0; split < kSplitCount; ++split) {
        setTransactionMoney(record, splitAmountField(split), 0);
        setSplitIndex(record, split, kNoIndex);
    }
    return record;
}

}  // namespace homefin
