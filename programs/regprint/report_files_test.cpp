// REGPRINT's report files over a varied register of three pages and more, compared byte for
// byte with the files recorded in report_*.*: every column, spacers, the totals, cleared and
// damaged records, accounts that are removed or blank; text, worksheet and DIF files. The
// worksheet and the DIF file are also recorded as the text of their cells
// (report_*_cells_expected.txt), which is what a reviewer reads; scripts/record-outcomes
// records them all again.

#include <gtest/gtest.h>

#include <cstdint>

#include "formats/transaction_record.h"
#include "programs/regprint/regprint.h"
#include "tests/support/program_fixture.h"
#include "tests/support/recorded_outcome.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/report_cells.h"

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

constexpr const char* kCellsLegend =
    "legend: the records of the file in order; a cell as \"row column kind value\", the row "
    "counted from 1 and the column a letter as a spreadsheet shows them: label \"text\", "
    "integer, number (money cells \"(two decimals)\"), date DATE(year,month,day) with its "
    "serial; a worksheet's RANGE as \"range A1 to H141\" and its other records (the template's "
    "settings) as \"record <opcode> <bytes>\"; a DIF file's header items, \"row N\" for each "
    "row's start and \"end\". Small cases with their reasons: "
    "TransactionColumns.CellsHoldTheFieldsAsTheTotalsCountThem, "
    "WorksheetFile.ADateIsADateCellAndADateThatIsNoneALabel, "
    "WorksheetFile.CellsWriteTheNumbersTheHostPutIn, DifFile.RowsHoldNumbersAndStrings.\n";

// A text file is held to its recorded lines; a worksheet and a DIF file to their recorded bytes,
// which a reader needs, and to the text of their cells, where a reviewer reads a difference.
TEST_F(ReportFilesTest, TheFilesOfTwoFormatsGiveTheRecordedBytesAndCells) {
    struct Case {
        const char* title;
        const std::string& columns;
        char kind;
        const char* name;
        const char* recorded;
        const char* cells;  // the recorded text of the cells; nullptr for a text file
    };
    const Case cases[] = {
        {"Amounts and balances", kAmounts, 'Q', "AMOUNTS", "report_amounts.txt", nullptr},
        {"Splits", kSplits, 'Q', "SPLITS", "report_splits.txt", nullptr},
        {"Amounts and balances", kAmounts, 'L', "AMOUNTS", "report_amounts.wks",
         "report_amounts_cells_expected.txt"},
        {"Splits", kSplits, 'D', "SPLITS", "report_splits.dif", "report_splits_cells_expected.txt"},
    };
    const std::string folder = "programs/regprint/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        const std::string actual = reportFile(c.title, c.columns, c.kind, c.name);
        if (!c.cells) {
            testing::expectRecordedOutcome(actual, folder + c.recorded);
            continue;
        }
        testing::expectRecordedBytes(actual, folder + c.recorded);
        testing::expectRecordedOutcome(
            std::string(kCellsLegend) + (c.kind == 'L' ? testing::worksheetCellsText(actual)
                                                       : testing::difCellsText(actual)),
            folder + c.cells);
    }
}

}  // namespace
}  // namespace homefin
