#include "reportwriter/file_output.h"

#include <algorithm>
#include <limits>

#include "common/screen/messages.h"
#include "reportwriter/dif_file.h"
#include "reportwriter/output_file.h"
#include "reportwriter/paper_output.h"
#include "reportwriter/report_questions.h"
#include "reportwriter/worksheet_file.h"

namespace homefin::report {
namespace {

constexpr int kTextTopMargin = 4;

// What differs between the two cell formats.
class CellEncoder {
  public:
    virtual ~CellEncoder() = default;
    virtual void begin(std::string& out, int entries, int firstBlockRecords) = 0;
    // `titleRow`: the row holds the title (a worksheet fills the rest of it with blank labels).
    virtual void labelRow(std::string& out, int row, const std::vector<std::string>& labels,
                          bool titleRow) = 0;
    virtual void recordRow(std::string& out, int row, ReportRun& run,
                           const ReportRecord& record) = 0;
    virtual void end(std::string& out) = 0;
};

class WorksheetEncoder : public CellEncoder {
  public:
    explicit WorksheetEncoder(const WorksheetTemplate& worksheetTemplate)
        : template_(worksheetTemplate) {}
    void begin(std::string& out, int entries, int firstBlockRecords) override {
        entries_ = entries;
        out += worksheetHead(template_, entries - 1, firstBlockRecords + 1);
    }
    void labelRow(std::string& out, int row, const std::vector<std::string>& labels,
                  bool titleRow) override {
        WorksheetRow cells(out, row);
        for (const std::string& label : labels) cells.label(label);
        while (titleRow && cells.columns() < entries_) cells.label(" ");
    }
    void recordRow(std::string& out, int row, ReportRun& run, const ReportRecord& record) override {
        WorksheetRow cells(out, row);
        run.writeCells(record, cells);
    }
    void end(std::string& out) override { out += template_.tail; }

  private:
    const WorksheetTemplate& template_;
    int entries_ = 0;
};

class DifEncoder : public CellEncoder {
  public:
    void begin(std::string& out, int entries, int firstBlockRecords) override {
        out += difHeader(entries, firstBlockRecords);
    }
    void labelRow(std::string& out, int, const std::vector<std::string>& labels, bool) override {
        DifRow cells(out);
        for (const std::string& label : labels) cells.label(label);
    }
    void recordRow(std::string& out, int, ReportRun& run, const ReportRecord& record) override {
        DifRow cells(out);
        run.writeCells(record, cells);
    }
    void end(std::string& out) override { out += difEnd(); }
};

struct CellFileResult {
    bool written = false;
    int records = 0;
    bool full = false;  // the worksheet reached its last row
};

// The pages of a text file, each line ended by CR LF in the file's bytes.
class TextFileSink : public PageSink {
  public:
    explicit TextFileSink(OutputFile& file) : file_(file) {}
    bool line(const std::string& text) override {
        file_.buffer() += text;
        return endLine();
    }
    // A record's line is made straight in the file's bytes, not made apart and copied.
    bool recordLine(ReportRun& run, const ReportRecord& record) override {
        run.appendLine(file_.buffer(), record, TextStyle::Printed);
        return endLine();
    }

  private:
    bool endLine() {
        file_.buffer() += "\r\n";
        return file_.flushIfFull();
    }
    OutputFile& file_;
};

bool writeTextFile(ReportRun& run, OutputFile& file) {
    TextFileSink sink(file);
    return printPages(run, sink, kTextTopMargin);
}

CellFileResult writeCellFile(ReportRun& run, FileFormat format, const WriterState& state,
                             OutputFile& file) {
    CellFileResult result;
    const bool worksheet = format == FileFormat::Worksheet;
    WorksheetEncoder worksheetEncoder(*state.worksheetTemplate);
    DifEncoder difEncoder;
    CellEncoder& encoder = worksheet ? static_cast<CellEncoder&>(worksheetEncoder) : difEncoder;

    int blockRecords = worksheet ? kWorksheetBlockRecords : run.host().difBlockRecords;
    if (blockRecords <= 0) blockRecords = std::numeric_limits<int>::max();
    const std::vector<std::string> title = titleLabels(run.format());
    const std::vector<std::string> heading = headingLabels(run.catalogue(), run.format());
    // The columns of cells a row holds: a column entry may make two cells (an amount and its
    // index), and an entry that is no column makes none. The worksheet's range and the DIF
    // file's vectors say what the file holds.
    const int columns = std::max(1, static_cast<int>(heading.size()));
    std::string& out = file.buffer();
    encoder.begin(out, columns, std::min(run.count(), blockRecords));

    int row = 0;
    bool stopped = false;
    while (!stopped && run.recordsLeft()) {
        // A block starts only where its title, its heading and one record still fit.
        if (worksheet && row + 2 > kMaxWorksheetRow) {
            result.full = true;
            break;
        }
        encoder.labelRow(out, row++, title, true);
        encoder.labelRow(out, row++, heading, false);
        int inBlock = 0;
        ReportRecord record;
        while (inBlock < blockRecords) {
            if (worksheet && row > kMaxWorksheetRow) {
                result.full = run.recordsLeft();
                stopped = true;
                break;
            }
            if (!run.take(record)) break;
            encoder.recordRow(out, row++, run, record);
            ++inBlock;
            ++result.records;
            if (!file.flushIfFull()) return result;
            if (run.escPressed()) {
                stopped = true;
                break;
            }
        }
    }
    // Nothing follows the end-of-file record: readers take bytes after it for a cut record.
    encoder.end(out);
    result.written = true;
    return result;
}

}  // namespace

void writeReportFile(ReportRun& run, const DiskTarget& target, const WriterState& state) {
    ProgramContext& context = run.context();
    OutputFile file(context);
    bool written = true;
    CellFileResult cells;
    if (target.format == FileFormat::Text) {
        written = writeTextFile(run, file);
    } else {
        cells = writeCellFile(run, target.format, state, file);
        written = cells.written;
    }
    // finish stands first in the condition so that the file is closed even when the writing has
    // already failed.
    if (!file.finish() || !written) {
        showAndWait(context, kDiskReportFailed);
        return;
    }
    // Stays false for text and DIF, which have no last row.
    if (cells.full)
        showAndWait(context, "THE WORKSHEET IS FULL: IT HOLDS " + std::to_string(cells.records) +
                                 " RECORDS - PRESS ANY KEY TO CONTINUE");
}

}  // namespace homefin::report
