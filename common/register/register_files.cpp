/*
 * Opens, reads and updates the register's data files through the disk layer. The functions that
 * make one try return false or Failed after a trapped error; the loading functions built on them
 * wait for the disk and try again until they have a result. At a program's start the path is the
 * form description, then the data-disk check with its journal and counters, then the code lists.
 * The error number and flag in the context's state are shared by all these steps, so an error that
 * is dealt with here has its flag cleared before the program goes on.
 */
#include "common/register/register_files.h"

#include <optional>

#include "common/disk/disk_retry.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "formats/data_files.h"
#include "formats/transaction_record.h"
#include "platform/error_numbers.h"

namespace homefin {
namespace {

// Must be asked straight after the failed disk call, because it reads the error number that call
// left. Only "file not found" is accepted and its flag cleared; after another error the flag stays
// set for the caller.
bool missingFile(ProgramContext& context) {
    if (context.state.errorNumber != error::FileNotFound) return false;
    context.state.errorFlag = 0;
    return true;
}

}  // namespace

TextFileRead readTextFile(ProgramContext& context, int channel, DriveIndex drive,
                          const std::string& name, std::string& text) {
    text.clear();
    if (!disk::open(context, channel, drive, name, OpenMode::Input))
        return missingFile(context) ? TextFileRead::Missing : TextFileRead::Failed;
    bool ok = true;
    std::string line;
    while (ok && !context.drives.atEnd(channel)) {
        ok = disk::readLine(context, channel, line);
        // The last line gets its CR LF too, whether or not the file ends with one.
        if (ok) text.append(line).append("\r\n");
    }
    // Closed after a failed read as well, so that the channel is free for the next try. On Failed
    // the text may hold the lines read so far and must not be used.
    const bool closed = disk::close(context, channel);
    return ok && closed ? TextFileRead::Read : TextFileRead::Failed;
}

bool readCounters(ProgramContext& context, int channel, RecordCounters& counters,
                  const std::string& fileName) {
    counters = RecordCounters{};
    // Looking first keeps a missing counter file from being opened, and so from being created. It
    // counts as success with all counters zero and whole false.
    if (!disk::exists(context, DriveIndex::Data, fileName)) {
        counters.whole = false;
        return missingFile(context);
    }
    if (!disk::open(context, channel, DriveIndex::Data, fileName, OpenMode::Random,
                    static_cast<int>(kCounterRecordLength)))
        return false;
    std::string record;
    std::int64_t wholeRecords = 0;
    bool read = disk::recordCount(context, channel, wholeRecords);
    // A record cut short is filled up with zero bytes, so its lost fields can still be decoded;
    // the count of whole records, taken before, is what marks such a file as not whole.
    if (read) read = disk::readRecord(context, channel, 1, record, '\0');
    const bool closed = disk::close(context, channel);
    if (!read || !closed) return false;
    counters = decodeCounters(record);
    counters.whole = wholeRecords >= 1;
    return true;
}

bool writeCounterField(ProgramContext& context, int channel, CounterField field, int value,
                       const std::string& fileName, Durability durability) {
    return writeCounterFields(context, channel, fileName, {{field, value}}, durability);
}

bool writeCounterFields(ProgramContext& context, int channel, const std::string& fileName,
                        std::initializer_list<CounterChange> changes, Durability durability) {
    if (!disk::open(context, channel, DriveIndex::Data, fileName, OpenMode::Random,
                    static_cast<int>(kCounterRecordLength)))
        return false;
    std::string record;
    // The record is read first so that fields not named in the changes go back as they were. A
    // value that setCounterField refuses is handed to trap, and once ok is false neither the
    // remaining changes nor the write are carried out.
    bool ok = disk::readRecord(context, channel, 1, record, '\0');
    for (const CounterChange& change : changes)
        if (ok && !setCounterField(record, change.field, change.value))
            ok = trap(context, error::BadRecordNumber);
    if (ok) ok = disk::writeRecord(context, channel, 1, record);
    // The commit has to come while the channel is still open. LastSearchWriter leaves it out for
    // the 0 it writes before its first batch, but not for the final count.
    if (ok && durability == Durability::Committed) ok = disk::commit(context, channel);
    // A failed close gives false although the record may already be written. Calling again is
    // harmless, since the fields are set to given values and not counted up.
    const bool closed = disk::close(context, channel);
    return ok && closed;
}

bool writeRecordCount(ProgramContext& context, int channel, int count) {
    return writeCounterField(context, channel, CounterField::RecordCount, count);
}

bool readDescriptionText(ProgramContext& context, int channel, const std::string& name,
                         std::string& text) {
    if (readTextFile(context, channel, DriveIndex::Program, name, text) == TextFileRead::Read)
        return true;
    // A missing file and a failed read are treated alike: the caller falls back on built-in
    // tables, so no error may stay flagged.
    context.state.errorFlag = 0;
    return false;
}

void reportDamagedDescription(ProgramContext& context) {
    trap(context, error::InputPastEnd);
    context.state.errorFlag = 0;
}

FormDescription loadFormDescription(ProgramContext& context, int channel) {
    return loadDescriptionFile(context, channel, kFormDescriptionFile, readFormDescription);
}

bool checkTransactionDisk(ProgramContext& context, int channel, RecordCounters& counters,
                          RegisterUse use) {
    // Asking whether the file is there tells as much as opening it for reading, without
    // reading a register of thousands of records.
    if (!disk::exists(context, DriveIndex::Data, kTransactionFile)) return false;
    // The journal is settled before the counters are read, so that they are those of the settled
    // register. A missing counter file still passes the check, as readCounters accepts it.
    if (!settleRegisterJournal(context, channel, use)) return false;
    return readCounters(context, channel, counters);
}

bool openTransactionDisk(ProgramContext& context, int channel, RecordCounters& counters,
                         RegisterUse use) {
    return openDataFiles(
        context, [&] { return checkTransactionDisk(context, channel, counters, use); },
        [&] { return registerOpeningPrompt(context); });
}

// The form must be loaded before the code lists, which may cut its index help text. When the user
// gives up at the disk check, the form is already loaded but the pick list is left as it was.
bool openRegister(ProgramContext& context, int workChannel, int counterChannel,
                  FormDescription& form, IndexPickList& indexList, RecordCounters& counters,
                  RegisterUse use) {
    standBy(context);
    form = loadFormDescription(context, workChannel);
    if (!openTransactionDisk(context, counterChannel, counters, use)) return false;
    standBy(context);
    indexList = loadCodeLists(context, workChannel, form);
    return true;
}

IndexPickList loadCodeLists(ProgramContext& context, int channel, FormDescription& form) {
    for (;;) {
        std::string categories;
        const TextFileRead categoryRead =
            readTextFile(context, channel, DriveIndex::Data, kCategoryFile, categories);
        if (categoryRead == TextFileRead::Failed) {
            diskRetryWait(context);
            continue;
        }
        // Without categories the asset file is not looked at, since the list is off in any case.
        if (categoryRead == TextFileRead::Missing) {
            cutIndexHelpText(form);
            return loadIndexPickList(std::nullopt, std::nullopt);
        }
        std::string assets;
        const TextFileRead assetRead =
            readTextFile(context, channel, DriveIndex::Data, kAssetIndexFile, assets);
        // Starting over reads the categories again too, so both lists come from one pass with no
        // disk prompt between them.
        if (assetRead == TextFileRead::Failed) {
            diskRetryWait(context);
            continue;
        }
        return loadIndexPickList(categories, assetRead == TextFileRead::Read
                                                 ? std::optional<std::string_view>(assets)
                                                 : std::nullopt);
    }
}

int trustedRecordCount(ProgramContext& context, int channel, const RecordCounters& counters,
                       const CountedFiles& files) {
    std::int64_t available = 0;
    if (!disk::recordCount(context, channel, available)) {
        // When the file cannot be measured, the counter's own number stands in for the file's
        // limit, and the error is dropped so that the program can go on.
        context.state.errorFlag = 0;
        return usableCount(counters.records, counters.records);
    }
    bool rebuilt = false;
    const int count = checkedRecordCount(counters, available, rebuilt);
    // The flag lives in the context's state, so a later call, or a repeated look by
    // registerRecordCount, returns the count without stopping for a key again.
    if (rebuilt && !context.state.recordCountRebuiltTold) {
        context.state.recordCountRebuiltTold = true;
        showMessage(context, files.counter + " WAS DAMAGED: ALL " + std::to_string(count) +
                                 " RECORDS OF " + files.records + " ARE KEPT");
        showHelpLine(context, help::kContinue);
        getAnswerKey(context);
    }
    return count;
}

int registerRecordCount(ProgramContext& context, int channel, const RecordCounters& counters) {
    for (;;) {
        if (disk::open(context, channel, DriveIndex::Data, kTransactionFile, OpenMode::Random,
                       static_cast<int>(kTransactionLength))) {
            const int count = trustedRecordCount(context, channel, counters);
            // The count is handed out only after a clean close; a failed close leads to the disk
            // prompt and a new look, as a failed open does.
            if (disk::close(context, channel)) return count;
        }
        diskRetryWait(context, DataDiskKind::Transaction);
    }
}

CategoryNames loadCategoryNames(ProgramContext& context, int channel) {
    for (;;) {
        std::string text;
        switch (readTextFile(context, channel, DriveIndex::Data, kCategoryFile, text)) {
            case TextFileRead::Read:
                return readCategoryNames(text);
            case TextFileRead::Missing:
                return CategoryNames{};
            case TextFileRead::Failed:
                diskRetryWait(context);
                // Leaves the switch but not the loop, so the file is read again from its start.
                break;
        }
    }
}

}  // namespace homefin
