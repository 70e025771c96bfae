#include "programs/regprint/transaction_report.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/account_table.h"
#include "common/register/register_files.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "programs/regprint/transaction_columns.h"
#include "reportwriter/report_writer.h"

namespace homefin::regprint {
namespace {

constexpr int kTransactionChannel = 1;
constexpr int kSearchChannel = 2;  // LSTSEARC.DAT; TRECORD.CNT and GENERAL.INF while closed
const std::string kLastSearchFile = "LSTSEARC.DAT";

report::HostSettings hostSettings() {
    report::HostSettings settings;
    settings.catalogue = transactionCatalogue();
    settings.totalLabels = {" Total Checks/Withdrawals =  ", "           Total Deposits =  ",
                            "            Total Charges =  ", "           Total Payments =  ",
                            "  Total Cash Transactions =  "};
    settings.recordSourcePrompt = "ALL TRANSACTIONS OR LAST SEARCH?(A/L)";
    settings.noRecordsMessage = "NO TRANSACTIONS FOUND";
    settings.formatNotFoundText = " FILE NOT FOUND - PRESS ANY KEY TO CONTINE";
    settings.dataDiskName = "TRANSACTION";
    settings.dataDiskKey = 'T';
    settings.dataFile = kTransactionFile;
    settings.screenPicture = "  ##,###,###.##";
    settings.paperPicture = " $##,###,###.##";
    return settings;
}

class TransactionReportHost : public report::ReportHost {
  public:
    const report::HostSettings& settings() const override { return settings_; }

    report::RecordCounts readCounts(ProgramContext& context) override {
        RecordCounters counters;
        while (!openTransactions(context) || !readCounters(context, kSearchChannel, counters)) {
            diskRetryWait(context);
        }
        counts_.records = trustedRecordCount(context, kTransactionChannel, counters);
        counts_.lastSearch = 0;
        if (counters.lastSearch > 0 && openLastSearch(context)) {
            std::int64_t entries = 0;
            if (!disk::recordCount(context, kSearchChannel, entries)) context.state.errorFlag = 0;
            counts_.lastSearch = usableCount(counters.lastSearch, entries);
            disk::close(context, kSearchChannel);
        }
        context.state.errorFlag = 0;
        return counts_;
    }

    void openRecords(ProgramContext& context, report::RecordSource source) override {
        source_ = source;
        position_ = 0;
        accounts_ = loadAccountTable(context, kSearchChannel);
        while (!openTransactions(context)) diskRetryWait(context);
        if (source == report::RecordSource::LastSearch) {
            while (!openLastSearch(context)) diskRetryWait(context);
        }
    }

    void closeRecords(ProgramContext& context) override {
        context.drives.close(kTransactionChannel);
        context.drives.close(kSearchChannel);
    }

    bool nextRecord(ProgramContext& context, report::ReportRecord& record) override {
        if (source_ == report::RecordSource::All) {
            if (position_ >= counts_.records) return false;
            return readTransaction(context, ++position_, record);
        }
        // A last-search entry that names no record of the register is passed over.
        while (position_ < counts_.lastSearch) {
            std::string entry;
            while (!disk::readRecord(context, kSearchChannel, ++position_, entry, '\0')) {
                --position_;
                diskRetryWait(context);
                reopenLastSearch(context);
            }
            const int number = decodeSearchEntry(entry);
            if (validRecordNumber(number, counts_.records))
                return readTransaction(context, number, record);
        }
        return false;
    }

    void addToTotals(const report::ReportRecord& record, report::Totals& totals, bool) override {
        report::TotalLine& line =
            totals[static_cast<std::size_t>(transactionTotalLine(accounts_, record.bytes))];
        line.used = true;
        line.cents += transactionMoney(record.bytes, kAmountField);
    }

    std::string columnText(int column, const report::ReportRecord& record,
                           report::TextStyle style) override {
        return transactionColumnText(column, record.number, record.bytes, style);
    }

  private:
    bool openTransactions(ProgramContext& context) {
        if (context.drives.isOpen(kTransactionChannel)) return true;
        return disk::open(context, kTransactionChannel, DriveIndex::Data, kTransactionFile,
                          OpenMode::Random, static_cast<int>(kTransactionLength));
    }

    // A random open would create a missing file: the file is looked for first.
    bool openLastSearch(ProgramContext& context) {
        if (context.drives.isOpen(kSearchChannel)) return true;
        return disk::exists(context, DriveIndex::Data, kLastSearchFile) &&
               disk::open(context, kSearchChannel, DriveIndex::Data, kLastSearchFile,
                          OpenMode::Random, static_cast<int>(kSearchEntryLength));
    }

    void reopenLastSearch(ProgramContext& context) {
        context.drives.close(kSearchChannel);
        while (!openLastSearch(context)) diskRetryWait(context);
    }

    bool readTransaction(ProgramContext& context, int number, report::ReportRecord& record) {
        record.number = number;
        while (!disk::readRecord(context, kTransactionChannel, number, record.bytes))
            diskRetryWait(context);
        record.bytes = fitTransaction(record.bytes);
        return true;
    }

    report::HostSettings settings_ = hostSettings();
    report::RecordCounts counts_;
    report::RecordSource source_ = report::RecordSource::All;
    int position_ = 0;
    AccountTable accounts_;
};

}  // namespace

void runTransactionReport(ProgramContext& context, report::WriterState& state) {
    TransactionReportHost host;
    report::runReportWriter(context, host, state);
}

}  // namespace homefin::regprint
