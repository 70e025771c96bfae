// Importing statements beside a bare program that does the same (importer/bench/import_floor.h):
// QIF, OFX and CSV statements of many transactions into an empty register, and a statement of
// 1000 transactions into registers of many records, half of which it clears. Every measurement
// starts from the same disk. Before the floor is timed it is run once beside the product and
// must leave the same bytes on the disk.
//
// A line of the first form compares the QIF import with the floor it had before: the records'
// bytes, the count and the balance written with one sync each, nothing parsed, no log, no
// journal.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "formats/account_file.h"
#include "importer/bench/import_floor.h"
#include "importer/import_run.h"
#include "platform/drives.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/statement_texts.h"
#include "tests/support/temp_drives.h"

namespace homefin::bench {
namespace {

namespace fs = std::filesystem;
using testing::statementAmount;
using testing::twoDigits;

constexpr const char* kToday = "12/24/26";
constexpr std::int64_t kStatementOverRegister = 1000;

struct Transaction {
    int day = 1;  // of December 2026
    std::int64_t cents = 0;
    std::string payee;
    std::string number;    // a cheque number, or empty
    std::string category;  // QIF only
};

// A statement's new transactions: deposits and payments by turns (the balance stays within
// what a record holds), some of them cheques, with categories the category list knows and one
// it does not; amounts from 400.00 up, above every amount of the hand-entered records.
std::vector<Transaction> newTransactions(std::int64_t count) {
    static const char* const kCategories[] = {"Groceries", "Restaurants", "Fuel",
                                              "Doctor",    "Take-Out",    "Something Else"};
    std::vector<Transaction> transactions;
    for (std::int64_t i = 0; i < count; ++i) {
        Transaction t;
        t.day = static_cast<int>(i % 28) + 1;
        const std::int64_t amount = 40000 + i % 1000;
        t.cents = i % 2 == 0 ? amount : -amount;
        t.payee = "PAYEE NUMBER " + std::to_string(i);
        if (i % 7 == 3) t.number = std::to_string(10000 + i % 90000);
        t.category = kCategories[i % 6];
        transactions.push_back(t);
    }
    return transactions;
}

std::string statementText(StatementFormat format, const std::vector<Transaction>& transactions) {
    std::string text;
    if (format == StatementFormat::Qif) {
        text = "!Type:Bank\r\n";
        for (const Transaction& t : transactions) {
            text += "D12/" + std::to_string(t.day) + "/26\r\nT" + statementAmount(t.cents) + "\r\n";
            if (!t.number.empty()) text += "N" + t.number + "\r\n";
            text += "P" + t.payee + "\r\nL" + t.category + "\r\n^\r\n";
        }
    } else if (format == StatementFormat::Ofx) {
        text =
            "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
            "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
            "<OFX>\r\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
            "<DTSERVER>20261224120000<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\r\n"
            "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\r\n"
            "<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>121000358<ACCTID>12-3456-78"
            "<ACCTTYPE>CHECKING</BANKACCTFROM>\r\n<BANKTRANLIST><DTSTART>20261201"
            "<DTEND>20261224\r\n";
        int id = 0;
        for (const Transaction& t : transactions) {
            text += std::string("<STMTTRN><TRNTYPE>") + (t.cents > 0 ? "CREDIT" : "DEBIT") +
                    "<DTPOSTED>202612" + twoDigits(t.day) + "<TRNAMT>" + statementAmount(t.cents) +
                    "<FITID>B" + std::to_string(++id);
            if (!t.number.empty()) text += "<CHECKNUM>" + t.number;
            text += "<NAME>" + t.payee + "</STMTTRN>\r\n";
        }
        text +=
            "</BANKTRANLIST>\r\n<LEDGERBAL><BALAMT>2442.50<DTASOF>20261224</LEDGERBAL>\r\n"
            "</STMTRS></STMTTRNRS></BANKMSGSRSV1>\r\n</OFX>\r\n";
    } else {
        text = "Date,Description,Withdrawal,Deposit,Check\r\n";
        for (const Transaction& t : transactions) {
            text +=
                "12/" + twoDigits(t.day) + "/2026," + t.payee + "," +
                (t.cents < 0 ? statementAmount(-t.cents) + "," : "," + statementAmount(t.cents)) +
                "," + t.number + "\r\n";
        }
    }
    return text;
}

const char* kCsvRules =
    "skip 1\ndate 1 %m/%d/%Y\npayee 2\ndebit 3\ncredit 4\nnumber 5\n"
    "if NUMBER 12 => 0102\nif NUMBER 3 => 0305\nif PAYEE NUMBER 99 => 0401\n";

// The register the statement goes into: `records` entered by hand on the checking account
// and on a savings account, a third of them cleared already, each of its own amount (1.00
// upwards); and the statement: matches for half of them at most, or for every outstanding
// checking record when there are fewer, with new transactions making up the rest.
struct Scene {
    std::string registerFile;
    std::string counter;
    std::vector<Transaction> statement;
};

Scene sceneOf(std::int64_t registerRecords, std::int64_t statementSize) {
    Scene scene;
    std::vector<std::string> records;
    std::vector<std::size_t> outstanding;
    for (std::int64_t k = 1; k <= registerRecords; ++k) {
        const bool checking = k % 2 == 1;
        const std::int64_t amount = 100 + k;
        const bool deposit = k % 5 == 0;
        const std::string reference = deposit      ? "d"
                                      : k % 3 == 1 ? std::to_string(100 + k % 900)
                                                   : "w";
        const int day = static_cast<int>(k % 28) + 1;
        std::string record =
            testing::storedRecord(checking ? "CH" : "SV", reference, "12" + twoDigits(day) + "26",
                                  "HAND ENTRY " + std::to_string(k), amount, 0);
        if (k % 3 == 0)
            setClearanceFlag(record, kCleared);
        else if (checking)
            outstanding.push_back(records.size());
        records.push_back(record);
    }
    const std::size_t matches = std::min<std::size_t>(outstanding.size(), statementSize / 2);
    std::vector<Transaction> fresh =
        newTransactions(statementSize - static_cast<std::int64_t>(matches));
    std::size_t nextFresh = 0;
    for (std::size_t m = 0; m < matches; ++m) {
        const std::string& record = records[outstanding[m * outstanding.size() / matches]];
        Transaction t;
        t.day = std::min(28, std::stoi(transactionField(record, kDateField).substr(2, 2)) + 2);
        const std::int64_t amount = transactionMoney(record, kAmountField);
        const std::string reference = transactionField(record, kReferenceField);
        t.cents = reference[0] == 'd' ? amount : -amount;
        if (reference[0] != 'd' && reference[0] != 'w')
            t.number = reference.substr(0, reference.find(' '));
        t.payee = "BANK TEXT " + std::to_string(m);
        t.category = "Groceries";
        scene.statement.push_back(t);
        scene.statement.push_back(fresh[nextFresh++]);
    }
    while (nextFresh < fresh.size()) scene.statement.push_back(fresh[nextFresh++]);
    // By day, as banks list them and as the import stores them.
    std::stable_sort(scene.statement.begin(), scene.statement.end(),
                     [](const Transaction& a, const Transaction& b) { return a.day < b.day; });
    scene.registerFile = testing::joinRecords(records);
    scene.counter = testing::counterFile(static_cast<int>(registerRecords));
    return scene;
}

struct Setup {
    StatementFormat format;
    bool overRegister;  // the sizes are of the register (the statement: 1000 transactions)
};

// A data drive laid as the scene has it, with the statement (and its rules) beside it.
struct Disk {
    testing::TempDrives drives;
    Scene scene;
    fs::path statement;

