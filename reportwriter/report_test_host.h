/*
 * Implements the ReportHost interface over plain vectors, so a test can fill the records, run a
 * report and compare the output exactly. A record travels as its number, and the totals, texts and
 * cells look the data up again at index number - 1. The two counters show how often a source was
 * opened and how many records were read. KeptCells is the receiving end for cells, storing each
 * call for comparison.
 */
#pragma once
// A small host for the report writer's tests: records held in memory, each a number, a name
// and an amount, with one total. Only tests include this header.

#include <string>
#include <vector>

#include "formats/dates.h"
#include "formats/money_text.h"
#include "reportwriter/report_host.h"

namespace homefin::report::testing {

// The amount is held in cents: 1.00 is 100.
struct TestRecord {
    std::string name;
    std::int64_t cents = 0;
};

inline Catalogue testCatalogue() {
    Catalogue catalogue;
    // The widths are repeated in each description and matched by the length of its heading: 6, 11,
    // 10 and 9, so a format with all four columns is 36 wide.
    catalogue.columns = {
        {"Number                         6", "  No. ", {CellPart{}}},
        {"Name                          11", "Name       ", {CellPart{}}},
        {"Amount                        10", "  Amount  ", {CellPart{}}},
        {"Date                           9", "  Date   ", {CellPart{}}},
    };
    catalogue.totalsDescription = "Totals                          ";
    return catalogue;
}

class TestHost : public ReportHost {
  public:
    TestHost() {
        settings_.catalogue = testCatalogue();
        // addToTotals touches only the first label. The second stays unused, so a totals block
        // here should show one total and take 3 lines: two blank and one total.
        settings_.totalLabels = {"Total Amount = ", "Unused = "};
        settings_.recordSourcePrompt = "ALL RECORDS OR LAST SEARCH?(A/L)";
        settings_.noRecordsMessage = "NO RECORDS FOUND";
        settings_.dataDiskName = "TEST";
        settings_.dataDiskKey = 'T';
        settings_.dataFile = "TEST.DAT";
        settings_.screenPicture = "  ##,###,###.##";
        settings_.paperPicture = " $##,###,###.##";
    }
    const HostSettings& settings() const override { return settings_; }
    RecordCounts readCounts(ProgramContext&) override {
        return {static_cast<int>(records.size()), static_cast<int>(lastSearch.size())};
    }
    void openRecords(ProgramContext&, RecordSource source) override {
        source_ = source;
        position_ = 0;
        ++opened;
    }
    void closeRecords(ProgramContext&) override {}
    bool nextRecord(ProgramContext&, ReportRecord& record) override {
        const std::size_t total = source_ == RecordSource::All ? records.size() : lastSearch.size();
        if (position_ >= total) return false;
        // Record numbers count from 1. For a last search the numbers come from lastSearch in its
        // own order: {3, 1} delivers record 3, then record 1.
        const int number =
            source_ == RecordSource::All ? static_cast<int>(position_) + 1 : lastSearch[position_];
        ++position_;
        // Counted before the buffer is picked: the first read uses bytes_[1], the second
        // bytes_[0], and the third overwrites bytes_[1]. The first record's bytes thus stand
        // through one further read, as nextRecord promises.
        ++fetched;
        record.number = number;
        // Two texts in turn: the writer still uses the record before while it reads ahead.
        std::string& bytes = bytes_[fetched % 2];
        bytes = std::to_string(number);
        record.bytes = bytes;
        return true;
    }
    void addToTotals(const ReportRecord& record, Totals& totals, bool) override {
        totals[0].used = true;
        // The number is used as an index without a check, so the entries of lastSearch must lie
        // between 1 and records.size().
        totals[0].cents += records[static_cast<std::size_t>(record.number - 1)].cents;
    }
    void appendColumnText(std::string& text, int column, const ReportRecord& record,
                          TextStyle style) override {
        text += textOf(column, record, style);
    }
    void writeRecordCells(CellWriter& cells, const std::vector<PlacedEntry>& entries,
                          const ReportRecord& record) override {
        const TestRecord& test = records[static_cast<std::size_t>(record.number - 1)];
        for (const PlacedEntry& entry : entries) {
            // Spacers and the totals entry make no cells; only data columns do.
            if (entry.kind != EntryKind::Column) continue;
            if (entry.code == 1) cells.integer(record.number);
            if (entry.code == 2) cells.label(textOf(2, record, TextStyle::Cells));
            if (entry.code == 3) cells.money(test.cents);
            if (entry.code == 4)
                writeDateCell(cells, textOf(4, record, TextStyle::Cells), recordDate(date));
        }
    }
    std::string textOf(int column, const ReportRecord& record, TextStyle style) const {
        const TestRecord& test = records[static_cast<std::size_t>(record.number - 1)];
        switch (column) {
            case 1: {
                std::string number = std::to_string(record.number);
                // Right-aligned in five places with a blank after it: 42 becomes three blanks,
                // "42" and a blank. The min keeps the unsigned subtraction from wrapping round
                // when a number has more than five digits.
                return std::string(5 - std::min<std::size_t>(5, number.size()), ' ') + number + " ";
            }
            case 2:
                // Padding first and cutting afterwards gives exactly 11 characters for any name:
                // "Item 1" gains five blanks, and a name of 13 letters loses its last two.
                return (test.name + std::string(11, ' ')).substr(0, 11);
            case 3:
                return displayMoney(formatMoneyField(test.cents, kAmountWidth), style) + " ";
            case 4:
                return date + " ";
        }
        return "";
    }

    std::vector<TestRecord> records;
    std::vector<int> lastSearch;
    // One date serves every record; a test that changes it changes the date column of the whole
    // report.
    std::string date = "12/22/26";
    int opened = 0;
    int fetched = 0;

  private:
    HostSettings settings_;
    RecordSource source_ = RecordSource::All;
    std::size_t position_ = 0;
    std::string bytes_[2];
};

// The cells a host writes, kept for a test to look at.
struct KeptCell {
    // Tells which of the other fields count: text for a label, value for a number or an amount in
    // cents, text and date for a date. The rest keep their defaults.
    enum class Kind { Label, Integer, Money, Date } kind = Kind::Label;
    std::string text;  // a label's text, a date's shown text
    std::int64_t value = 0;
    std::optional<CalendarDate> date;
};
struct KeptCells : CellWriter {
    void label(std::string_view text) override {
        // The text is copied because a string_view does not own its characters, and the caller's
        // string may be gone when the test looks.
        cells.push_back({KeptCell::Kind::Label, std::string(text)});
    }
    void integer(std::int64_t value) override {
        cells.push_back({KeptCell::Kind::Integer, "", value});
    }
    void money(std::int64_t cents) override { cells.push_back({KeptCell::Kind::Money, "", cents}); }
    void date(std::string_view shown, const std::optional<CalendarDate>& date) override {
        cells.push_back({KeptCell::Kind::Date, std::string(shown), 0, date});
    }
    std::vector<KeptCell> cells;
};

// `count` records "Item 1", "Item 2", ... of 1.00, 2.00, ...
inline std::vector<TestRecord> numberedRecords(int count) {
    std::vector<TestRecord> records;
    // With a count of 3 the amounts are 100, 200 and 300 cents, so the total to expect is 6.00. A
    // count of 0 gives an empty list.
    for (int k = 1; k <= count; ++k) records.push_back({"Item " + std::to_string(k), 100 * k});
    return records;
}

}  // namespace homefin::report::testing
