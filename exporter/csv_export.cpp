#include "exporter/csv_export.h"

#include "formats/index_codes.h"

namespace homefin {

void appendCsvField(std::string& out, std::string_view field) {
    const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quoted) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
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
    const int day = days_.of(facts.day);
    if (!options_.account.empty() && (selectedSlot_ == 0 || facts.slot != selectedSlot_)) return;
    if (periodPlace(day, options_.fromDay, options_.toDay) != PeriodPlace::Inside) return;
    std::string text;
    // A field of the record as text, without the blanks around it.
    auto textField = [&](int index) {
        const FieldSpan span = kTransactionFields[static_cast<std::size_t>(index)];
        text.clear();
        appendUtf8(text, withoutBlanks(record.substr(span.offset, span.length)));
        appendCsvField(text_, text);
        text_ += ',';
    };
    appendNumber(text_, number);
    text_ += ',';
    textField(kAccountIdField);
    textField(kReferenceField);
    if (facts.day != 0) {
        appendIsoDay(text_, facts.day);
        text_ += ',';
    } else {
        textField(kDateField);
    }
    textField(kPayeeField);
    appendCents(text_, facts.effect);
    text_ += ',';
    appendCents(text_, recordMoney(record, kBalanceField));
    text_ += facts.cleared ? ",yes" : ",no";
    for (int split = 0; split < kSplitCount; ++split) {
        text_ += ',';
        const char* code = record.data() + kTransactionFields[static_cast<std::size_t>(
                                               splitIndexField(split))].offset;
        if (std::string_view(code, 4).find_first_not_of("0123456789") == std::string_view::npos)
            text_.append(code, 4);  // four digits already
        else
            text_ += formatIndexCode(recordIndex(record, split));
        text_ += ',';
        appendCents(text_, recordMoney(record, splitAmountField(split)));
    }
    text_ += "\r\n";
}

}  // namespace homefin
