/*
 * Leads the user from the first question to a finished scan. searchDialogue asks for all
 * transactions or a search; a search goes through editAndSearch, which alternates between the two
 * forms until F1, asks about clearance and scans with the prepared limits. The limits live in the
 * session, so they survive a search without matches and a return to the first question, unless the
 * flag criteriaInitialised has been cleared. An empty result means the user is leaving.
 */
#include "programs/regfind/search_dialogue.h"

#include "common/disk/disk_retry.h"
#include "common/register/record_display.h"
#include "common/register/register_files.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "platform/keys.h"
#include "programs/regfind/search_form.h"
#include "programs/regfind/search_scan.h"

namespace homefin::regfind {
namespace {

const std::string kSearchHelp =
    "<Esc> ESCAPE  " + help::kUpDownHint + " MOVE TO PREV/NEXT FIELD  <F1> BEGIN SEARCH";
const std::string kNoTransactionsFound = "NO TRANSACTIONS FOUND";

// A question on the message line answered by one of `answers` or Esc (the key, upper case).
std::string ask(ProgramContext& context, const std::string& question, const std::string& answers) {
    showMessage(context, question);
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string answer = getKey(context);
        // A leaving key is returned although it is not among the answers, so callers have to test
        // for it before comparing letters. Other keys are ignored and the question stays up.
        if (leavesBack(answer)) return answer;
        if (answer.size() == 1 && answers.find(answer[0]) != std::string::npos) return answer;
    }
}

void drawSearchForms(ProgramContext& context) {
    clearWorkArea(context);
    printAt(context, "**LOWER LIMIT**", kLowerFormRow - 1, 56, kNormal);
    drawTransactionForm(context, FormVariant::Short, kLowerFormRow);
    printAt(context, "**UPPER LIMIT**", kUpperFormRow - 1, 56, kNormal);
    drawTransactionForm(context, FormVariant::Short, kUpperFormRow);
}

// The clearance questions; nothing when the user left with Esc.
std::optional<ClearanceFilter> askClearance(ProgramContext& context) {
    const std::string byClearance = ask(context, "SEARCH BY CLEARANCE STATUS?(Y/N)", "YN");
    if (leavesBack(byClearance)) return std::nullopt;
    // "N" settles the filter without the second question.
    if (byClearance == "N") return ClearanceFilter::Off;
    const std::string which = ask(context, "CLEARED OR OUTSTANDING?(C/O)", "CO");
    if (leavesBack(which)) return std::nullopt;
    // ask lets nothing but C, O or a leaving key through, so what is not C here must be O.
    return which == "C" ? ClearanceFilter::ClearedOnly : ClearanceFilter::OutstandingOnly;
}

int scan(Session& session, const PreparedSearch& search) {
    standBy(session.context);
    return scanRegister(session.context, search, kTransactionChannel, kSearchChannel);
}

// How the forms were left: with matches found, back to the first question, or out of the dialogue
// altogether.
enum class FormsEnd { Search, Restart, Leave };

// Steps 5 to 10 of the dialogue: the two forms until F1, the clearance questions and the scan,
// again after a search without matches.
FormsEnd editAndSearch(Session& session, int& matches) {
    ProgramContext& context = session.context;
    for (;;) {
        showHelpLine(context, kSearchHelp);
        // Blanks the limits only when the flag asks for it. After Esc in the upper form the flag
        // is still set, so choosing S again shows the limits as they were left.
        if (!session.criteriaInitialised) {
            session.criteria = blankCriteria(session.form);
            session.criteriaInitialised = true;
        }
        showLimits(session, session.criteria.lower, kLowerFormRow);
        showLimits(session, session.criteria.upper, kUpperFormRow);

        // Each round begins in the lower form, also after a search that found nothing.
        bool lower = true;
        for (;;) {
            SearchLimits& limits = lower ? session.criteria.lower : session.criteria.upper;
            const SearchFormEnd end =
                runSearchForm(session, limits, lower ? kLowerFormRow : kUpperFormRow);
            if (end == SearchFormEnd::Begin) break;
            if (end == SearchFormEnd::Escape) {
                // Esc in the lower form starts the next search from blank criteria.
                if (lower) session.criteriaInitialised = false;
                return FormsEnd::Restart;
            }
            // Above and Below both lead to the other form, as there are just two. runSearchForm
            // starts at its first field each time, so Up from the top of the lower form lands on
            // the first field of the upper one.
            lower = !lower;
        }

        const std::optional<ClearanceFilter> clearance = askClearance(context);
        if (!clearance) return FormsEnd::Leave;
        // `matches` is meaningful to the caller only when the result is Search.
        matches = scan(session, prepareSearch(session.criteria, *clearance, session.recordCount));
        if (matches > 0) return FormsEnd::Search;

        // The criteria stay for another try; the last search stays as it was.
        if (!noTransactionsFound(context)) return FormsEnd::Leave;
    }
}

}  // namespace

bool noTransactionsFound(ProgramContext& context) {
    showMessage(context, kNoTransactionsFound);
    showHelpLine(context, help::kContinue);
    for (;;) {
        const std::string keyText = getKey(context);
        if (keyText == key::Enter) return true;
        // Esc alone does not end the wait. Without this check a program asked to end would go on
        // waiting for Enter.
        if (context.state.terminating) return false;
    }
}

std::optional<int> searchDialogue(Session& session) {
    ProgramContext& context = session.context;
    session.criteria = blankCriteria(session.form);
    session.criteriaInitialised = false;
    standBy(context);
    RecordCounters counters;
    while (!readCounters(context, kSearchChannel, counters)) diskRetryWait(context);

    // Each round redraws both forms, since Restart comes back here.
    for (;;) {
        drawSearchForms(context);
        const std::string answer = ask(context, "ALL TRANSACTIONS OR SEARCH?(A/S)", "AS");
        if (leavesBack(answer)) return std::nullopt;
        // Loaded before the forms open, because the F5 list of the account field is built from
        // this table.
        session.accounts = loadAccountTable(context, kWorkChannel);
        // The count is returned as it is, even 0; the message for no matches belongs to the search
        // by limits.
        if (answer == "A") return scan(session, allTransactions(session.recordCount));

        int matches = 0;
        switch (editAndSearch(session, matches)) {
            case FormsEnd::Search:
                return matches;
            case FormsEnd::Leave:
                return std::nullopt;
            // Leaves the switch only, so the loop asks the first question again.
            case FormsEnd::Restart:
                break;
        }
    }
}

}  // namespace homefin::regfind
