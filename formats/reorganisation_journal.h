#pragma once
// ALREORG.JNL on the asset/liability data disk: the journal of a reorganisation of the records,
// written whole in one step once the reorganised file (ASSTLIAB.TMP) is durable, removed when the
// reorganisation is done. One line of 14 characters: "REORG", the new record count in four
// digits, and 1 when record numbers moved (ALCAT.DAT is rebuilt then) or 0. The code that acts
// on it is common/register/asset_reorganisation.h.

#include <string>

namespace homefin {

inline constexpr std::size_t kReorganisationJournalLength = 14;  // "REORG 0012 1\r\n"

struct ReorganisationJournal {
    int count = 0;       // the records of the new file
    bool moved = false;  // record numbers changed: ALCAT.DAT is rebuilt
};

std::string encodeReorganisationJournal(const ReorganisationJournal& journal);
// False for any text that is not a journal (another length, a digit missing, a count beyond
// the records a file can hold).
bool decodeReorganisationJournal(const std::string& text, ReorganisationJournal& journal);

}  // namespace homefin
