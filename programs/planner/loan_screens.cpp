// The three loan calculators: the payment, the schedule (to the screen, the printer or a text
// file on the data drive) and the term a payment takes.

#include <string>
#include <vector>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/printing/printed_pages.h"
#include "common/printing/printer_output.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/tones.h"
#include "common/widgets/text_pages.h"
#include "formats/money_text.h"
#include "platform/error_numbers.h"
#include "programs/planner/input_form.h"
#include "programs/planner/loan_math.h"
#include "programs/planner/planner_screens.h"
#include "programs/planner/report_pages.h"
#include "programs/planner/schedule_lines.h"
#include "reportwriter/report_questions.h"

namespace homefin::planner {
namespace {

std::string money(std::int64_t cents) {
    return formatGroupedMoney(cents, 1);
}

// What the loan form holds, in the order of its fields. The amounts are in cents and the rate in
// thousandths of a percent, so 12% is 12000; the date stays as the text typed.
struct Loan {
    std::int64_t principal = 0;
    int rate = 0;
    int months = 0;
    std::string firstDate;
    std::int64_t extra = 0;
};

// Numbers come from the form's values by position, but the date at position 3 comes from the
// session's texts, because paymentDate takes text. The positions here, the order of the Loan
// members and the order of the loan's input rules must change together.
Loan loanOf(Session& session) {
    const std::vector<std::int64_t> values = formValues(session, Calculator::Loan);
    return {values[0], static_cast<int>(values[1]), static_cast<int>(values[2]),
            session.inputs.of(Calculator::Loan)[3], values[4]};
}

// Expects the schedule made from this same loan: the totals are summed from its lines, not worked
// out by formula. 1,000.00 at 12% over 12 months gives 11 payments of 88.85 and a last one of
// 88.84, so 1,066.19 paid and 66.19 interest.
void showLoanSummary(Session& session, const Loan& loan,
                     const std::vector<SchedulePayment>& schedule) {
    ProgramContext& context = session.context;
    const LoanSummary summary = summarise(schedule);
    int row = resultRow(inputRules(Calculator::Loan));
    clearResults(context, row);
    // Worked out again from the loan because the summary's payment already includes the extra.
    // With 50.00 extra on the loan above, this row shows 88.85 and the next 138.85.
    showResult(context, row++, "MONTHLY PAYMENT", money(loanPayment(loan.principal, loan.rate, loan.months)));
    if (loan.extra > 0) showResult(context, row++, "WITH THE EXTRA PAYMENT", money(summary.payment));
    // Counted from the schedule, as an extra payment can clear the loan before its months are up;
    // the date below follows this count too.
    showResult(context, row++, "NUMBER OF PAYMENTS", std::to_string(summary.payments));
    showResult(context, row++, "LAST PAYMENT", money(summary.lastPayment));
    showResult(context, row++, "TOTAL PAID", money(summary.totalPaid));
    showResult(context, row++, "TOTAL INTEREST", money(summary.totalInterest));
    showResult(context, row++, "DATE OF THE LAST PAYMENT",
               paymentDate(loan.firstDate, summary.payments));
}

// For example "AMORTIZATION SCHEDULE: 1,000.00 AT 12% OVER 12 MONTHS", with ", 50.00 EXTRA" added
// only when there is an extra payment.
std::string loanTitle(const Loan& loan) {
    return "AMORTIZATION SCHEDULE: " + money(loan.principal) + " AT " + rateText(loan.rate) +
           "% OVER " + std::to_string(loan.months) + " MONTHS" +
           (loan.extra > 0 ? ", " + money(loan.extra) + " EXTRA" : "");
}

void printSchedule(ProgramContext& context, const std::vector<std::string>& header,
                   const std::vector<std::string>& body) {
    PrinterOutput printer(context);
    if (!openWhenReady(context, printer, help::kMenu, OtherKeys::WaitAgain)) return;
    showHelpLine(context, help::kEscape);
    // A copy, so that the blank line between header and body goes to the printed pages only.
    std::vector<std::string> printedHeader = header;
    printedHeader.push_back("");
    PrintedPages pages(printedHeader);
    sendOnPages(context, printer, pages, body);
    printer.close();
}

// The schedule as NAME.TXT on the data drive, written whole; an existing file only after a yes.
void writeScheduleFile(ProgramContext& context, const std::vector<std::string>& header,
                       const std::vector<std::string>& body) {
    // Each pass asks for a name again: after a no to overwriting, and after a drive error that the
    // user chose to retry.
    for (;;) {
        showHelpLine(context, help::kEscape);
        const std::optional<std::string> name = report::askFileName(context, "TEXT FILE NAME?");
        if (!name) return;
        const std::string file = *name + ".TXT";
        // 0 means the name is taken and FileNotFound that it is free; any other number is a drive
        // error, which says nothing about the file.
        const int found = context.drives.exists(context.block.dataDriveLetter(), file);
        if (found != 0 && found != error::FileNotFound) {
            trap(context, found);
            context.state.errorFlag = 0;
            if (leavesBack(diskRetryAsk(context))) return;
            continue;
        }
        if (found == 0 && !report::askOverwrite(context)) continue;
        std::string bytes;
        for (const std::vector<std::string>* part : {&header, &body})
            for (const std::string& line : *part) bytes += line + "\r\n";
        standBy(context);
        // A retry writes the same bytes under the same name without asking again; leaving skips
        // the message that the schedule is there.
        while (!disk::replaceFile(context, kFileChannel, DriveIndex::Data, file, bytes))
            if (leavesBack(diskRetryAsk(context))) return;
        showMessage(context, "THE SCHEDULE IS IN " + file + " - PRESS ANY KEY TO CONTINUE");
        getAnswerKey(context);
        return;
    }
}

}  // namespace

void loanPaymentScreen(Session& session) {
    runCalculator(session, Calculator::Loan, [&](const std::vector<std::int64_t>&, int) {
        const Loan loan = loanOf(session);
        showLoanSummary(session, loan, amortise(loan.principal, loan.rate, loan.months, loan.extra));
    });
}

void scheduleScreen(Session& session) {
    ProgramContext& context = session.context;
    // The values passed in are not used, since they do not give the date as text; loanOf reads the
    // whole loan from the session.
    runCalculator(session, Calculator::Loan, [&](const std::vector<std::int64_t>&, int) {
        const Loan loan = loanOf(session);
        const std::vector<SchedulePayment> schedule =
            amortise(loan.principal, loan.rate, loan.months, loan.extra);
        const std::vector<std::string> header = scheduleHeader(loanTitle(loan));
        const std::vector<std::string> body = scheduleBody(schedule, loan.firstDate);
        const std::string where = report::askLetter(
            context, "SCREEN, PRINTER OR FILE?(S/P/F)", "SPF", help::kMenu);
        // An answer that is none of the three letters produces no output and falls through to the
        // redrawing below.
        if (where == "S") showTextPages(context, pagesWithHeader(header, body));
        if (where == "P") printSchedule(context, header, body);
        if (where == "F") writeScheduleFile(context, header, body);
        clearMessage(context);
        // The pages and questions may have covered the work area, so the form is drawn first and
        // then the results under it.
        drawForm(context, inputRules(Calculator::Loan), session.inputs.of(Calculator::Loan));
        showLoanSummary(session, loan, schedule);
    });
}

// The values arrive as principal, rate and payment. A payment equal to the first month's interest
// is refused as well: 1,000.00 at 12% costs 10.00 in the first month, so 10.00 would never reduce
// the balance.
void termScreen(Session& session) {
    ProgramContext& context = session.context;
    runCalculator(session, Calculator::Term, [&](const std::vector<std::int64_t>& v, int row) {
        const Term term = termFromPayment(v[0], static_cast<int>(v[1]), v[2]);
        if (term.problem) {
            errorTone(context);
            // The 999 in the text is kMaxMonths written out; the two must change together.
            showMessage(context, *term.problem == TermProblem::BelowInterest
                                     ? "THE PAYMENT DOES NOT COVER THE FIRST MONTH'S INTEREST"
                                     : "THE PAYMENT WOULD TAKE MORE THAN 999 PAYMENTS");
            return;
        }
        showResult(context, row, "NUMBER OF PAYMENTS", std::to_string(term.payments));
        showResult(context, row + 1, "LAST PAYMENT", money(term.lastPayment));
    });
}

}  // namespace homefin::planner
