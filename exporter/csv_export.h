#pragma once
// The register as a CSV file (RFC 4180, UTF-8): a header line, then one row per record with
// its number, account, reference, date, payee, amount signed as the account sees it, the
// running balance the record holds, whether it is cleared and its six splits.

#include <string>
#include <string_view>

#include "exporter/export_books.h"
#include "exporter/export_options.h"
#include "exporter/export_text.h"

namespace homefin {

class CsvExport {
  public:
    CsvExport(const ExportBooks& books, const ExportOptions& options);
    void add(int number, std::string_view record);
    std::string finish() { return std::move(text_); }

  private:
    const ExportOptions& options_;
    RecordReader reader_;
    int selectedSlot_ = 0;
    WrittenDays days_{0};  // a period places an undated record as the record before it
    std::string text_;
};

// Appends a text field of a record as a CSV field: without the blanks around it, in UTF-8,
// quoted when it holds a comma or a quote or would start or end with a blank. (No line end can
// be in it: the bytes of CR and LF are written as the glyphs the screen shows for them.)
void appendCsvText(std::string& out, std::string_view field);

}  // namespace homefin
