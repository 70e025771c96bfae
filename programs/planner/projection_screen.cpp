// The net worth projection: the starting figures read from the data disk and shown in the
// form, where they may be changed, the rates and the years; then a line a year and the chart,
// to the screen or the printer.

#include <cstdlib>

#include "common/printing/printed_pages.h"
#include "common/printing/printer_output.h"
#include "common/screen/messages.h"
#include "common/widgets/text_pages.h"
#include "formats/dates.h"
#include "programs/planner/input_form.h"
#include "programs/planner/planner_screens.h"
#include "programs/planner/projection_lines.h"
#include "programs/planner/projection_start.h"
#include "programs/planner/report_pages.h"

namespace homefin::planner {
namespace {

// Sends the table first and then the chart through the same PrintedPages, so both go to one opened
// printer. When the printer does not become ready, nothing is sent.
void printProjection(ProgramContext& context, const std::vector<std::string>& header,
                     const std::vector<std::string>& body, const std::vector<std::string>& chart) {
    PrinterOutput printer(context);
    if (!openWhenReady(context, printer, help::kMenu, OtherKeys::WaitAgain)) return;
    showHelpLine(context, help::kEscape);
    // The printed headings get a blank line below them; the copy is taken by value, so the header
    // shared with the screen pages stays as it was.
    auto printed = [](std::vector<std::string> lines) {
        lines.push_back("");
        return lines;
    };
    PrintedPages pages(printed(header));
    // A false result from the table skips the chart, but the printer is still closed below. The
    // heading must be replaced before the chart's lines are sent, or they would come under the
    // table's heads.
    if (sendOnPages(context, printer, pages, body)) {
        pages.setHeader(printed(chartHeader()));
        sendOnPages(context, printer, pages, chart);
    }
    printer.close();
}

}  // namespace

void projectionScreen(Session& session) {
    ProgramContext& context = session.context;
    standBy(context);
    const std::optional<StartingFigures> figures =
        readStartingFigures(context, kRegisterChannel, kFileChannel);
    clearMessage(context);
    if (!figures) return;
    // The first three texts are overwritten on each entry with the figures just read, so changes
    // typed earlier are lost. The rates in texts 3 and 4 are left as the session holds them, and
    // the years become 10 only when blank.
    std::vector<std::string>& texts = session.inputs.of(Calculator::Projection);
    texts[0] = moneyText(figures->assets);
    texts[1] = moneyText(figures->liabilities);
    texts[2] = moneyText(figures->monthlyNetIncome);
    if (texts[5].empty()) texts[5] = "10";
    // The values arrive in the order of the form's texts: assets, liabilities, monthly net income,
    // the two rates, years.
    runCalculator(session, Calculator::Projection, [&](const std::vector<std::int64_t>& v, int) {
        const ProjectionStart start{v[0], v[1], v[2], static_cast<int>(v[3]),
                                    static_cast<int>(v[4])};
        const std::vector<ProjectedYear> years = projectNetWorth(start, static_cast<int>(v[5]));
        // Projected year 1 is labelled with the calendar year after the displayed date's, since
        // the TODAY line stands for the current one.
        const int firstYear =
            calendarYear(std::atoi(context.state.displayDate.substr(6, 2).c_str())) + 1;
        const std::vector<std::string> header = projectionHeader(start);
        std::vector<std::string> body = projectionBody(start, years, firstYear);
        // A shorter result than the years asked for means the limit was reached, so the table says
        // why it ends early.
        if (static_cast<int>(years.size()) < v[5])
            body.push_back("THE PROJECTION STOPS WHERE A FIGURE WOULD PASS 999,999,999.99");
        const std::vector<std::string> chart = chartBody(start, years, firstYear);
        showOrPrint(
            context,
            [&] {
                // The table and the chart are cut into pages separately, so the chart begins on a
                // new page under its own heads.
                std::vector<TextPage> pages = pagesWithHeader(header, body);
                for (TextPage& page : pagesWithHeader(chartHeader(), chart)) pages.push_back(page);
                showTextPages(context, pages);
            },
            [&] { printProjection(context, header, body, chart); });
        // The report pages may have covered the form, so it is drawn again from the texts before
        // the calculator goes on.
        clearMessage(context);
        drawForm(context, inputRules(Calculator::Projection), texts);
    });
}

}  // namespace homefin::planner
