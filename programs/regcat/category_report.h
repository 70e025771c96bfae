#pragma once
// The lines of the "TRANSACTION SUMMARY REPORT": its title page, the body (for every category
// with splits a heading, one detail line per split and the category total; for every group of
// ten categories with splits the group total) and the pages of 66 lines the body is set on
// (a five-line header, 48 body lines, a footer with the page number).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/printing/printed_pages.h"
#include "formats/code_lists.h"
#include "programs/regcat/category_collection.h"

namespace homefin::regcat {

// The 66 lines of the title page.
std::vector<std::string> titlePageLines();

// One detail line: account ID, reference, date, payee and the amount of split 0-5.
std::string detailLine(std::string_view record, int split);

// The body lines in order, each handed to `emit`; a false from `emit` stops at once (and the
// function returns false).
bool reportBody(const CategoryCollection& collection, const CategoryNames& names,
                const std::function<bool(const std::string&)>& emit);

// The pages the body is set on: the report's five-line header before the first line of a page,
// 48 body lines, the footer with the page number. Pages are numbered from 1.
PrintedPages reportPages();

// The whole report as it goes to the printer (title page, pages, the last page filled out):
// for tests and for looking at it.
std::vector<std::string> reportLines(const CategoryCollection& collection,
                                     const CategoryNames& names);

}  // namespace homefin::regcat
