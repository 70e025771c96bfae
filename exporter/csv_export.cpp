/*
 * Builds the register as one CSV text in memory. The constructor looks up the chosen account and
 * writes the header line, add() appends one row or leaves the record out, and finish() moves the
 * text away, so it comes last. Records must be added in register order, because days_ carries a
 * day from one record to the next.
 */
#include "exporter/csv_export.h"

#include "formats/index_codes.h"

namespace homefin {

void appendCsvText(std::string& out, std::string_view field) {
    const std::string_view text = withoutBlanks(field);
    // A NUL shows as a blank, which a reader would take off the field's ends unless quoted.
    bool quoted = !text.empty() && (text.front() == '\0' || text.back() == '\0');
    for (char c : text) quoted = quoted || c == ',' || c == '"';
    if (!quoted) {
        appendUtf8(out, text);
        return;
    }
    // A quote inside the field is doubled: each pass copies up to and including it, then adds
    // another, so a"b becomes "a""b".
    out += '"';
    std::size_t from = 0;
    for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', from)) {
        appendUtf8(out, text.substr(from, at + 1 - from));
        out += '"';
        from = at + 1;
    }
    appendUtf8(out, text.substr(from));
    out += '"';
}

CsvExport::CsvExport(const ExportBooks& books, const ExportOptions& options)
    : options_(options), reader_(books) {
    if (!options.account.empty()) selectedSlot_ = reader_.slotOfId(options.account);
    text_.reserve(static_cast<std::size_t>(books.recordCount) * 160 + 512);
    text_ = "record,account,reference,date,payee,amount,balance,cleared";
    for (char split = 'a'; split <= 'f'; ++split) {
        text_ += ",split ";
        text_ += split;
        text_ += " code,split ";
        text_ += split;
        text_ += " amount";
    }
    text_ += "\r\n";
}

void CsvExport::add(int number, std::string_view record) {
    const RecordFacts facts = reader_.facts(record);
    // Worked out before either filter returns, so that an undated record takes its place from the
    // record just before it, even one of another account.
    const int day = days_.of(facts.day);
    // With an account asked for, a selected slot of 0 lets no row through, not even a record whose
    // own slot is 0.
    if (!options_.account.empty() && (selectedSlot_ == 0 || facts.slot != selectedSlot_)) return;
    if (periodPlace(day, options_.fromDay, options_.toDay) != PeriodPlace::Inside) return;
    auto textField = [&](int index) {
        const FieldSpan span = kTransactionFields[static_cast<std::size_t>(index)];
        appendCsvText(text_, record.substr(span.offset, span.length));
        text_ += ',';
    };
    appendNumber(text_, number);
    text_ += ',';
    textField(kAccountIdField);
    textField(kReferenceField);
    if (facts.day != 0) {
        appendRecordDate(text_, record);
        text_ += ',';
    } else {
        textField(kDateField);
    }
    textField(kPayeeField);
    // The amount as the account sees it: the sign rule turns it or leaves it.
    appendRecordMoney(text_, record, kAmountField, facts.sign < 0);
    text_ += ',';
    appendRecordMoney(text_, record, kBalanceField);
    text_ += facts.cleared ? ",yes" : ",no";
    // The header line spells out splits a to f, so kSplitCount has to stay six for the rows to
    // line up with it.
    for (int split = 0; split < kSplitCount; ++split) {
        text_ += ',';
        appendRecordIndex(text_, record, split);
        text_ += ',';
        appendRecordMoney(text_, record, splitAmountField(split));
    }
    text_ += "\r\n";
}

}  // namespace homefin