    Disk(Setup setup, std::int64_t size) {
        scene = setup.overRegister ? sceneOf(size, kStatementOverRegister) : sceneOf(0, size);
        const char* extension = setup.format == StatementFormat::Qif   ? "statement.qif"
                                : setup.format == StatementFormat::Ofx ? "statement.ofx"
                                                                       : "statement.csv";
        statement = drives.root() / extension;
        std::ofstream(statement, std::ios::binary) << statementText(setup.format, scene.statement);
        if (setup.format == StatementFormat::Csv)
            std::ofstream(drives.root() / "statement.rules", std::ios::binary) << kCsvRules;
        lay();
    }
    void lay() {
        drives.write(
            'B', "GENERAL.INF",
            testing::accountFile({{1, {"CH", "CHECKING", 100000}}, {2, {"SV", "SAVINGS", 0}}}));
        drives.write('B', "TRANSACT.DAT", scene.registerFile);
        drives.write('B', "TRECORD.CNT", scene.counter);
        drives.write('B', "TRCAT.DAT", testing::shippedFile("TRCAT.DAT"));
        fs::remove(drives.directory('B') / kImportLogFileName);
        drives.drives().closeAll();
    }
    std::string files() {
        std::string all;
        for (const char* name : {"TRANSACT.DAT", "TRECORD.CNT", "GENERAL.INF", kImportLogFileName})
            all += std::string(name) + "\n" + drives.read('B', name) + "\n";
        return all + (drives.exists('B', "TRANSACT.JNL") ? "journal left" : "");
    }
    static constexpr const char* kImportLogFileName = "IMPORTED.DAT";
};

int runProduct(Disk& disk, std::string& report) {
    ImportOptions options;
    options.file = disk.statement;
    options.account = "CH";
    return runImport(options, disk.drives.drives(), 'B', kToday, report);
}

Measurement product(Setup setup) {
    return [setup](benchmark::State& state) {
        Disk disk(setup, state.range(0));
        for (auto _ : state) {
            state.PauseTiming();
            disk.lay();
            state.ResumeTiming();
            std::string report;
            if (runProduct(disk, report) != 0) {
                state.SkipWithError(report.c_str());
                return;
            }
        }
    };
}

Measurement floor(Setup setup) {
    return [setup](benchmark::State& state) {
        Disk disk(setup, state.range(0));
        std::string report;
        if (runProduct(disk, report) != 0) {
            state.SkipWithError(report.c_str());
            return;
        }
        const std::string expected = disk.files();
        disk.lay();
        std::string failed =
            bareImport(setup.format, disk.statement, disk.drives.directory('B'), kToday);
        if (failed.empty() && disk.files() != expected)
            failed = "the floor leaves other bytes than the product";
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            disk.lay();
            state.ResumeTiming();
            failed = bareImport(setup.format, disk.statement, disk.drives.directory('B'), kToday);
            if (!failed.empty()) {
                state.SkipWithError(failed.c_str());
                return;
            }
        }
    };
}

// The floor this benchmark had first: the records' bytes, the count and the balance.
void writeTheSameRecords(benchmark::State& state) {
    testing::TempDrives drives;
    const std::string records(static_cast<std::size_t>(state.range(0)) * 128, 'x');
    const fs::path directory = drives.directory('B');
    for (auto _ : state) {
        state.PauseTiming();
        drives.write('B', "TRANSACT.DAT", "");
        state.ResumeTiming();
        int fd = ::open((directory / "TRANSACT.DAT").c_str(), O_WRONLY);
        bool written =
            ::pwrite(fd, records.data(), records.size(), 0) == static_cast<ssize_t>(records.size());
        ::fsync(fd);
        ::close(fd);
        for (const char* name : {"TRECORD.CNT", "GENERAL.INF"}) {
            fd = ::open((directory / name).c_str(), O_WRONLY | O_CREAT, 0600);
            written = written && ::pwrite(fd, "123456", 6, 0) == 6;
            ::fsync(fd);
            ::close(fd);
        }
        if (!written) state.SkipWithError("the bare write failed");
    }
}

const bool registered = [] {
    const std::vector<std::int64_t> statementSizes = {1000, 10000};
    registerOperation("import a QIF statement", statementSizes,
                      product({StatementFormat::Qif, false}), floor({StatementFormat::Qif, false}));
    registerOperation("import an OFX statement", statementSizes,
                      product({StatementFormat::Ofx, false}), floor({StatementFormat::Ofx, false}));
    registerOperation("import a CSV statement", statementSizes,
                      product({StatementFormat::Csv, false}), floor({StatementFormat::Csv, false}));
    registerOperation("import 1000 QIF transactions into a register", {1000, 10000, 30000},
                      product({StatementFormat::Qif, true}), floor({StatementFormat::Qif, true}));
    registerReference("import a QIF statement (beside records written, nothing parsed)", {10000},
                      product({StatementFormat::Qif, false}), writeTheSameRecords);
    return true;
}();

}  // namespace
}  // namespace homefin::bench
