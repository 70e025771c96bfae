#pragma once
// What a program that runs the report writer (its host) gives it: the column catalogue, the
// totals, its texts and data disk, and the records. The writer knows nothing of what the
// records hold; the host turns a record into column texts, cells and totals.
//
// Channels: the host reads its records on channels 1 and 2; the writer uses channel 3 for the
// report file, the .RPT file and the printer, and leaves 4 to the memo pad.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/program_context.h"
#include "reportwriter/cell_rows.h"
#include "reportwriter/display_money.h"
#include "reportwriter/page_layout.h"
#include "reportwriter/report_format.h"
#include "reportwriter/worksheet_file.h"

namespace homefin::report {

constexpr int kWriterChannel = 3;

enum class RecordSource { All, LastSearch };

struct RecordCounts {
    int records = 0;     // the records a report over all of them reads
    int lastSearch = 0;  // the results of the last search
};

struct ReportRecord {
    int number = 0;  // the record number in the host's file
    // The record as the host reads it, in storage the host keeps: the writer reads one record
    // ahead, so a record must stand until the host's second nextRecord after it.
    std::string_view bytes;
};

struct HostSettings {
    Catalogue catalogue;
    std::vector<std::string> totalLabels;
    std::string recordSourcePrompt;  // "ALL TRANSACTIONS OR LAST SEARCH?(A/L)"
    std::string noRecordsMessage;    // "NO TRANSACTIONS FOUND"
    // What follows "REPORT FORMAT" when a .RPT file is missing.
    std::string formatNotFoundText = " FILE NOT FOUND - PRESS ANY KEY TO CONTINUE";
    std::string dataDiskName;   // "TRANSACTION": the data disk in prompts
    char dataDiskKey = 'T';     // the answer that writes a report file to the data disk
    std::string dataFile;       // the file that shows the host's data disk is in the drive
    std::string screenPicture;  // the totals' amount picture on the screen
    std::string paperPicture;   // on the printer and in text files
    int difBlockRecords = 0;    // records per block of a DIF file; 0: no limit
};

class ReportHost {
  public:
    virtual ~ReportHost() = default;
    virtual const HostSettings& settings() const = 0;
    // The counts, read before each report; the host asks for its disk until it can read them.
    virtual RecordCounts readCounts(ProgramContext& context) = 0;
    // Starts reading the records of a source in report order, and ends it.
    virtual void openRecords(ProgramContext& context, RecordSource source) = 0;
    virtual void closeRecords(ProgramContext& context) = 0;
    // The next record of the source (records the report leaves out are skipped here) into
    // `record`, which may still hold an earlier one; false when none is left. The record's
    // bytes stand until the second call after this one.
    virtual bool nextRecord(ProgramContext& context, ReportRecord& record) = 0;
    // Adds a record that is output to the totals; `totalsWanted` is the format's totals flag.
    virtual void addToTotals(const ReportRecord& record, Totals& totals, bool totalsWanted) = 0;
    // Appends the text of data column 1..N for a record to `text`, exactly as wide as the
    // column: a report appends the columns of each record straight into its line.
    virtual void appendColumnText(std::string& text, int column, const ReportRecord& record,
                                  TextStyle style) = 0;
    // The same text on its own.
    std::string columnText(int column, const ReportRecord& record, TextStyle style) {
        std::string text;
        appendColumnText(text, column, record, style);
        return text;
    }
    // Appends the line of a record: each data column's text cut or padded to its width, each
    // spacer's blanks. It is made column by column here; a host that can make a whole line at
    // once does so instead.
    virtual void appendRecordLine(std::string& line, const std::vector<PlacedEntry>& entries,
                                  const ReportRecord& record, TextStyle style) {
        report::appendRecordLine(line, entries, [&](std::string& text, int column) {
            appendColumnText(text, column, record, style);
        });
    }
    // Writes the cells of a record to `cells`: for each data column of `entries`, the cells
    // of its catalogue column, with what the record holds (money in cents, dates as dates),
    // not a column text for the file writer to read back.
    virtual void writeRecordCells(CellWriter& cells, const std::vector<PlacedEntry>& entries,
                                  const ReportRecord& record) = 0;
};

// What the report writer keeps for the rest of the program run.
struct WriterState {
    ReportFormat format;
    bool formatPresent = false;
    std::string printerCodes;  // the texts last typed
    std::string resetCodes;
    std::optional<WorksheetTemplate> worksheetTemplate;
};

}  // namespace homefin::report
