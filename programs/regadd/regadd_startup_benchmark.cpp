// REGADD's start-up to its first full screen (the list on the last records, the form and the
// help line), in-process on a memory console whose script answers the question about
// automatic transactions and then ends, beside the work no start-up can leave out: reading the
// bytes it needs (the accounts, the counters, the last six records, the form description and
// the category list), reading the form description and the category list into the form and
// the index pick list, and drawing the same first screen (the list on the last records and
// the new row, the form with the new row's values) into a memory console. The floor checks
// nothing, settles no journal and asks nothing. Start-up reads only the records the list
// shows, so the register's size should not matter.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "common/register/record_display.h"
#include "common/register/transaction_form.h"
#include "common/register/transaction_form_rules.h"
#include "common/widgets/list_window.h"
#include "formats/code_lists.h"
#include "formats/form_description.h"
#include "formats/transaction_record.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "programs/regadd/regadd.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

void layRegister(testing::TempDrives& drives, std::int64_t size) {
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(size));
    for (int i = 1; i <= size; ++i)
        records.push_back(testing::storedRecord("01", std::to_string(1000 + i % 9000), "070426",
                                                "PAYEE " + std::to_string(i), 2500, 100000));
    testing::layTransactionDisk(
        drives, {{1, {"01", "FIRST CHECKING", 100000}}, {6, {"06", "VISA", 20000}}}, records);
}

void startUp(benchmark::State& state) {
    testing::TempDrives drives;
    layRegister(drives, state.range(0));
    Settings settings = defaultSettings(drives.root());
    settings.date = "07-04-26";
    HandoverBlock block = defaultBlock(settings);

    for (auto _ : state) {
        MemoryConsole console("N");
        ProgramContext context{ProgramId::Regadd, console, drives.drives(), block, settings};
        try {
            runRegadd(context);
        } catch (const KeyScriptEnded&) {
            // The first full screen is up and the program waits for a key.
        }
        drives.drives().closeAll();
        benchmark::DoNotOptimize(console.screen());
    }
}

std::string readPart(const std::filesystem::path& path, std::streamoff from, std::size_t length) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(from < 0 ? 0 : from);
    std::string bytes(length, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void readAndDrawWhatStartUpNeeds(benchmark::State& state) {
    testing::TempDrives drives;
    layRegister(drives, state.range(0));
    Settings settings = defaultSettings(drives.root());
    settings.date = "07-04-26";
    HandoverBlock block = defaultBlock(settings);
    std::filesystem::path a = drives.directory('A'), b = drives.directory('B');
    const int count = static_cast<int>(state.range(0));
    const int shown = std::min(count, 6);
    std::streamoff lastSix = (count - shown) * 128;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readPart(b / "GENERAL.INF", 0, 15 * 146));
        benchmark::DoNotOptimize(readPart(b / "TRECORD.CNT", 0, 6));
        const std::string records = readPart(b / "TRANSACT.DAT", lastSix, shown * 128);
        const FormDescription form = readFormDescription(readPart(a / "REGFIND.DAT", 0, 1 << 16)).form;
        benchmark::DoNotOptimize(
            loadIndexPickList(readPart(b / "TRCAT.DAT", 0, 1 << 16), std::nullopt));

        MemoryConsole console;
        ProgramContext context{ProgramId::Regadd, console, drives.drives(), block, settings};
        const std::string newRow = blankTransaction(recordDate(displayDate(block)));
        ListWindow window;
        placeWindowAtEnd(window, count + 1, [&](int position) {
            ListRow row;
            row.recordNumber = position;
            row.record = position > count ? newRow
                                          : records.substr((position - 1 - (count - shown)) * 128, 128);
            row.line = formatListLine(row.record);
            return row;
        });
        drawTransactionListScreen(context, window);
        showFormValues(context, form, count + 1, formValuesFromRecord(newRow));
        benchmark::DoNotOptimize(console.screen());
    }
}

const bool registered = [] {
    bench::registerOperation("REGADD start-up to the first screen", {0, 1000, 32767}, startUp,
                             readAndDrawWhatStartUpNeeds);
    return true;
}();

}  // namespace
}  // namespace homefin
