/*
 * Runs the report writer over the asset/liability file by answering its calls through a host
 * object. Counts are read first, because opening the records relies on the record count and
 * last-search number kept from that step. Records are then fetched one at a time, and their text,
 * cells and totals are passed on to the column functions. Most disk failures are met by waiting
 * and trying again.
 */
#include "programs/holdrpt/asset_report.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/asset_files.h"
#include "common/register/record_source.h"
#include "formats/asset_record.h"
#include "programs/holdrpt/asset_columns.h"
#include "reportwriter/report_writer.h"

namespace homefin::holdrpt {
namespace {

constexpr int kAssetChannel = 1;
constexpr int kCounterChannel = 2;

report::HostSettings hostSettings() {
    report::HostSettings settings;
    settings.catalogue = assetCatalogue();
    settings.totalLabels = {"     Current Value of Assets:  ", "Current Value of Liabilities:  "};
    settings.recordSourcePrompt = "ALL RECORDS OR LAST SEARCH?(A/L)";
    settings.noRecordsMessage = "NO RECORDS FOUND";
    settings.dataDiskName = "ASSET/LIABILITY";
    settings.dataDiskKey = 'A';
    settings.dataFile = kAssetFile;
    settings.screenPicture = "$###,###,###.##";
    settings.paperPicture = "$###,###,###.##";
    settings.difBlockRecords = 250;
    return settings;
}

class AssetReportHost : public report::ReportHost {
  public:
    const report::HostSettings& settings() const override { return settings_; }

    report::RecordCounts readCounts(ProgramContext& context) override {
        RecordCounters counters;
        int count = 0;
        // The count is checked only once the counters have been read; if either step fails, both
        // are done again after the wait.
        while (!readAssetCounters(context, kCounterChannel, counters) ||
               !trustedAssetCount(context, kAssetChannel, counters, count))
            diskRetryWait(context, DataDiskKind::AssetLiability);
        stored_ = counters.lastSearch;
        counts_.records = count;
        std::vector<int> entries;
        // Stays 0 when no search is stored or its list cannot be read; that read is not retried,
        // and the error flag is cleared below.
        counts_.lastSearch = 0;
        if (stored_ > 0 &&
            readLastSearch(context, kCounterChannel, stored_, count, entries, kAssetLastSearch))
            counts_.lastSearch = static_cast<int>(entries.size());
        context.state.errorFlag = 0;
        return counts_;
    }

    // Needs readCounts to have run on this host, since counts_.records and stored_ come from it.
    void openRecords(ProgramContext& context, report::RecordSource source) override {
        const RecordScope scope =
            source == report::RecordSource::All ? RecordScope::All : RecordScope::LastSearch;
        source_ = loadRecordSource(context, kCounterChannel, scope, counts_.records, stored_,
                                   kAssetLastSearch);
        // nextRecord steps forward before it reads, so 0 makes the first record position 1.
        position_ = 0;
        while (!disk::open(context, kAssetChannel, DriveIndex::Data, kAssetFile, OpenMode::Random,
                           static_cast<int>(kAssetRecordLength)))
            diskRetryWait(context, DataDiskKind::AssetLiability);
    }

    void closeRecords(ProgramContext& context) override { context.drives.close(kAssetChannel); }

    // A deleted record yields nothing: no line, no cells, no totals, and no place in a block.
    bool nextRecord(ProgramContext& context, report::ReportRecord& record) override {
        // The two stores in turn, one per call: the writer still uses the record before while
        // it reads ahead.
        std::string& bytes = records_[calls_++ % 2];
        while (position_ < source_.size()) {
            record.number = source_.recordNumber(++position_);
            // position_ does not move during a retry, so the same record is read again, through a
            // channel closed and opened anew after the wait.
            while (!disk::readRecord(context, kAssetChannel, record.number, bytes)) {
                diskRetryWait(context, DataDiskKind::AssetLiability);
                context.drives.close(kAssetChannel);
                disk::open(context, kAssetChannel, DriveIndex::Data, kAssetFile, OpenMode::Random,
                           static_cast<int>(kAssetRecordLength));
            }
            // The fitted bytes must be in the store before record.bytes is taken from it.
            bytes = fitAssetRecord(bytes);
            record.bytes = bytes;
            // A deleted record is overwritten in the same store by the next read, because calls_
            // moves once per call; the record returned before it stays whole in the other store.
            if (!isDeletedAsset(record.bytes)) return true;
        }
        return false;
    }

    void addToTotals(const report::ReportRecord& record, report::Totals& totals,
                     bool totalsWanted) override {
        if (totalsWanted) addAssetToTotals(record.bytes, totals);
    }

    void appendColumnText(std::string& text, int column, const report::ReportRecord& record,
                          report::TextStyle style) override {
        text += assetColumnText(column, record.bytes, style);
    }

    void writeRecordCells(report::CellWriter& cells,
                          const std::vector<report::PlacedEntry>& entries,
                          const report::ReportRecord& record) override {
        writeAssetCells(cells, entries, record.bytes);
    }

  private:
    report::HostSettings settings_ = hostSettings();
    report::RecordCounts counts_;
    int stored_ = 0;
    RecordSource source_;
    int position_ = 0;
    std::string records_[2];
    // Only its parity matters, and unsigned wrap-around from an odd maximum to 0 keeps the stores
    // alternating.
    unsigned calls_ = 0;
};

}  // namespace

// Each run gets a new host, so counts, position and stores start afresh; only the caller's state
// can carry over.
void runAssetReport(ProgramContext& context, report::WriterState& state) {
    AssetReportHost host;
    report::runReportWriter(context, host, state);
}

}  // namespace homefin::holdrpt
