/*
 * Connects the report writer to the register: the writer drives the run and calls this host for
 * settings, record counts, records, totals and output. readCounts settles how many records there
 * are and loads the last search; openRecords then picks the source and prepares the account lookup
 * and the reader; nextRecord walks the source until it runs out. The order matters, because
 * openRecords takes its record count from what readCounts left in lastSearch_, and nextRecord and
 * addToTotals rely on what openRecords set up. Texts, lines and cells are passed on to the
 * transaction column functions.
 */
#include "programs/regprint/transaction_report.h"

#include <optional>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/account_table.h"
#include "common/register/record_source.h"
#include "common/register/register_files.h"
#include "common/register/register_reader.h"
#include "common/register/source_question.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "programs/regprint/transaction_columns.h"
#include "reportwriter/report_writer.h"

namespace homefin::regprint {
namespace {

// Shared by the count in readCounts and by the reader, so the one must close it before the other
// opens it.
constexpr int kTransactionChannel = 1;
constexpr int kSearchChannel = 2;  // TRECORD.CNT, LSTSEARC.DAT and GENERAL.INF, each read whole
report::HostSettings hostSettings() {
    report::HostSettings settings;
    settings.catalogue = transactionCatalogue();
    settings.totalLabels = {" Total Checks/Withdrawals =  ", "           Total Deposits =  ",
                            "            Total Charges =  ", "           Total Payments =  ",
                            "  Total Cash Transactions =  "};
    settings.recordSourcePrompt = kAllOrLastSearchQuestion;
    settings.noRecordsMessage = kNoTransactionsFound;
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

    // The trusted number of records, and the last search held to it.
    report::RecordCounts readCounts(ProgramContext& context) override {
        RecordCounters counters;
        for (;;) {
            // Both steps must succeed in the same pass: if the register fails to open, the
            // counters are read again after the wait, so the two come from the same attempt.
            if (readCounters(context, kSearchChannel, counters) &&
                disk::open(context, kTransactionChannel, DriveIndex::Data, kTransactionFile,
                           OpenMode::Random, static_cast<int>(kTransactionLength)))
                break;
            diskRetryWait(context);
        }
        // Needs the register still open on its channel, as the count from the counter file is
        // checked there before it is used.
        const int records = trustedRecordCount(context, kTransactionChannel, counters);
        disk::close(context, kTransactionChannel);
        context.state.errorFlag = 0;
        // The search is loaded against the settled count, not the one in the counter file, and
        // kept for later reports.
        lastSearch_ = loadRecordSource(context, kSearchChannel, RecordScope::LastSearch, records,
                                       counters.lastSearch);
        return {records, lastSearch_.size()};
    }

    void openRecords(ProgramContext& context, report::RecordSource source) override {
        // All records need no list, just the count; lastSearch_ carries that count even when the
        // search itself is empty. Copying into source_ leaves lastSearch_ whole for the next
        // report.
        source_ = source == report::RecordSource::All
                      ? RecordSource{RecordScope::All, lastSearch_.recordCount, {}}
                      : lastSearch_;
        position_ = 0;
        // Made anew for every report, so account changes since the last one are counted correctly.
        totalLines_.emplace(loadAccountTable(context, kSearchChannel));
        // A gap in a file written beyond its end reads as blanks.
        reader_.emplace(context, kTransactionChannel, ZeroBytes::AsBlanks);
        reader_->open();
    }

    // Dropping the reader also makes nextRecord answer false until openRecords runs again. The
    // total lines stay.
    void closeRecords(ProgramContext&) override { reader_.reset(); }

    bool nextRecord(ProgramContext&, report::ReportRecord& record) override {
        if (!reader_ || position_ >= source_.size()) return false;
        // Positions count from 1, hence the step before the lookup. In a last search the position
        // and the record number differ, and the report shows the record number.
        record.number = source_.recordNumber(++position_);
        // The reader keeps the record before too, while the writer reads this one ahead.
        record.bytes = reader_->record(record.number);
        return true;
    }

    void addToTotals(const report::ReportRecord& record, report::Totals& totals, bool) override {
        // Needs openRecords to have run, since totalLines_ is empty before it.
        report::TotalLine& line =
            totals[static_cast<std::size_t>(totalLines_->line(record.bytes))];
        // Set apart from the sum, so a total that comes to zero, such as 500 and -500 cents, still
        // differs from one that no record reached.
        line.used = true;
        line.cents += transactionAmount(record.bytes);
    }

    void appendColumnText(std::string& text, int column, const report::ReportRecord& record,
                          report::TextStyle style) override {
        appendTransactionColumnText(text, column, record.number, record.bytes, style);
    }

    void appendRecordLine(std::string& line, const std::vector<report::PlacedEntry>& entries,
                          const report::ReportRecord& record, report::TextStyle style) override {
        appendTransactionLine(line, entries, record.number, record.bytes, style);
    }

    void writeRecordCells(report::CellWriter& cells,
                          const std::vector<report::PlacedEntry>& entries,
                          const report::ReportRecord& record) override {
        writeTransactionCells(cells, entries, record.number, record.bytes);
    }

  private:
    report::HostSettings settings_ = hostSettings();
    RecordSource lastSearch_;
    RecordSource source_;
    // The position of the record given last; 0 before the first.
    int position_ = 0;
    std::optional<TotalLines> totalLines_;
    std::optional<RegisterReader> reader_;
};

}  // namespace

void runTransactionReport(ProgramContext& context, report::WriterState& state) {
    // The host lasts for one run, so its counts and last search are read afresh on the next; the
    // writer's state belongs to the caller and outlives it.
    TransactionReportHost host;
    report::runReportWriter(context, host, state);
}

}  // namespace homefin::regprint
