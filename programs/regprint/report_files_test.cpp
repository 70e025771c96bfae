// REGPRINT's report files over a varied register of three pages and more, compared byte for
// byte with the files recorded in report_*.*: every column, spacers, the totals, cleared and
// damaged records, accounts that are removed or blank; text, worksheet and DIF files.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "formats/transaction_record.h"
#include "programs/regprint/regprint.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

struct QuietPollConsole : testing::BeforeKeyConsole {
    bool keyWaiting() override { return false; }
};

// 140 records: the accounts CK (slot 1) and VI (slot 6), a removed one and a blank one, every
// kind of reference, amounts of every width and sign, blank and damaged fields, zero bytes.
std::vector<std::string> variedRegister() {
    const char* const ids[] = {"CK", "VI", "ZZ", "  ", "CK", "VI"};
    const char* const references[] = {"1001", "d", "b", "p", "c", "w", "t", "", "99999"};
    const char* const dates[] = {"010126", "123199", "      ", "022986", "13xx26"};
    const std::int64_t amounts[] = {0, 1, 99, 100, 123456, 9999999, -5, -999999, 4200};
    const std::int64_t balances[] = {0, -1, 123456789, -12345678, 999999999, 5000};
    std::vector<std::string> records;
    for (int k = 0; k < 140; ++k) {
        std::string record = testing::storedRecord(
            ids[k % 6], references[k % 9], dates[k % 5],
            k % 4 == 0   ? "Shop"
            : k % 4 == 1 ? "Payee " + std::to_string(k) + ", a name longer than its column"
                         : "Payee \"" + std::to_string(k) + "\", a short name",
            amounts[k % 9], balances[k % 6]);
        for (int split = 1; split < kSplitCount; ++split)
            if ((k + split) % 4 == 0) {
                setTransactionMoney(record, splitAmountField(split), amounts[(k + split) % 9]);
                setSplitIndex(record, split, 2000 + 37 * k + split);
            }
        if (k % 3 == 0) setClearanceFlag(record, kCleared);
        if (k % 17 == 5) setTransactionField(record, kAmountField, "  12 4.");
        if (k % 23 == 7) record.replace(44, 7, std::string(7, '\0'));
        if (k % 29 == 11) setTransactionField(record, kBalanceField, "         ");
        records.push_back(record);
    }
    return records;
}

std::string expectedFile(const std::string& name) {
    std::ifstream in(std::string(HOMEFIN_SOURCE_DIR) + "/programs/regprint/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where two files first differ, for the failure message: the byte and its line (of CR LF
// lines) in both.
std::string firstDifference(const std::string& actual, const std::string& expected) {
    std::size_t at = 0, line = 1;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        if (actual[at++] == '\n') ++line;
    const std::size_t start = actual.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return "byte " + std::to_string(at) + ", line " + std::to_string(line) + ": \"" +
           actual.substr(from, actual.find('\r', from) - from) + "\" where \"" +
           expected.substr(from, expected.find('\r', from) - from) + "\" was expected";
}

class ReportFilesTest : public ::testing::Test {
  protected:
    ReportFilesTest() {
        fixture.installPrograms({"REGHUB.PRG", "REGPRINT.PRG"});
        fixture.drives.write('A', "DEFAULT.WKS", testing::shippedFile("DEFAULT.WKS"));
        fixture.block.handoverMenu = 3;
        fixture.block.handoverItem = 1;
        testing::layTransactionDisk(
            fixture.drives, {{1, {"CK", "Checking", 0}}, {6, {"VI", "Visa", 0}}}, variedRegister());
    }
    // Designs the format with `columns`, writes it as a file of the kind `kind` (Q text, L
    // worksheet, D DIF) named `name` and leaves; the file's bytes.
    std::string reportFile(const std::string& title, const std::string& columns, char kind,
                           const std::string& name) {
        EXPECT_EQ(fixture.runFresh(runRegprint, ProgramId::Regprint,
                                   "AN" + title + "{Enter}" + columns + "{F1}D" + kind + "T" +
                                       name + "{Enter}NN"),
                  NextProgram::handOver("REGHUB.PRG"));
        const char* extension = kind == 'L' ? ".WKS" : kind == 'D' ? ".DIF" : "";
        return fixture.drives.read('B', name + extension);
    }

    testing::BasicProgramFixture<QuietPollConsole> fixture{ProgramId::Regprint};
};

// Columns 1 to 8 and the totals.
const std::string kAmounts =
    "{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}"
    "{Down}{Enter}{Down*6}{Enter}";
// Number, the splits b to f with four blanks between two of them, and the totals.
const std::string kSplits =
    "{Enter}{Down*8}{Enter}{Down}{Enter}{Down}{Enter}{Down*4}{Enter}4{Enter}{Up*3}{Enter}"
    "{Down}{Enter}{Down}{Enter}";

TEST_F(ReportFilesTest, TheFilesOfTwoFormatsHoldTheRecordedBytes) {
    struct Case {
        const char* title;
        const std::string& columns;
        char kind;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"Amounts and balances", kAmounts, 'Q', "AMOUNTS", "report_amounts.txt"},
        {"Splits", kSplits, 'Q', "SPLITS", "report_splits.txt"},
        {"Amounts and balances", kAmounts, 'L', "AMOUNTS", "report_amounts.wks"},
        {"Splits", kSplits, 'D', "SPLITS", "report_splits.dif"},
    };
    for (const Case& c : cases) {
        const std::string actual = reportFile(c.title, c.columns, c.kind, c.name);
        const std::string expected = expectedFile(c.expected);
        ASSERT_FALSE(expected.empty()) << c.expected << " not found";
        EXPECT_EQ(actual.size(), expected.size()) << c.expected;
        EXPECT_TRUE(actual == expected) << c.expected << ": " << firstDifference(actual, expected);
    }
}

}  // namespace
}  // namespace homefin
