// A register as a damaged or foreign data drive may hold it, through every export: nothing
// crashes, the journal's every transaction balances and its text is UTF-8 without control
// characters, every CSV row has its twenty fields, and the QIF's every record ends.

#include <cstdint>
#include <string>

#include "exporter/csv_export.h"
#include "exporter/ledger_export.h"
#include "exporter/qif_export.h"
#include "formats/account_file.h"
#include "formats/fixed_fields.h"
#include "formats/fuzz/fuzz_check.h"
#include "formats/money_text.h"
#include "importer/statement_text.h"

using namespace homefin;

namespace {

// Only slots 1, 2 and 6 hold an account, so the other slots stay empty and a record may well name
// an account that is not there. The savings name carries a colon, a tab and a semicolon on
// purpose, since those have a meaning in a journal and must not reach an account name as they are.
ExportBooks fuzzBooks(int records) {
    ExportBooks books;
    for (std::string& record : books.accounts) record = emptyAccountRecord();
    const struct {
        int slot;
        const char* id;
        const char* name;
    } accounts[] = {{1, "CH", "Checking"}, {2, "SV", "Savings: \t;x"}, {6, "VI", "Visa"}};
    for (const auto& account : accounts) {
        std::string& record = books.accounts[static_cast<std::size_t>(account.slot - 1)];
        putField(record, {0, 2}, account.id);
        putField(record, kAccountNameField, account.name);
        // Every account holds 123.45 whatever the fuzzed records add up to, so the ledger export
        // has to make up the difference with an opening balance.
        setAccountBalance(record, account.slot, 12345, "01/01/26");
    }
    books.categoriesFound = true;
    // Index code 101 is page 1, item 1, which is names[0][0]; code 301 is names[2][0].
    books.categories.titles[0] = "INCOME";
    books.categories.names[0][0] = "Salary";
    books.categories.titles[2] = "FOOD";
    books.categories.names[2][0] = "Groceries";
    books.recordCount = records;
    return books;
}

// The amount at the end of a posting line ("    ACCOUNT  -12.34"), in cents.
std::int64_t postingCents(std::string_view line) {
    // Searching from the end finds the blanks before the amount. A gap above 4 means that at least
    // one character of account name follows the four-blank indent.
    const std::size_t gap = line.rfind("  ");
    fuzz::require(gap != std::string_view::npos && gap > 4);
    return readMoneyText(line.substr(gap + 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::asText(data, size);
    // Rounds up, so a trailing piece shorter than a record still counts as one; empty input gives
    // no records.
    const int count = static_cast<int>((size + kTransactionLength - 1) / kTransactionLength);
    const ExportBooks books = fuzzBooks(count);
    ExportOptions all;
    ExportOptions qif;
    qif.format = ExportFormat::Qif;
    qif.account = "CH";
    LedgerExport ledger(books, all, 20260131);
    CsvExport csv(books, all);
    QifExport card(books, qif, 1, 20260131);
    for (int n = 1; n <= count; ++n) {
        std::string record(bytes.substr(static_cast<std::size_t>(n - 1) * kTransactionLength,
                                        kTransactionLength));
        record.resize(kTransactionLength, ' ');
        ledger.add(n, record);
        csv.add(n, record);
        card.add(n, record);
    }

    const std::string journal = ledger.finish();
    fuzz::require(validUtf8(journal));
    std::int64_t sum = 0;
    bool inside = false;
    std::size_t at = 0;
    // A line starting with a digit opens a transaction, indented lines add to its sum, and an
    // empty line must find that sum at zero. Comments and account declarations match no branch.
    while (at < journal.size()) {
        const std::size_t end = journal.find('\n', at);
        fuzz::require(end != std::string::npos);
        const std::string_view line(journal.data() + at, end - at);
        at = end + 1;
        for (char c : line) fuzz::require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        if (line.empty()) {
            fuzz::require(sum == 0);
            inside = false;
        } else if (line.rfind("    ", 0) == 0) {
            fuzz::require(inside);
            sum += postingCents(line);
        } else if (line[0] >= '0' && line[0] <= '9') {
            fuzz::require(!inside);
            inside = true;
            sum = 0;
        }
    }
    // Covers a last transaction that no empty line follows.
    fuzz::require(!inside || sum == 0);

    const std::string rows = csv.finish();
    fuzz::require(validUtf8(rows));
    // A doubled quote inside a field flips this twice and so leaves it unchanged. Commas and line
    // ends within quotes belong to the field and are not counted.
    bool quoted = false;
    int commas = 0;
    for (char c : rows) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ',') ++commas;
        if (c == '\n') {
            fuzz::require(commas == 19);
            commas = 0;
        }
    }
    const std::string transactions = card.finish();
    fuzz::require(validUtf8(transactions));
    // With no records written, the header stands alone.
    fuzz::require(transactions == "!Type:Bank\n" ||
                  transactions.substr(transactions.size() - 2) == "^\n");
    return 0;
}
