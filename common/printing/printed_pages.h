#pragma once
// Report lines set on printed pages of 66 lines: a header before the first body line of a page,
// a fixed number of body lines, and a footer with the page number centred ("-1-") after them.
// The header may change between parts of a report; pages are numbered on from 1 throughout.

#include <string>
#include <vector>

namespace homefin {

constexpr int kPrintedPageLines = 66;
constexpr int kPrintedBodyLines = 48;

class PrintedPages {
  public:
    // `header` goes before the first body line of every page; the footer takes the lines the
    // header and the body leave of the 66.
    explicit PrintedPages(std::vector<std::string> header, int bodyLines = kPrintedBodyLines);

    // The lines before a body line: the header when it begins a page.
    std::vector<std::string> before();
    // The lines after it: the footer when it fills the page.
    std::vector<std::string> after();
    // True while a page is begun and its footer not yet printed.
    bool pageOpen() const { return lineCounter_ != 0; }
    // The body lines the page begun still takes (a whole page when none is begun): a block of
    // lines kept together starts a new page when it does not fit.
    int bodyLinesLeft() const {
        return pageOpen() ? bodyLines_ + static_cast<int>(header_.size()) - lineCounter_
                          : bodyLines_;
    }
    // The pages from the next one on carry this header.
    void setHeader(std::vector<std::string> header) { header_ = std::move(header); }

    // Every line a body line brings to the page, in order (before, the line, after).
    std::vector<std::string> set(const std::string& line);
    // The blank body lines and the footer that fill out the page begun (none when no page is).
    std::vector<std::string> finishPage();

  private:
    std::vector<std::string> header_;
    int bodyLines_;
    int lineCounter_ = 0;  // lines of the page begun; 0: a new page is due
    int pageNumber_ = 0;   // pages finished
};

}  // namespace homefin
