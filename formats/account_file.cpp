/*
 * Reads and changes single fields of fixed-width account records held in memory; no file is opened
 * here. The slot number, not the record, decides which layout applies, so callers must pass the
 * slot the record came from. Text is cut out and put back by position, and money is converted
 * between cents and its shown form on the way.
 */
#include "formats/account_file.h"

#include "formats/money_text.h"
#include "formats/reference_codes.h"

namespace homefin {
namespace {

constexpr FieldSpan kIdField{0, kAccountIdLength};

// The layouts differ in length, ten fields against nine, so a span is returned; it views constants
// that outlive the call.
std::span<const FieldSpan> formFieldsOfSlot(int slot) {
    if (accountKindOfSlot(slot) == AccountKind::Checking) return kCheckingAccountFields;
    return kChargeAccountFields;
}

}  // namespace

std::string accountId(std::string_view record) {
    return fieldText(record, kIdField);
}

bool isEmptySlot(std::string_view record) {
    return isBlank(accountId(record));
}

std::string accountName(std::string_view record) {
    // One span serves both kinds: it covers the account type of a checking record and the first 20
    // of the 25 name characters of a charge record.
    return fieldText(record, kAccountNameField);
}

int findAccountSlot(std::span<const std::string> slots, std::string_view id) {
    std::string wanted = fieldText(id, kIdField);
    // Empty slots have blank IDs too, so a blank search would otherwise find the first of them.
    if (isBlank(wanted)) return 0;
    for (std::size_t i = 0; i < slots.size() && i < kAccountSlotCount; ++i) {
        if (accountId(slots[i]) == wanted) return static_cast<int>(i) + 1;
    }
    return 0;
}

FieldSpan balanceFieldOfSlot(int slot) {
    // The indexes follow the field order of the layout tables: the balance starts at offset 136
    // for checking and 91 for charge. Reordering a table means changing these as well.
    return accountKindOfSlot(slot) == AccountKind::Checking ? kCheckingAccountFields[9]
                                                            : kChargeAccountFields[7];
}

FieldSpan lastChangeFieldOfSlot(int slot) {
    return accountKindOfSlot(slot) == AccountKind::Checking ? kCheckingAccountFields[8]
                                                            : kChargeAccountFields[6];
}

std::int64_t accountBalance(std::string_view record, int slot) {
    return readAccountBalance(fieldText(record, balanceFieldOfSlot(slot)));
}

std::string lastChangeDate(std::string_view record, int slot) {
    return fieldText(record, lastChangeFieldOfSlot(slot));
}

void setAccountBalance(std::string& record, int slot, std::int64_t cents,
                       std::string_view todayShownDate) {
    // Runs first because it also pads a short record to full length, so the date is then written
    // into a complete record.
    setAccountBalanceOnly(record, slot, cents);
    putField(record, lastChangeFieldOfSlot(slot), todayShownDate);
}

void setAccountBalanceOnly(std::string& record, int slot, std::int64_t cents) {
    // Only grows the record; a longer one keeps its extra bytes.
    if (record.size() < kAccountRecordLength) record.resize(kAccountRecordLength, ' ');
    putField(record, balanceFieldOfSlot(slot), formatAccountBalance(cents));
}

std::int64_t creditLimit(std::string_view record) {
    // Meaningful for charge slots only, as in a checking record offset 101 falls inside the
    // telephone field.
    return readMoney(fieldText(record, kCreditLimitField));
}

std::string emptyAccountRecord() {
    return std::string(kAccountRecordLength, ' ');
}

std::vector<std::string> accountFormFields(std::string_view record, int slot) {
    std::vector<std::string> fields;
    for (FieldSpan span : formFieldsOfSlot(slot)) fields.push_back(fieldText(record, span));
    return fields;
}

std::string accountRecordFromFields(std::span<const std::string> fields, int slot,
                                    std::string_view oldRecord) {
    std::string record = fitRecord(oldRecord, kAccountRecordLength);
    std::span<const FieldSpan> spans = formFieldsOfSlot(slot);
    // Walks the layout, not the input, so missing fields are blanked and surplus ones ignored. In
    // a charge record offsets 111 to 145 keep their old bytes; the checking fields cover all 146.
    for (std::size_t i = 0; i < spans.size(); ++i)
        putField(record, spans[i], i < fields.size() ? std::string_view(fields[i]) : "");
    return record;
}

}  // namespace homefin
