#pragma once
// A report read on the screen a page at a time: the lines of a page in the work area (rows 4 to
// 23, from column 3), "PAGE n OF m - <PgDn> NEXT PAGE" on the message line, and on the last page
// "PRESS ANY KEY TO CONTINUE". PgDn or any other key turns to the next page, PgUp to the one
// before; Esc (or the terminate key) leaves at once, and any key but PgUp and PgDn leaves the
// last page.

#include <string>
#include <vector>

#include "common/context/program_context.h"

namespace homefin {

constexpr int kTextPageRows = 20;

using TextPage = std::vector<std::string>;

// The lines cut into pages of `rows` lines (one empty page for no lines).
std::vector<TextPage> cutIntoPages(const std::vector<std::string>& lines,
                                   int rows = kTextPageRows);

// The lines under a header on every page, the last `keptTogether` of them (a report's totals)
// on one page.
std::vector<TextPage> headedPages(const std::vector<std::string>& header,
                                  const std::vector<std::string>& body, int keptTogether);

// Shows the pages (each at most kTextPageRows lines) until the user leaves them.
void showTextPages(ProgramContext& context, const std::vector<TextPage>& pages);

}  // namespace homefin
