// One record's fields as each export writes them, edge by edge: money written from the field's
// digits (negative, blank, damaged, a minus zero, leading zeros), dates through the year
// window and without one, payees in UTF-8 with what a CSV quotes and a journal must not hold.
#include <gtest/gtest.h>

#include <string>

#include "exporter/csv_export.h"
#include "exporter/ledger_export.h"
#include "exporter/qif_export.h"
#include "formats/account_file.h"
#include "formats/fixed_fields.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

constexpr int kToday = 20260131;

ExportBooks checkingBooks() {
    ExportBooks books;
    for (std::string& record : books.accounts) record = emptyAccountRecord();
    std::string& checking = books.accounts[0];
    putField(checking, {0, 2}, "CH");
    putField(checking, kAccountNameField, "Checking");
    books.recordCount = 1;
    return books;
}

// The line of `text` that holds `mark`, without its line end.
std::string lineWith(const std::string& text, const std::string& mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return "(no line with " + mark + ")";
    const std::size_t start = text.rfind('\n', at) + 1;
    return text.substr(start, text.find_first_of("\r\n", at) - start);
}

// The first line of `text` that starts with `prefix`.
std::string lineStarting(const std::string& text, const std::string& prefix) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (line.rfind(prefix, 0) == 0) return line;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return "(no line starting " + prefix + ")";
}

struct Exported {
    std::string csvRow;
    std::string journalHeader;
    std::string qif;
};

Exported exportOne(const std::string& record) {
    const ExportBooks books = checkingBooks();
    ExportOptions all;
    ExportOptions qif;
    qif.format = ExportFormat::Qif;
    qif.account = "CH";
    CsvExport csv(books, all);
    LedgerExport ledger(books, all, kToday);
    QifExport card(books, qif, 1, kToday);
    csv.add(1, record);
    ledger.add(1, record);
    card.add(1, record);
    const std::string rows = csv.finish();
    const std::string qifText = card.finish();
    // The record's transaction, after the opening balance when there is one.
    const std::size_t opening = qifText.find("POpening balance\n^\n");
    return {rows.substr(rows.find("\r\n") + 2), lineWith(ledger.finish(), "; record 1"),
            opening == std::string::npos ? qifText : qifText.substr(opening + 19)};
}

std::string withField(std::string record, int field, const std::string& text) {
    const FieldSpan span = kTransactionFields[static_cast<std::size_t>(field)];
    record.replace(span.offset, span.length, text);
    return record;
}

TEST(ExportFields, MoneyIsWrittenAsTheFieldReads) {
    struct Case {
        const char* amount;  // the stored amount field of a cheque and its one split
        const char* csv;     // the CSV's amount (as the account sees it) and split a
        const char* qif;     // the QIF's T line (money into the account positive)
    };
    const Case cases[] = {
        {"   1234", "-12.34,0.00,yes,0201,12.34", "T-12.34"},
        {"  -1234", "12.34,0.00,yes,0201,-12.34", "T12.34"},
        {"    005", "-0.05,0.00,yes,0201,0.05", "T-0.05"},
        {"   -005", "0.05,0.00,yes,0201,-0.05", "T0.05"},
        {"    000", "0.00,0.00,yes,0201,0.00", "T0.00"},
        {"   -000", "0.00,0.00,yes,0201,0.00", "T0.00"},
        {"       ", "0.00,0.00,yes,0201,0.00", "T0.00"},
        {"  00123", "-1.23,0.00,yes,0201,1.23", "T-1.23"},
        {"     12", "-0.12,0.00,yes,0201,0.12", "T-0.12"},
        {"  12x45", "-0.12,0.00,yes,0201,0.12", "T-0.12"},  // damaged: read to the first other
        {"9999999", "-99999.99,0.00,yes,0201,99999.99", "T-99999.99"},
    };
    for (const Case& c : cases) {
        std::string record = testing::storedRecord("CH", "101", "010526", "Grocer", 0, 0);
        setClearanceFlag(record, kCleared);
        record = withField(record, kAmountField, c.amount);
        record = withField(record, splitAmountField(0), c.amount);
        setSplitIndex(record, 0, 201);
        const Exported out = exportOne(record);
        EXPECT_EQ(out.csvRow.substr(out.csvRow.find("Grocer,") + 7, std::string(c.csv).size()),
                  c.csv)
            << "\"" << c.amount << "\"";
        EXPECT_EQ(lineStarting(out.qif, "T"), c.qif) << "\"" << c.amount << "\"";
    }
}

TEST(ExportFields, DatesGoThroughTheYearWindow) {
    struct Case {
        const char* date;
        const char* csv;      // the CSV's date field
        const char* journal;  // the journal's transaction line
        const char* qif;
    };
    const Case cases[] = {
        {"123149", "2049-12-31", "2049-12-31 (101) Grocer  ; record 1", "D2049-12-31"},
        {"010150", "1950-01-01", "1950-01-01 (101) Grocer  ; record 1", "D1950-01-01"},
        {"022926", "022926",
         "2026-01-31 (101) Grocer  ; record 1, dated \"022926\" in the register", "D2026-01-31"},
        {"      ", "", "2026-01-31 (101) Grocer  ; record 1, dated \"      \" in the register",
         "D2026-01-31"},
    };
    for (const Case& c : cases) {
        const std::string record = withField(
            testing::storedRecord("CH", "101", "010526", "Grocer", 500, 0), kDateField, c.date);
        const Exported out = exportOne(record);
        EXPECT_EQ(out.csvRow.substr(0, out.csvRow.find(",Grocer")),
                  std::string("1,CH,101,") + c.csv)
            << c.date;
        EXPECT_EQ(out.journalHeader, c.journal) << c.date;
        EXPECT_EQ(lineStarting(out.qif, "D"), c.qif) << c.date;
    }
}

TEST(ExportFields, PayeesAsEachFormatTakesThem) {
    struct Case {
        std::string payee;
        const char* csv;      // the CSV's payee field
        const char* journal;  // the journal's transaction line
        const char* qif;
    };
    const Case cases[] = {
        {"Caf\x82 ;  \"A,B\"", "\"Caf\xC3\xA9 ;  \"\"A,B\"\"\"",
         "2026-01-05 (101) Caf\xC3\xA9 \"A,B\"  ; record 1", "PCaf\xC3\xA9 ;  \"A,B\""},
        {std::string("ABC\0", 4), "\"ABC \"", "2026-01-05 (101) ABC  ; record 1", "PABC "},
        {";;", ";;", "2026-01-05 (101)  ; record 1", "P;;"},
        {"*Star", "*Star", "2026-01-05 (101) *Star  ; record 1", "P*Star"},
        {"", "", "2026-01-05 (101)  ; record 1", "P"},
        {"a\tb;c", "a\xE2\x97\x8B" "b;c", "2026-01-05 (101) a\xE2\x97\x8B" "b c  ; record 1",
         "Pa\xE2\x97\x8B" "b;c"},
    };
    for (const Case& c : cases) {
        std::string record = testing::storedRecord("CH", "101", "010526", "", 500, 0);
        record = withField(record, kPayeeField, c.payee + std::string(30 - c.payee.size(), ' '));
        const Exported out = exportOne(record);
        const std::size_t payee = std::string("1,CH,101,2026-01-05,").size();
        EXPECT_EQ(out.csvRow.substr(payee, out.csvRow.find(",-5.00") - payee), c.csv) << c.payee;
        EXPECT_EQ(out.journalHeader, c.journal) << c.payee;
        EXPECT_EQ(lineStarting(out.qif, "P"), c.qif) << c.payee;
    }
}

}  // namespace
}  // namespace homefin
