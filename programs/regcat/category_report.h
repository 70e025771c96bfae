#pragma once
// The lines of the "TRANSACTION SUMMARY REPORT": its title page, the body (for every category
// with splits a heading, one detail line per split and the category total; for every group of
// ten categories with splits the group total) and the pages of 66 lines the body is set on
// (a five-line header, 48 body lines, a footer with the page number).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/code_lists.h"
#include "programs/regcat/category_collection.h"

namespace homefin::regcat {

constexpr int kPageLines = 66;
constexpr int kBodyLinesPerPage = 48;

// The 66 lines of the title page.
std::vector<std::string> titlePageLines();

// One detail line: account ID, reference, date, payee and the amount of split 0-5.
std::string detailLine(std::string_view record, int split);

// The body lines in order, each handed to `emit`; a false from `emit` stops at once (and the
// function returns false).
bool reportBody(const CategoryCollection& collection, const CategoryNames& names,
                const std::function<bool(const std::string&)>& emit);

// Sets body lines on pages: the header goes out before the first line of a page, the footer
// after its 48th. Pages are numbered from 1.
class ReportPages {
  public:
    // The lines before a body line: the page header when it begins a page.
    std::vector<std::string> before();
    // The lines after it: the footer when it fills the page.
    std::vector<std::string> after();
    // True while a page is begun and its footer not yet printed.
    bool pageOpen() const { return lineCounter_ != 0; }

  private:
    int lineCounter_ = 0;  // 0: a new page is due; the header counts 5 lines
    int pageNumber_ = 0;   // pages finished
};

// The whole report as it goes to the printer (title page, pages, the last page filled out):
// for tests and for looking at it.
std::vector<std::string> reportLines(const CategoryCollection& collection,
                                     const CategoryNames& names);

}  // namespace homefin::regcat
