/*
 * Lets the user pick records, either all of them or those between two limits, and browses the
 * result. Both ways store the chosen numbers as the last search before the list opens, so
 * lastSearch can later bring them back from the disk without a new scan. The functions pass plain
 * vectors of record numbers, where an empty one means that there is nothing to browse. The session
 * carries the record count, the last search count and the list entries from one step to the next.
 */
#include "programs/holdrec/record_search.h"

#include "common/disk/disk_retry.h"
#include "common/register/asset_files.h"
#include "common/register/record_source.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "platform/keys.h"
#include "programs/holdrec/asset_form.h"
#include "programs/holdrec/asset_search.h"

namespace homefin::holdrec {
namespace {

const std::string kScopeQuestion = "ALL RECORDS OR SEARCH?(A/S)";
const std::string kAnotherQuestion = "DO ANOTHER SEARCH?(Y/N)";

// The limits live in searchRecords, outside the forms, so what was typed survives a search without
// a match and an Esc back to the question.
struct Limits {
    AssetValues lower = blankValues();
    AssetValues upper = blankValues();
};

void drawSearchScreen(Session& session, const Limits& limits) {
    ProgramContext& context = session.context;
    clearWorkArea(context);
    printAt(context, "**LOWER LIMIT**", 5, 56, kNormal);
    drawAssetForm(context, session.tables, kLowerFormRow);
    showAssetValues(context, session.tables, kLowerFormRow, limits.lower);
    printAt(context, "**UPPER LIMIT**", 15, 56, kNormal);
    drawAssetForm(context, session.tables, kUpperFormRow);
    showAssetValues(context, session.tables, kUpperFormRow, limits.upper);
}

// A question answered by one of two letters; nothing after Esc.
std::string ask(ProgramContext& context, const std::string& question, const std::string& yes,
                const std::string& no) {
    showMessage(context, question);
    showHelpLine(context, help::kMenu);
    for (;;) {
        // Other keys are ignored, and the question stays until one of the two letters or a leaving
        // key comes.
        const std::string answer = getKey(context);
        if (answer == yes || answer == no) return answer;
        if (leavesBack(answer)) return "";
    }
}

void tellAndWaitForEnter(ProgramContext& context, const std::string& message) {
    showMessage(context, message);
    showHelpLine(context, help::kContinue);
    for (std::string answer; answer != key::Enter && !leavesBack(answer);) answer = getKey(context);
}

// The matches of the limits, written as the last search; empty when nothing matched (the last
// search is then kept).
std::vector<int> scan(Session& session, const Limits& limits) {
    standBy(session.context);
    std::vector<int> found =
        findRecords(session.context, kCounterChannel,
                    assetCriteria(limits.lower, limits.upper, session.recordCount));
    if (!found.empty())
        session.lastSearchCount = storeLastSearch(session.context, kCounterChannel, found);
    return found;
}

// Numbers come from the count alone and the file is not read, so deleted records are included.
// With three records the result is 1, 2, 3, and it replaces the former last search.
std::vector<int> allRecords(Session& session) {
    std::vector<int> all;
    for (int number = 1; number <= session.recordCount; ++number) all.push_back(number);
    session.lastSearchCount = storeLastSearch(session.context, kCounterChannel, all);
    return all;
}

// The two limit forms until F1 finds something; empty after Esc.
std::vector<int> searchByLimits(Session& session, Limits& limits) {
    ProgramContext& context = session.context;
    bool upper = false;
    for (;;) {
        showHelpLine(context, "<Esc> ESCAPE  " + help::kUpDownHint +
                                  " MOVE TO PREV/NEXT FIELD  <F1> BEGIN SEARCH");
        const FormEnd end =
            editAssetForm(context, session.tables, upper ? kUpperFormRow : kLowerFormRow,
                          FormUse::Search, upper ? limits.upper : limits.lower);
        if (end == FormEnd::Abandoned) return {};
        // Neither Esc nor F1: the cursor ran out of the form at its top or bottom. With just two
        // forms, changing to the other one serves both directions.
        if (end != FormEnd::Accepted) {
            upper = !upper;
            continue;
        }
        std::vector<int> found = scan(session, limits);
        if (!found.empty()) return found;
        tellAndWaitForEnter(context, kNoRecordsMessage);
        // The forms are drawn again with the same limits, so the user can correct them, starting
        // in the lower one.
        drawSearchScreen(session, limits);
        upper = false;
    }
}

// The result browsed, then "DO ANOTHER SEARCH?": true for Y.
bool browseResult(Session& session, std::vector<int> found) {
    session.entries = std::move(found);
    browseRecords(session, ListMode::Searching);
    // When the program is ending no further question may be asked, so this counts as a no. Esc at
    // the question gives an empty answer and also ends the search.
    if (session.context.state.terminating) return false;
    return ask(session.context, kAnotherQuestion, "Y", "N") == "Y";
}

}  // namespace

void searchRecords(Session& session) {
    ProgramContext& context = session.context;
    Limits limits;
    for (;;) {
        drawSearchScreen(session, limits);
        const std::string scope = ask(context, kScopeQuestion, "A", "S");
        if (scope.empty()) return;
        std::vector<int> found =
            scope == "A" ? allRecords(session) : searchByLimits(session, limits);
        if (found.empty()) continue;  // Esc in the limits: the question again
        if (!browseResult(session, std::move(found))) return;
        // Only a browsed result followed by Y clears the limits for the next search.
        limits = Limits{};
    }
}

void lastSearch(Session& session) {
    ProgramContext& context = session.context;
    standBy(context);
    std::vector<int> entries;
    // A failed read asks for the disk and tries again. The record count is passed along so that
    // entries outside the register are dropped.
    while (!readLastSearch(context, kCounterChannel, session.lastSearchCount, session.recordCount,
                           entries, kAssetLastSearch))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    if (entries.empty()) {
        tellAndWaitForEnter(context, kNoRecordsMessage);
        return;
    }
    // Y leads into the full search with blank limits, not back to this list.
    if (browseResult(session, std::move(entries))) searchRecords(session);
}

}  // namespace homefin::holdrec
