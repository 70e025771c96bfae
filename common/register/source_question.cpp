/*
 * Repeats the question until the answer gives a record source or the user leaves; "A" returns its
 * source even when it holds no record, "L" only one that is not empty.
 */
#include "common/register/source_question.h"

#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "platform/keys.h"

namespace homefin {

std::optional<RecordSource> askRecordSource(ProgramContext& context, int channel, int recordCount,
                                            int storedCount) {
    for (;;) {
        showMessage(context, kAllOrLastSearchQuestion);
        showHelpLine(context, help::kMenu);
        const std::string answer = getKey(context);
        if (leavesBack(answer)) return std::nullopt;
        if (answer == "A")
            return loadRecordSource(context, channel, RecordScope::All, recordCount, storedCount);
        if (answer != "L") continue;
        RecordSource source =
            loadRecordSource(context, channel, RecordScope::LastSearch, recordCount, storedCount);
        if (!source.empty()) return source;
        showMessage(context, kNoTransactionsFound);
        showHelpLine(context, help::kContinue);
        // Keys other than Enter are passed over, but after each the terminating flag is looked at,
        // so that the wait also ends when the program is closing.
        while (getKey(context) != key::Enter)
            if (context.state.terminating) return std::nullopt;
    }
}

}  // namespace homefin
