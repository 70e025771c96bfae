#include "programs/regprint/transaction_report.h"

#include <algorithm>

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

// Files are read a block of records at a time: a report over the whole register reads it in
// large pieces, and a screen page still reads no more than the block it needs.
constexpr int kTransactionsPerBlock = 64;
constexpr int kSearchEntriesPerBlock = 512;

// One block-wise reader of a random file of `recordLength`-byte records on a channel.
class BlockReader {
  public:
    BlockReader(int channel, const std::string& file, std::size_t recordLength, int perBlock)
        : channel_(channel), file_(file), recordLength_(recordLength), perBlock_(perBlock) {}

    // Opens the file (a random open would create a missing one: it is looked for first).
    bool open(ProgramContext& context) {
        block_ = 0;
        if (context.drives.isOpen(channel_)) return true;
        return disk::exists(context, DriveIndex::Data, file_) &&
               disk::open(context, channel_, DriveIndex::Data, file_, OpenMode::Random,
                          static_cast<int>(recordLength_) * perBlock_);
    }
    void close(ProgramContext& context) {
        context.drives.close(channel_);
        block_ = 0;
    }
    // Record `number` (from 1); a failing read asks for the data disk, opens the file again and
    // reads again.
    std::string record(ProgramContext& context, int number) {
        const int block = (number - 1) / perBlock_ + 1;
        while (block != block_) {
            if (disk::readRecord(context, channel_, block, bytes_, '\0')) {
                block_ = block;
                break;
            }
            diskRetryWait(context);
            close(context);
            while (!open(context)) diskRetryWait(context);
        }
        const std::size_t offset =
            static_cast<std::size_t>((number - 1) % perBlock_) * recordLength_;
        return bytes_.substr(offset, recordLength_);
    }

  private:
    int channel_;
    std::string file_;
    std::size_t recordLength_;
    int perBlock_;
    int block_ = 0;  // the block in bytes_ (0: none)
    std::string bytes_;
};

class TransactionReportHost : public report::ReportHost {
  public:
    const report::HostSettings& settings() const override { return settings_; }

    report::RecordCounts readCounts(ProgramContext& context) override {
        RecordCounters counters;
        std::int64_t records = 0, entries = 0;
        for (;;) {
            if (readCounters(context, kSearchChannel, counters) &&
                recordCount(context, kTransactionFile, kTransactionLength, records) &&
                recordCount(context, kLastSearchFile, kSearchEntryLength, entries))
                break;
            diskRetryWait(context);
        }
        counts_.records = usableCount(counters.records, records);
        counts_.lastSearch = usableCount(counters.lastSearch, entries);
        return counts_;
    }

    void openRecords(ProgramContext& context, report::RecordSource source) override {
        source_ = source;
        position_ = 0;
        accounts_ = loadAccountTable(context, kSearchChannel);
        while (!transactions_.open(context)) diskRetryWait(context);
        if (source == report::RecordSource::LastSearch) {
            while (!lastSearch_.open(context)) diskRetryWait(context);
        }
    }

    void closeRecords(ProgramContext& context) override {
        transactions_.close(context);
        lastSearch_.close(context);
    }

    bool nextRecord(ProgramContext& context, report::ReportRecord& record) override {
        if (source_ == report::RecordSource::All) {
            if (position_ >= counts_.records) return false;
            return readTransaction(context, ++position_, record);
        }
        // A last-search entry that names no record of the register is passed over.
        while (position_ < counts_.lastSearch) {
            const int number = decodeSearchEntry(lastSearch_.record(context, ++position_));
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
    // The records a file holds (0 when it is missing); false after a trapped error.
    static bool recordCount(ProgramContext& context, const std::string& file,
                            std::size_t recordLength, std::int64_t& count) {
        count = 0;
        if (context.drives.exists(context.block.dataDriveLetter(), file) != 0) return true;
        if (!disk::open(context, kSearchChannel, DriveIndex::Data, file, OpenMode::Random,
                        static_cast<int>(recordLength)))
            return false;
        const bool counted = disk::recordCount(context, kSearchChannel, count);
        return disk::close(context, kSearchChannel) && counted;
    }

    bool readTransaction(ProgramContext& context, int number, report::ReportRecord& record) {
        record.number = number;
        record.bytes = transactions_.record(context, number);
        // A gap in a file written beyond its end reads as blanks.
        std::replace(record.bytes.begin(), record.bytes.end(), '\0', ' ');
        return true;
    }

    report::HostSettings settings_ = hostSettings();
    report::RecordCounts counts_;
    report::RecordSource source_ = report::RecordSource::All;
    int position_ = 0;
    AccountTable accounts_;
    BlockReader transactions_{kTransactionChannel, kTransactionFile, kTransactionLength,
                              kTransactionsPerBlock};
    BlockReader lastSearch_{kSearchChannel, kLastSearchFile, kSearchEntryLength,
                            kSearchEntriesPerBlock};
};

}  // namespace

void runTransactionReport(ProgramContext& context, report::WriterState& state) {
    TransactionReportHost host;
    report::runReportWriter(context, host, state);
}

}  // namespace homefin::regprint
