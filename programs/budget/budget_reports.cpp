#include <optional>
#include <string>
#include <vector>

#include "common/printing/printed_pages.h"
#include "common/printing/printer_output.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/tones.h"
#include "common/widgets/field_editor.h"
#include "common/widgets/text_pages.h"
#include "programs/budget/budget_lines.h"
#include "programs/budget/budget_session.h"

namespace homefin::budget {
namespace {

const std::string kMonthQuestion = "REPORT FOR WHICH MONTH (1-12)?";

// The month of the report, the current month offered in the current year (December for a
// year that is over, January for one to come); nothing after Esc.
std::optional<int> askMonth(ProgramContext& context, int year) {
    const int thisYear = currentYear(context);
    const int offered = year == thisYear ? currentMonth(context) : year < thisYear ? 12 : 1;
    std::string text = std::to_string(offered);
    for (;;) {
        showHelpLine(context, help::kMenu);
        const LineAnswer answer = askLine(context, kMonthQuestion, 2, text, FieldType::Digits);
        if (leavesBack(answer.key)) return std::nullopt;
        text = answer.text;
        const std::size_t digit = text.find_first_not_of(' ');
        const int month = digit == std::string::npos ? 0 : std::atoi(text.c_str() + digit);
        if (month >= 1 && month <= 12) return month - 1;
        errorTone(context);
    }
}

// On the printer in pages of 66 lines, the lines kept together not split over two pages. Esc,
// or a line that does not go out (its error box has been shown), ends it at once.
void printReport(ProgramContext& context, std::vector<std::string> header,
                 const std::vector<std::string>& body, int keptTogether) {
    PrinterOutput printer(context);
    if (!openWhenReady(context, printer, help::kMenu, OtherKeys::WaitAgain)) return;
    showHelpLine(context, help::kEscape);
    header.push_back("");
    PrintedPages pages(std::move(header));
    bool going = true;
    for (std::size_t line = 0; line < body.size() && going; ++line) {
        if (line + static_cast<std::size_t>(keptTogether) == body.size() &&
            pages.bodyLinesLeft() < keptTogether)
            going = sendLines(context, printer, pages.finishPage());
        if (going) going = sendLines(context, printer, pages.set(body[line]));
    }
    if (going) sendLines(context, printer, pages.finishPage());
    printer.close();
}

}  // namespace

void budgetReport(ProgramContext& context, const BudgetSession& session, ReportKind kind) {
    const BudgetYear& budget = session.stored;
    std::vector<std::string> header;
    std::vector<std::string> body;
    int keptTogether = 0;
    if (kind == ReportKind::ByMonth) {
        header = yearHeader(budget.year);
        body = yearBody(budget);
        keptTogether = 2;
    } else {
        const std::optional<int> month = askMonth(context, budget.year);
        if (!month) return;
        const MonthRange months{kind == ReportKind::OneMonth ? *month : 0, *month};
        header = comparisonHeader(budget.year, months);
        body = comparisonBody(budget, session.names, months);
        keptTogether = kTotalsLines;
    }
    showOrPrint(
        context, [&] { showTextPages(context, headedPages(header, body, keptTogether)); },
        [&] { printReport(context, header, body, keptTogether); });
}

}  // namespace homefin::budget
