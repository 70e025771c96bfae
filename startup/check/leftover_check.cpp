// What a kill leaves beside the data files that nothing reads: the temporary file of a
// whole-file write stopped before it took the old file's place, the new asset/liability file of
// a reorganisation, and the reorganisation's journal. Each is named with what becomes of it.

#include <string>

#include "formats/budget_file.h"
#include "formats/data_files.h"
#include "platform/leftover_temporaries.h"
#include "startup/check/checkers.h"

namespace homefin {
namespace {

struct LeftoverKind {
    const char* file;     // the file whose write leaves it
    const char* remover;  // the start that removes it
};

// The writes whose leftovers a later start removes.
constexpr LeftoverKind kRemovedKinds[] = {
    {kJournalFile, "the next start of a transaction program"},
    {kStagedRegisterFile, "the next start of a transaction program"},
    {kPayerFile, "the next cheque writing"},
    {kMemoFile, "the memo pad when it next opens"},
    {kAssetIndexFile, "the next start of an asset/liability program"},
    {kAssetReorganisationJournal, "the next start of an asset/liability program"},
    {kUpdatePassJournalFile, "the next start of the asset/liability update or report"},
    {kUpdateWriteJournalFile, "the next start of the asset/liability update or report"},
};

// "NAME" of ".NAME.XXXXXX", or "" for a name of another shape.
std::string writtenName(const std::string& entry) {
    constexpr std::size_t kUnique = 7;  // ".XXXXXX"
    if (entry.size() < kUnique + 2 || entry.front() != '.') return "";
    const std::string name = entry.substr(1, entry.size() - 1 - kUnique);
    return isLeftoverTemporary(entry, name) ? name : "";
}

}  // namespace

void checkLeftovers(const DriveFiles& drive, CheckReport& report) {
    for (const std::string& entry : drive.names()) {
        const std::string name = writtenName(entry);
        if (name.empty()) continue;
        std::string remover;
        for (const LeftoverKind& kind : kRemovedKinds)
            if (isLeftoverTemporary(entry, kind.file)) remover = kind.remover;
        if (isBudgetFileName(name)) remover = "the next write of that budget";
        report.problem(entry, "the temporary file of a write of " + name +
                                  " that was stopped before it took the file's place; nothing "
                                  "reads it, and " +
                                  (remover.empty() ? std::string("it may be deleted")
                                                   : remover + " removes it") +
                                  ".");
    }
    const bool journal = !drive.file(kAssetReorganisationJournal).missing();
    if (journal)
        report.problem(kAssetReorganisationJournal,
                       "a reorganisation of the asset/liability records was stopped in the "
                       "middle; the next start of an asset/liability program finishes it.");
    if (!drive.file(kAssetTemporaryFile).missing())
        report.problem(kAssetTemporaryFile,
                       journal ? "the reorganised records, which the unfinished reorganisation "
                                 "puts in place at the next start of an asset/liability program."
                               : "the records of a reorganisation that was stopped before it "
                                 "used them: ASSTLIAB.DAT was not changed; the next start of an "
                                 "asset/liability program removes it.");
}

}  // namespace homefin
