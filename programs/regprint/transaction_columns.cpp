#include "programs/regprint/transaction_columns.h"

#include <cstring>

#include "common/register/transaction_classes.h"
#include "formats/dates.h"
#include "formats/transaction_record.h"

namespace homefin::regprint {
namespace {

using report::CatalogueColumn;
using report::CellKind;
using report::CellPart;

CatalogueColumn column(std::string description, std::string heading, CellKind kind) {
    return {std::move(description), std::move(heading), {CellPart{kind}}};
}

// An amount/index column: the split amount (its first 9 characters), then the index code
// (characters 11 to 14); its heading splits after the 9th character.
CatalogueColumn splitColumn(char letter) {
    const std::string split = std::string("(") + letter + ")";
    return {split + "Amount/Index               15",
            "   Index " + split + "   ",
            {CellPart{CellKind::Number, 0, 9, 0, 9}, CellPart{CellKind::Integer, 10, 4, 9, 5}}};
}

report::Catalogue buildCatalogue() {
    report::Catalogue catalogue;
    catalogue.columns = {
        column("Transaction Number             8", "Trans # ", CellKind::Integer),
        column("Account I.D. Code              7", "Act ID ", CellKind::Label),
        column("Reference Number               6", "Ref # ", CellKind::Label),
        column("Transaction Date               9", "  Date   ", CellKind::Date),
        column("Payee/Description             31", "Payee/Description              ",
               CellKind::Label),
        column("Transaction Amount            10", "  Amount  ", CellKind::Number),
        column("Transaction Balance           13", "   Balance   ", CellKind::Number),
    };
    for (char letter : std::string("abcdef")) catalogue.columns.push_back(splitColumn(letter));
    catalogue.totalsDescription = "Transaction Totals              ";
    return catalogue;
}

std::string numberColumn(int number, bool cleared, report::TextStyle style) {
    std::string text = std::to_string(number);
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    text += cleared && style == report::TextStyle::Printed ? '*' : ' ';
    return text + "  ";
}

}  // namespace

const report::Catalogue& transactionCatalogue() {
    static const report::Catalogue catalogue = buildCatalogue();
    return catalogue;
}

std::string transactionColumnText(int column, int number, std::string_view record,
                                  report::TextStyle style) {
    // The fields are read in place: a report builds these texts for every record.
    const std::string fitted =
        record.size() == kTransactionLength ? std::string() : fitTransaction(record);
    const std::string_view fields = fitted.empty() ? record : std::string_view(fitted);
    auto field = [&](int number) {
        const FieldSpan span = kTransactionFields[static_cast<std::size_t>(number)];
        return fields.substr(span.offset, span.length);
    };
    auto joined = [](std::initializer_list<std::string_view> parts) {
        std::size_t length = 0;
        for (std::string_view part : parts) length += part.size();
        std::string text;
        text.resize(length);
        char* at = text.data();
        for (std::string_view part : parts) {
            std::memcpy(at, part.data(), part.size());
            at += part.size();
        }
        return text;
    };
    switch (column) {
        case 1:
            return numberColumn(number, isCleared(fields), style);
        case 2:
            return joined({"   ", field(kAccountIdField), "  "});
        case 3:
            return joined({field(kReferenceField), " "});
        case 4:
            return joined({displayDate(field(kDateField)), " "});
        case 5:
            return joined({field(kPayeeField), " "});
        case 6:
            return joined({report::displayMoney(field(kAmountField), style), " "});
        case 7:
            return joined({report::displayMoney(field(kBalanceField), style), " "});
        default:
            break;
    }
    if (column >= 8 && column <= 13) {
        const int split = column - 8;
        return joined({report::displayMoney(field(splitAmountField(split)), style), " ",
                       field(splitIndexField(split)), " "});
    }
    return "";
}

int transactionTotalLine(const AccountTable& accounts, std::string_view record) {
    // An ID that no slot holds (a removed account) is slot 0, no account: a cash transaction.
    const int slot = accounts.find(transactionField(record, kAccountIdField));
    return static_cast<int>(classifyRecord(record, slot).reportTotal) - 1;
}

}  // namespace homefin::regprint
