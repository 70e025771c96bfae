/*
 * Turns one transaction record and two address boxes into the text lines of a cheque. chequeLines
 * adds lines in printing order and uses resize to pad with empty ones up to the next fixed
 * position, so a line's place depends on everything added before it. The amount is built in steps:
 * the eight-character figure, the same with a dollar sign, then the dollars-and-cents line cut
 * from that.
 */
#include "programs/regprint/cheque_layout.h"

#include "common/register/record_display.h"
#include "formats/dates.h"
#include "formats/money_text.h"
#include "formats/transaction_record.h"

namespace homefin::regprint {
namespace {

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// The split lines of the voucher: nothing for an unused split.
std::string splitLine(std::string_view record, int split) {
    const std::string amount = displayMoneyField(transactionField(record, splitAmountField(split)));
    const std::string index = transactionField(record, splitIndexField(split));
    // Both parts must be zero: an amount without an index still prints, and so does an index
    // without an amount. The comparison depends on the exact eight-character display text.
    if (amount == "    0.00" && index == "0000") return "";
    return blanks(27) + index + blanks(20) + amount + blanks(11) + amount;
}

}  // namespace

std::string boxLine(std::string_view text) {
    std::string line(text.substr(0, std::min(text.size(), kBoxLineLength)));
    for (char& c : line)
        if (c == '"') c = '\'';
    line.resize(kBoxLineLength, ' ');
    return line;
}

std::string chequeAmount(std::string_view record) {
    return displayMoneyField(transactionField(record, kAmountField));
}

std::string chequeDollarAmount(std::string_view record) {
    std::string amount = chequeAmount(record);
    const std::size_t first = amount.find_first_not_of(' ');
    if (first == std::string::npos) return "$" + amount;
    // For "  123.45" the first non-blank is at 2, which gives "  $123.45".
    amount.insert(first, 1, '$');
    // A8 with its blanks in front stays 9 characters wide.
    return amount;
}

std::string chequeWords(std::string_view record) {
    const std::string dollars = chequeDollarAmount(record);
    // The last three characters are the point and the cents: "  $123.45" splits into "  $123" and
    // "45", and the blanks in front are kept.
    return dollars.substr(0, dollars.size() - 3) + " DOLLARS AND " +
           dollars.substr(dollars.size() - 2) + " CENTS";
}

std::vector<std::string> chequeLines(const Cheque& cheque) {
    const std::string_view record = cheque.record;
    const std::string number = cheque.numbers == ChequeNumbers::Printed
                                   ? transactionField(record, kReferenceField)
                                   : blanks(5);
    const std::string date = displayDate(transactionField(record, kDateField));
    const std::string recordNumber = recordNumberText(cheque.recordNumber);
    const std::string amount = chequeAmount(record);
    const std::string dollars = chequeDollarAmount(record);
    auto payer = [&](int line) { return blanks(11) + boxLine(cheque.payer[line - 1]); };

    std::vector<std::string> lines;
    lines.push_back(blanks(69) + number);
    // The splits start at index 4 whatever came before.
    lines.resize(4, "");
    for (int split = 0; split < kSplitCount; ++split) lines.push_back(splitLine(record, split));
    // resize also cuts a longer list, so the splits must end before index 17; unused ones still
    // take up their line.
    lines.resize(17, "");
    lines.push_back(" " + date + blanks(5) + recordNumber + blanks(34) + amount + blanks(11) +
                    amount);
    lines.resize(23, "");
    lines.push_back(payer(1));
    lines.push_back(payer(2));
    // The number appears a second time here, after 11 + 30 + 27 = 68 characters.
    lines.push_back(payer(3) + blanks(27) + number);
    lines.push_back(payer(4));
    lines.push_back(payer(5));
    lines.push_back(" ");
    lines.push_back(blanks(13) + chequeWords(record));
    lines.push_back(blanks(40) + date + blanks(7) + recordNumber + blanks(8) + dollars);
    lines.push_back(" ");
    for (const std::string& line : cheque.payee) lines.push_back(blanks(11) + boxLine(line));
    // The payee's five lines end at index 36, so five empty lines fill the form and the next
    // cheque starts at its top.
    lines.resize(kChequeLines, "");
    return lines;
}

}  // namespace homefin::regprint
