#pragma once
// The files of the transaction data disk as the transaction programs open them at start and
// keep them up to date: the data-disk check (TRANSACT.DAT and TRECORD.CNT), the form
// description REGFIND.DAT from the program disk, the index code lists, and the record count.

#include <initializer_list>
#include <string>
#include <utility>

#include "common/context/program_context.h"
#include "common/disk/disk_access.h"
#include "common/register/register_journal.h"
#include "formats/code_lists.h"
#include "formats/counters.h"
#include "formats/data_files.h"
#include "formats/form_description.h"

namespace homefin {

// A sequential file read whole (its lines joined by CR LF). Missing: the file is not there
// (nothing shown); Failed: a trapped error (the error flag is set).
enum class TextFileRead { Read, Missing, Failed };
TextFileRead readTextFile(ProgramContext& context, int channel, DriveIndex drive,
                          const std::string& name, std::string& text);

// TRECORD.CNT: a missing or short file reads as zeros and is not created. False after a
// trapped error.
bool readCounters(ProgramContext& context, int channel, RecordCounters& counters,
                  const std::string& fileName = kCounterFile);
// Whether a write is made durable before the file is closed, or left to the system's cache (a
// kill cannot undo it; a power cut may).
enum class Durability { Committed, Cached };

// Rewrites fields of a counter file in one write and keeps the other fields as the file holds
// them. False after a trapped error.
struct CounterChange {
    CounterField field;
    int value;
};
bool writeCounterFields(ProgramContext& context, int channel, const std::string& fileName,
                        std::initializer_list<CounterChange> changes,
                        Durability durability = Durability::Committed);
// One field (TRECORD.CNT unless another file is named).
bool writeCounterField(ProgramContext& context, int channel, CounterField field, int value,
                       const std::string& fileName = kCounterFile,
                       Durability durability = Durability::Committed);
// Field 1, the number of records.
bool writeRecordCount(ProgramContext& context, int channel, int count);

// A description file of the program drive read into its tables by `read` (which gives `form`
// and `ok()`): a file that cannot be read leaves the built-in tables; one cut short or damaged
// is reported like the input error it is, its built-in values standing in for what could not
// be read.
bool readDescriptionText(ProgramContext& context, int channel, const std::string& name,
                         std::string& text);
void reportDamagedDescription(ProgramContext& context);
template <typename Read>
auto loadDescriptionFile(ProgramContext& context, int channel, const std::string& name,
                         Read read) {
    std::string text;
    using Description = decltype(read(text).form);
    if (!readDescriptionText(context, channel, name, text)) return Description{};
    auto outcome = read(text);
    if (!outcome.ok()) reportDamagedDescription(context);
    return Description(std::move(outcome.form));
}

// REGFIND.DAT from the program drive. A file that cannot be read leaves the built-in tables
// (and no help texts); its error has been reported through the error box.
FormDescription loadFormDescription(ProgramContext& context, int channel);

// One try at the data-disk check: TRANSACT.DAT is there, a batch a kill left in its journal is
// settled (see register_journal.h; a program that only reads goes on without that when the
// disk cannot be written), and TRECORD.CNT can be read.
// A program that changes the register passes RegisterUse::Write.
bool checkTransactionDisk(ProgramContext& context, int channel, RecordCounters& counters,
                          RegisterUse use = RegisterUse::Read);
// The check with the data-disk prompt and "<Esc> MENU" until it succeeds; false when the user
// pressed Esc (the program then hands back to its menu).
bool openTransactionDisk(ProgramContext& context, int channel, RecordCounters& counters,
                         RegisterUse use = RegisterUse::Read);

// The index pick list from TRCAT.DAT and ALCAT.DAT on the data drive. Without TRCAT.DAT the
// list is off and the index help text of `form` is cut. A disk error asks for the data disk
// and loads again.
IndexPickList loadCodeLists(ProgramContext& context, int channel, FormDescription& form);

// The group titles and category names of TRCAT.DAT on the data drive; a missing file leaves
// them empty. A disk error asks for the data disk and reads again.
CategoryNames loadCategoryNames(ProgramContext& context, int channel);

// The opening shared by the programs that edit transactions: the form description from the
// program disk, the data-disk check (false when the user gave up with Esc), then the code lists.
bool openRegister(ProgramContext& context, int workChannel, int counterChannel,
                  FormDescription& form, IndexPickList& indexList, RecordCounters& counters,
                  RegisterUse use = RegisterUse::Read);

// A counted register: the record file and its counter file.
struct CountedFiles {
    std::string records;
    std::string counter;
};
inline const CountedFiles kTransactionRegister{kTransactionFile, kCounterFile};

// The number of records of the register that can be trusted: the counter's count held to the
// whole records of the file open on `channel` (see checkedRecordCount). When the counter was
// lost or damaged, the count is taken from the file, and the user is told once in the program's
// run, on the message line, with a key to go on.
int trustedRecordCount(ProgramContext& context, int channel, const RecordCounters& counters,
                       const CountedFiles& files = kTransactionRegister);

// The same for a program that keeps TRANSACT.DAT closed: the file is opened on `channel` for
// the look and closed again; a disk error shows the data-disk prompt and looks again.
int registerRecordCount(ProgramContext& context, int channel, const RecordCounters& counters);

}  // namespace homefin
