#pragma once
// The journals that keep the asset/liability update whole across a kill or a failing disk.
// The update marks transactions on the transaction data disk while it goes and writes the new
// values to the asset/liability data disk only at the end; without these files a kill in
// between would lose the amounts of the marked transactions for good.
//
// - ALUPDATE.JNL on a transaction data disk is written (whole, in one step) before the marks
//   of a pass: the marks it makes and the amounts it adds by index. A journal whose run the
//   asset/liability disk does not name as done is taken up by the next update of that disk:
//   its marks are written again and its amounts added to the values.
// - ALWRITE.JNL on the asset/liability disk is written (whole, in one step) before the new
//   values: the value of every changed record and the runs it completes. A journal left by a
//   kill is written again at the next start of HOLDRPT: the values are whole numbers, so
//   writing them twice changes nothing.
// - ALUPDATE.LOG on the asset/liability disk names the runs whose amounts are in the values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/data_files.h"

namespace homefin::holdrpt {

struct PassJournal {
    std::string run;
    std::vector<int> marks;                             // transaction record numbers
    std::vector<std::pair<int, std::int64_t>> amounts;  // (index, cents)
};

struct WriteJournal {
    std::vector<std::string> runs;
    std::vector<std::pair<int, std::int64_t>> values;  // (asset record number, cents)
    std::string date;                                  // MMDDYY of the change
};

std::string passJournalText(const PassJournal& journal);
// Nothing for a text that is not a whole journal (cut short or damaged).
std::optional<PassJournal> readPassJournal(std::string_view text);

std::string writeJournalText(const WriteJournal& journal);
std::optional<WriteJournal> readWriteJournal(std::string_view text);

// ALUPDATE.LOG: a run name a line.
std::vector<std::string> readDoneRuns(std::string_view text);

// A name for this run that no other run of the update shares.
std::string newRunName();

}  // namespace homefin::holdrpt
