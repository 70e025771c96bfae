/*
 * Asks for a period and a source of records, adds up the splits once and shows or prints the
 * result. Each question hands back an empty optional on Esc, and incomeStatement then returns to
 * the menu before the statement is collected. The screen and the printer both work from the same
 * finished IncomeStatement and category names, so their figures agree. The screen gets whole pages
 * built beforehand, while the printer is sent its lines through PrintedPages and stops at the
 * first send that fails.
 */
#include "programs/incst/incst.h"

#include <optional>
#include <string>
#include <vector>

#include "common/printing/printed_pages.h"
#include "common/printing/printer_output.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/account_table.h"
#include "common/register/register_files.h"
#include "common/register/source_question.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/screen/tones.h"
#include "common/statements/statement_pass.h"
#include "common/widgets/field_editor.h"
#include "common/widgets/menu_bar.h"
#include "common/widgets/text_pages.h"
#include "platform/keys.h"
#include "programs/incst/statement_lines.h"

namespace homefin {
namespace {

using namespace incst;
using namespace statements;

constexpr int kRegisterChannel = 1;
constexpr int kFileChannel = 2;

const std::string kFromQuestion = "STATEMENT FROM (MM/DD/YY)?";
const std::string kToQuestion = "STATEMENT TO (MM/DD/YY)?";
const std::string kNoRecordsMessage = "NO RECORDS FOUND - PRESS ANY KEY TO CONTINUE";
const std::string kOrderMessage =
    "THE SECOND DATE LIES BEFORE THE FIRST - PRESS ANY KEY TO CONTINUE";

// One date of the period, asked until it is a calendar date. Nothing after Esc; `back` is set
// when the user moved up to the question before.
std::optional<std::string> askDate(ProgramContext& context, const std::string& question,
                                   std::string text, bool& back) {
    back = false;
    for (;;) {
        showHelpLine(context, help::kMenu);
        const LineAnswer answer = askLine(context, question, 8, text, FieldType::Date);
        if (leavesBack(answer.key)) return std::nullopt;
        text = answer.text;
        // Up is tested before the date check, so a half-typed date does not hold the user on this
        // question. The text goes back as typed and the caller can offer it again.
        if (answer.key == key::Up) {
            back = true;
            return text;
        }
        if (isCalendarDate(text)) return text;
        errorTone(context);
    }
}

// The period, the year of today's date offered; nothing after Esc.
std::optional<StatementPeriod> askPeriod(ProgramContext& context) {
    // Takes the two characters at offset 6, so a date ending in 26 offers 01/01/26 to 12/31/26. A
    // display date shorter than six characters would make substr throw.
    const std::string year = context.state.displayDate.substr(6, 2);
    std::string from = "01/01/" + year;
    std::string to = "12/31/" + year;
    for (;;) {
        bool back = false;
        const std::optional<std::string> first = askDate(context, kFromQuestion, from, back);
        if (!first) return std::nullopt;
        from = *first;
        for (;;) {
            const std::optional<std::string> second = askDate(context, kToQuestion, to, back);
            if (!second) return std::nullopt;
            to = *second;
            // Leaves only the inner loop, so the first date is asked again with its last text. The
            // second date's text lives outside both loops and is offered again afterwards.
            if (back) break;
            // With 06/01/26 and then 05/01/26 no period comes back, so the message is shown and
            // the second question alone is repeated.
            if (std::optional<StatementPeriod> period = statementPeriod(from, to)) return period;
            errorTone(context);
            showMessage(context, kOrderMessage);
            if (leavesBack(getAnswerKey(context))) return std::nullopt;
        }
    }
}

std::vector<TextPage> screenPages(const IncomeStatement& statement, const CategoryNames& names,
                                  RecordScope scope) {
    std::vector<TextPage> pages =
        headedPages(statementHeader(statement.period, scope), statementBody(statement, names),
                    kTotalsLines);
    // The chart is put together as one page without headedPages. It has at most 3 header lines, 2
    // column lines, 12 months and 2 lines of note, 19 in all.
    TextPage chart = chartHeader(statement.period, scope);
    for (std::string& line : chartBody(statement)) chart.push_back(std::move(line));
    pages.push_back(std::move(chart));
    return pages;
}

// The statement and the chart on the printer, each on pages of its own. Esc, or a line that
// does not go out (its error box has been shown), ends it at once.
void printStatement(ProgramContext& context, const IncomeStatement& statement,
                    const CategoryNames& names, RecordScope scope) {
    PrinterOutput printer(context);
    if (!openWhenReady(context, printer, help::kMenu, OtherKeys::WaitAgain)) return;
    showHelpLine(context, help::kEscape);
    auto send = [&](const std::vector<std::string>& lines) {
        return sendLines(context, printer, lines);
    };
    // Five lines of header, as the other printed reports have.
    auto printedHeader = [](std::vector<std::string> header) {
        header.push_back(std::string(76, '-'));
        header.push_back("");
        return header;
    };
    PrintedPages pages(printedHeader(statementHeader(statement.period, scope)));
    bool going = true;
    const std::vector<std::string> body = statementBody(statement, names);
    for (std::size_t line = 0; line < body.size() && going; ++line) {
        if (line + kTotalsLines == body.size() && pages.bodyLinesLeft() < kTotalsLines)
            going = send(pages.finishPage());
        // Tested again because finishing the page just above may have failed.
        if (going) going = send(pages.set(body[line]));
    }
    // The last statement page must be finished before the header changes, or the chart would not
    // start on a page of its own. The same PrintedPages carries on, so the page numbers run
    // through both parts.
    if (going) going = send(pages.finishPage());
    pages.setHeader(printedHeader(chartHeader(statement.period, scope)));
    if (going) sendOnPages(context, printer, pages, chartBody(statement));
    // Reached after an early stop too, so the printer is closed whichever way the sending ended.
    printer.close();
}

NextProgram incomeStatement(ProgramContext& context) {
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    drawTitleFrame(context, " Income Statement ");
    standBy(context);
    RecordCounters counters;
    // The counters come first: the record count and the size of the last search, both needed for
    // the source question, are taken from them.
    if (!openTransactionDisk(context, kFileChannel, counters)) return returnToMenu(context);
    const int recordCount = registerRecordCount(context, kRegisterChannel, counters);

    const std::optional<StatementPeriod> period = askPeriod(context);
    if (!period) return returnToMenu(context);
    const std::optional<RecordSource> source =
        askRecordSource(context, kFileChannel, recordCount, counters.lastSearch);
    if (!source) return returnToMenu(context);
    if (source->empty()) return sayAndReturnToMenu(context, kNoRecordsMessage);

    standBy(context);
    const AccountTable accounts = loadAccountTable(context, kFileChannel);
    const CategoryNames names = loadCategoryNames(context, kFileChannel);
    const IncomeStatement statement =
        collectStatement(context, kRegisterChannel, *source, accounts, *period);
    // A source that holds records can still have none inside the period, such as 1924 or 2024
    // typed for a register of 2026, so emptiness is tested again after the pass.
    if (statement.empty()) return sayAndReturnToMenu(context, kNoRecordsMessage);

    // Only the chosen output is built. Both lambdas refer to locals of this method, so they must
    // run before it returns.
    showOrPrint(
        context, [&] { showTextPages(context, screenPages(statement, names, source->scope)); },
        [&] { printStatement(context, statement, names, source->scope); });
    return returnToMenu(context);
}

}  // namespace

NextProgram runIncst(ProgramContext& context) {
    return startProgram(context, incomeStatement);
}

}  // namespace homefin
