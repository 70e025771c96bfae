#pragma once
// What HOLDREC holds while it runs: its tables, the register's count, the list it browses and
// the pending-write buffer. Shared by the files of the program.

#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "common/disk/pending_writes.h"
#include "common/widgets/list_window.h"
#include "formats/asset_form_description.h"

namespace homefin::holdrec {

// The channels of the files; the highest stays free for the memo pad.
constexpr int kAssetChannel = 1;    // ASSTLIAB.DAT, open between batches
constexpr int kCounterChannel = 2;  // ARECORD.CNT and ALSSEARC.DAT
constexpr int kWorkChannel = 3;     // holdrec.dat, ALGENRL.INF, ALCAT.DAT

constexpr std::size_t kPendingCapacity = 5;
constexpr int kListRows = 7;

inline const std::string kNoRecordsMessage = "NO RECORDS FOUND";
inline const std::string kFullFileMessage =
    "THE FILE HOLDS 1500 RECORDS, ITS MOST - NO MORE CAN BE ADDED";

enum class ListMode { Adding, Searching };

struct Session {
    explicit Session(ProgramContext& context);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ProgramContext& context;
    AssetFormDescription tables;

    int recordCount = 0;  // N: the highest record stored (in the buffer or on the disk)
    int countOnDisk = 0;  // what ARECORD.CNT says once the records are durable
    int lastSearchCount = 0;

    // The record numbers the list shows, in order; while adding, the new record's line is the
    // last entry.
    std::vector<int> entries;
    ListMode mode = ListMode::Adding;
    ListWindow window;

    PendingWrites pending;
    bool somethingStored = false;
    bool indexOrDescriptionChanged = false;
};

// The list line of a record.
std::string assetListLine(std::string_view record);

// Browses `entries` (step 2 of the record functions), from the last of them, and writes what
// was changed when the user leaves. Adding: the list ends with the new record's line.
void browseRecords(Session& session, ListMode mode);

// "DO YOU WANT TO UPDATE A/L INDEX INFO ...": writes ALCAT.DAT from the records on the disk.
void offerIndexExport(Session& session);

}  // namespace homefin::holdrec
