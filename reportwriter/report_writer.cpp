/*
 * Runs the report dialogue as a small state machine: each step function asks its question, does
 * the work that belongs to the answer and returns the step to go to next, until one returns Leave.
 * The chosen source travels in the Dialogue, while the format sits in the caller's WriterState,
 * where a later round can offer it again. Loading the worksheet template is a separate entry point
 * that only fills that state.
 */
#include "reportwriter/report_writer.h"

#include "common/disk/disk_access.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "formats/data_files.h"
#include "platform/keys.h"
#include "reportwriter/column_selection.h"
#include "reportwriter/disk_dialogue.h"
#include "reportwriter/file_output.h"
#include "reportwriter/format_file.h"
#include "reportwriter/printer_output.h"
#include "reportwriter/report_questions.h"
#include "reportwriter/report_run.h"
#include "reportwriter/screen_output.h"

namespace homefin::report {
namespace {

// A full round goes Source, Previous, LoadOrCreate, Target, Save, Another, and from there back to
// Source. Previous is passed over when no format is present, and a Y there skips LoadOrCreate.
// Target is reached only with a format in the state.
enum class Step { Source, Previous, LoadOrCreate, Target, Save, Another, Leave };

struct Dialogue {
    ProgramContext& context;
    ReportHost& host;
    WriterState& state;
    RecordSource source = RecordSource::All;
};

Step askSource(Dialogue& dialogue) {
    const HostSettings& host = dialogue.host.settings();
    for (;;) {
        const std::string answer =
            askLetter(dialogue.context, host.recordSourcePrompt, "AL", help::kMenu);
        if (answer.empty()) return Step::Leave;
        if (answer == "A") {
            dialogue.source = RecordSource::All;
            return Step::Previous;
        }
        // The counts are read afresh for each L answer. With no search results the message waits
        // for Enter, and the source question then comes up again with dialogue.source unchanged.
        if (dialogue.host.readCounts(dialogue.context).lastSearch > 0) {
            dialogue.source = RecordSource::LastSearch;
            return Step::Previous;
        }
        clearHelpLine(dialogue.context);
        showMessage(dialogue.context, host.noRecordsMessage);
        for (std::string keyText; keyText != key::Enter;) {
            keyText = getAnswerKey(dialogue.context);
            // Without this test a closed window would keep the loop waiting for an Enter that
            // cannot come.
            if (keyText == key::Terminate) return Step::Leave;
        }
    }
}

Step askPrevious(Dialogue& dialogue) {
    if (!dialogue.state.formatPresent) return Step::LoadOrCreate;
    const std::string answer =
        askLetter(dialogue.context, "WANT TO USE PREVIOUS REPORT?(Y/N)", "YN", help::kEscape);
    if (answer.empty()) return Step::Source;
    return answer == "Y" ? Step::Target : Step::LoadOrCreate;
}

Step loadOrCreate(Dialogue& dialogue) {
    const HostSettings& host = dialogue.host.settings();
    for (;;) {
        const std::string answer =
            askLetter(dialogue.context, "LOAD OLD REPORT OR CREATE NEW?(O/N)", "ON", help::kEscape);
        if (answer.empty()) return Step::Source;
        if (answer == "O") {
            // When no format was loaded the question is asked again, and formatPresent keeps the
            // value it had.
            if (!loadFormat(dialogue.context, host, dialogue.state.format)) continue;
            dialogue.state.formatPresent = true;
            return Step::Target;
        }
        switch (createFormat(dialogue.context, host.catalogue, dialogue.state.format)) {
            case CreateResult::Created:
                dialogue.state.formatPresent = true;
                return Step::Target;
            case CreateResult::BackToSource:
                return Step::Source;
            case CreateResult::BackToChoice:
                // Leaves only the switch, so the loop asks again whether to load or create.
                break;
        }
    }
}

// Each target builds its own ReportRun after its questions are answered, so the host's records are
// not open while the user is still choosing. Esc at the question goes back to the source; a
// printer or disk dialogue given up comes back to this question.
Step produce(Dialogue& dialogue) {
    ProgramContext& context = dialogue.context;
    for (;;) {
        const std::string answer =
            askLetter(context, "PRINT TO SCREEN, PRINTER, OR DISK?(S/P/D)", "SPD", help::kEscape);
        if (answer.empty()) return Step::Source;
        if (answer == "S") {
            ReportRun run(context, dialogue.host, dialogue.state.format, dialogue.source);
            showOnScreen(run);
            return Step::Save;
        }
        if (answer == "P") {
            if (printReport(context, dialogue.host, dialogue.state, dialogue.state.format,
                            dialogue.source))
                return Step::Save;
            continue;
        }
        std::optional<DiskTarget> target =
            askDiskTarget(context, dialogue.host.settings(), dialogue.state);
        if (!target) continue;
        {
            // The block ends the run, and with it the host's record reading, before endDiskTarget
            // takes over.
            ReportRun run(context, dialogue.host, dialogue.state.format, dialogue.source);
            showMessage(context, "PRINTING....");
            writeReportFile(run, *target, dialogue.state);
        }
        endDiskTarget(context, *target);
        return Step::Save;
    }
}

Step askSave(Dialogue& dialogue) {
    for (;;) {
        const std::string answer =
            askLetter(dialogue.context, "WANT TO SAVE REPORT FORMAT?(Y/N)", "YN", help::kEscape);
        // Esc leaves the writer here, whereas at the earlier questions after the source it leads
        // back to the source question.
        if (answer.empty()) return Step::Leave;
        if (answer == "N") return Step::Another;
        // A format that was not saved brings the question back, so the user can try again or
        // answer N.
        if (saveFormat(dialogue.context, dialogue.host.settings(), dialogue.state.format))
            return Step::Another;
    }
}

Step askAnother(Dialogue& dialogue) {
    const std::string answer =
        askLetter(dialogue.context, "WANT TO PRINT ANOTHER REPORT?(Y/N)", "YN", help::kEscape);
    if (answer != "Y") return Step::Leave;
    // Drawn again because the next round starts from the same screen as the first one.
    drawCatalogueScreen(dialogue.context, dialogue.host.settings().catalogue);
    return Step::Source;
}

}  // namespace

void loadWorksheetTemplate(ProgramContext& context, WriterState& state) {
    // Cleared first, so every early return or failed read below leaves the state without a
    // template and not with one from an earlier call.
    state.worksheetTemplate.reset();
    Drives& drives = context.drives;
    const char drive = context.block.programDriveLetter();
    // A random open would create a missing file.
    if (drives.exists(drive, kWorksheetTemplateFile) != 0 ||
        drives.open(kWriterChannel, drive, kWorksheetTemplateFile, OpenMode::Random,
                    static_cast<int>(kTemplateLength)) != 0)
        return;
    std::int64_t records = 0;
    std::string bytes;
    // The file counts as a template only when it holds exactly one record of kTemplateLength
    // bytes; a file of two records is ignored. The order matters, as the record is read only after
    // the count has been accepted.
    if (drives.recordCount(kWriterChannel, records) == 0 && records == 1 &&
        drives.readRecord(kWriterChannel, 1, bytes) == 0)
        state.worksheetTemplate = readWorksheetTemplate(bytes);
    // Reached whether or not the record could be read: the writer uses this same channel for its
    // report files, .RPT files and the printer.
    drives.close(kWriterChannel);
}

void runReportWriter(ProgramContext& context, ReportHost& host, WriterState& state) {
    drawCatalogueScreen(context, host.settings().catalogue);
    // A format from an earlier call is not offered as the previous report. The printer code texts
    // and the worksheet template in the state are left as they are.
    state.formatPresent = false;
    Dialogue dialogue{context, host, state};
    Step step = Step::Source;
    while (step != Step::Leave) {
        switch (step) {
            case Step::Source:
                step = askSource(dialogue);
                break;
            case Step::Previous:
                step = askPrevious(dialogue);
                break;
            case Step::LoadOrCreate:
                step = loadOrCreate(dialogue);
                break;
            case Step::Target:
                step = produce(dialogue);
                break;
            case Step::Save:
                step = askSave(dialogue);
                break;
            case Step::Another:
                step = askAnother(dialogue);
                break;
            // Not reached, since the loop ends on Leave; it keeps the switch complete over all
            // steps.
            case Step::Leave:
                break;
        }
    }
}

}  // namespace homefin::report
