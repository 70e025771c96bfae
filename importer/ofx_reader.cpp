#include "importer/ofx_reader.h"

#include <libofx/libofx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <string>

#include "importer/plain_ofx_reader.h"
#include "importer/statement_text.h"

namespace homefin {
namespace {

struct Found {
    std::string name;     // upper case, without "<" and ">"
    bool closing = false;
    std::size_t end = 0;  // after the ">"
    int line = 0;
};

// The value after a leaf element: up to the next "<" or line end, trimmed.
std::string leafValue(std::string_view text, std::size_t from) {
    std::size_t end = text.find_first_of("<\r\n", from);
    std::string_view value = text.substr(from, end == std::string_view::npos ? end : end - from);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
        value.remove_prefix(1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.remove_suffix(1);
    return std::string(value);
}

// Whether an element's name is `upper` in any case.
bool sameName(std::string_view name, std::string_view upper) {
    if (name.size() != upper.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((name[i] >= 'a' && name[i] <= 'z' ? name[i] - 'a' + 'A' : name[i]) != upper[i])
            return false;
    return true;
}

bool ofxDateText(const std::string& value) {
    if (value.size() < 8) return false;
    for (int i = 0; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(value[i]))) return false;
    auto digits = [&](std::size_t at, std::size_t count) {
        int number = 0;
        for (std::size_t i = at; i < at + count; ++i) number = number * 10 + (value[i] - '0');
        return number;
    };
    return validDay(StatementDay{digits(0, 4), digits(4, 2), digits(6, 2)});
}

// An amount as OFX writes it: a sign, digits, and one decimal point or comma with digits after
// it. The OFX library reads a comma as the decimal point and stops at what it does not know, so
// a thousands separator ("1,234.56" would be 1.23) or brackets for a negative amount ("(12.00)"
// would be 0) must refuse the file rather than store a wrong amount.
bool ofxAmountText(std::string_view value) {
    std::size_t at = 0;
    if (at < value.size() && (value[at] == '+' || value[at] == '-')) ++at;
    bool separator = false, digits = false;
    for (; at < value.size(); ++at) {
        const char c = value[at];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digits;
}

struct Collected {
    Statement statement;
    bool accountSeen = false;
};

int onAccount(const OfxAccountData data, void* context) {
    auto* collected = static_cast<Collected*>(context);
    collected->accountSeen = true;
    if (data.account_number_valid) collected->statement.accountNumber = data.account_number;
    if (data.account_type_valid && data.account_type == OfxAccountData::OFX_CREDITCARD)
        collected->statement.kind = StatementKind::CreditCard;
    return 0;
}

int onTransaction(const OfxTransactionData data, void* context) {
    auto* collected = static_cast<Collected*>(context);
    StatementTransaction transaction;
    if (data.amount_valid) transaction.cents = std::llround(data.amount * 100.0);
    if (data.date_posted_valid) {
        std::tm local{};
        time_t posted = data.date_posted;
        localtime_r(&posted, &local);
        transaction.posted = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
    if (data.name_valid) transaction.payee = data.name;
    else if (data.payee_id_valid) transaction.payee = data.payee_id;
    if (data.memo_valid) transaction.memo = data.memo;
    if (data.check_number_valid) {
        std::string number = data.check_number;
        bool digits = !number.empty();
        for (char c : number) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (digits) transaction.chequeNumber = number;
    }
    if (data.fi_id_valid) transaction.id = data.fi_id;
    collected->statement.transactions.push_back(std::move(transaction));
    return 0;
}

int onStatement(const OfxStatementData data, void* context) {
    auto* collected = static_cast<Collected*>(context);
    if (data.ledger_balance_valid)
        collected->statement.closingBalance = std::llround(data.ledger_balance * 100.0);
    return 0;
}

}  // namespace

std::string checkOfxStructure(std::string_view text) {
    // Lines are counted only for a message.
    auto lineAt = [&](std::size_t at) {
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    };
    bool ofxOpen = false, ofxClosed = false, inTransaction = false;
    bool haveDate = false, haveAmount = false;
    std::size_t transactionStart = 0;
    int transactions = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        std::size_t close = text.find('>', at);
        if (close == std::string_view::npos)
            return "line " + std::to_string(lineAt(at)) + ": an element is cut short";
        std::string_view inside = text.substr(at + 1, close - at - 1);
        if (inside.empty() || inside.front() == '?' || inside.front() == '!') continue;
        bool closing = inside.front() == '/';
        if (closing) inside.remove_prefix(1);
        const std::string_view name = inside.substr(0, inside.find_first_of(" \t"));
        auto refuse = [&](const std::string& why) {
            return "line " + std::to_string(lineAt(at)) + ", <" + upperText(name) + ">: " + why;
        };
        if (sameName(name, "OFX")) {
            if (closing) ofxClosed = true;
            else ofxOpen = true;
        } else if (sameName(name, "STMTTRN")) {
            if (!closing) {
                if (inTransaction) return refuse("the transaction before it is not closed");
                inTransaction = true;
                haveDate = haveAmount = false;
                transactionStart = at;
            } else {
                if (!inTransaction) return refuse("closes a transaction that was not opened");
                if (!haveDate) return refuse("the transaction has no <DTPOSTED>");
                if (!haveAmount) return refuse("the transaction has no <TRNAMT>");
                inTransaction = false;
                ++transactions;
            }
        } else if (!closing && inTransaction &&
                   (sameName(name, "DTPOSTED") || sameName(name, "TRNAMT"))) {
            std::string value = leafValue(text, close + 1);
            if (sameName(name, "DTPOSTED")) {
                if (!ofxDateText(value)) return refuse("\"" + value + "\" is not a date");
                haveDate = true;
            } else {
                if (!ofxAmountText(value) || !parseStatementAmount(value))
                    return refuse("\"" + value + "\" is not an amount");
                haveAmount = true;
            }
        }
    }
    if (!ofxOpen) return "no <OFX> element: this is not an OFX file";
    if (inTransaction)
        return "line " + std::to_string(lineAt(transactionStart)) +
               ", <STMTTRN>: the transaction is not closed: the file is cut short";
    if (!ofxClosed) return "no </OFX> at the end: the file is cut short";
    (void)transactions;
    return "";
}

StatementResult readOfx(const std::filesystem::path& file, std::string_view text) {
    if (std::string problem = checkOfxStructure(text); !problem.empty())
        return {std::nullopt, problem};
    if (std::optional<Statement> plain = readPlainOfx(text)) return {std::move(plain), ""};
    return readOfxWithLibrary(file);
}

StatementResult readOfxWithLibrary(const std::filesystem::path& file) {
    // libofx reports on standard error unless told not to.
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg =
        ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg =
            ofx_ERROR_msg = false;
    Collected collected;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_account_cb(context, onAccount, &collected);
    ofx_set_transaction_cb(context, onTransaction, &collected);
    ofx_set_statement_cb(context, onStatement, &collected);
    int status = libofx_proc_file(context, file.c_str(), OFX);
    libofx_free_context(context);
    if (status != 0 && collected.statement.transactions.empty())
        return {std::nullopt, "the OFX reader could not read the file"};
    if (!collected.accountSeen) return {std::nullopt, "the statement names no account"};
    for (const StatementTransaction& transaction : collected.statement.transactions)
        if (!validDay(transaction.posted))
            return {std::nullopt, "a transaction has a posting date the reader could not read"};
    return {collected.statement, ""};
}

}  // namespace homefin
