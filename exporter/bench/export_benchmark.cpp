// The exports beside their floor: a bare loop that reads the files the export reads (the
// accounts, the record count and the category list whole, then TRANSACT.DAT in the same blocks)
// and writes the same bytes to an open file, as the export writes standard output (the durable
// write of --output costs the same on both sides and only adds the disk's noise). The register
// holds cheques, deposits, charges, payments, split records and transfers on three accounts,
// with the category list the suite ships.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "exporter/export_books.h"
#include "exporter/export_run.h"
#include "formats/data_files.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/temp_drives.h"

namespace homefin::bench {
namespace {

namespace fs = std::filesystem;
constexpr int kToday = 20261231;

// `count` records of every kind; the balances are not the point here and stay 0.
std::vector<std::string> registerOf(std::int64_t count) {
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; records.size() < static_cast<std::size_t>(count); ++i) {
        const std::string date = "12" + std::string(i % 28 < 9 ? "0" : "") +
                                 std::to_string(i % 28 + 1) + "26";
        const std::int64_t amount = 1000 + i % 5000;
        std::string record;
        switch (i % 5) {
            case 0:
                record = testing::storedRecord("CH", std::to_string(1000 + i % 9000), date,
                                               "PAYEE NUMBER " + std::to_string(i), amount, 0);
                record = testing::withSplits(record, {{amount / 2, 301}, {amount - amount / 2, 0}});
                break;
            case 1:
                record = testing::storedRecord("CH", "d", date, "EMPLOYER", amount, 0);
                setSplitIndex(record, 0, 101);
                break;
            case 2:
                record = testing::storedRecord("VI", "", date, "STORE " + std::to_string(i % 97),
                                               amount, 0);
                setSplitIndex(record, 0, 202);
                break;
            case 3:
                record = testing::storedRecord("CH", "t", date, "CARD PAYMENT", amount, 0);
                records.push_back(record);
                if (records.size() == static_cast<std::size_t>(count)) continue;
                record = testing::withSplits(
                    testing::storedRecord("VI", "p", date, "CARD PAYMENT", amount, 0), {});
                break;
            default:
                record = testing::storedRecord("SV", "w", date, "CASH", amount, 0);
                setSplitIndex(record, 0, 1005);
                break;
        }
        records.push_back(record);
    }
    return records;
}

struct Scene {
    testing::TempDrives drives;
    ExportOptions options;
    int output = -1;
    Scene(std::int64_t records, ExportFormat format) {
        testing::layTransactionDisk(drives,
                                    {{1, {"CH", "Checking", 0}},
                                     {2, {"SV", "Savings", 0}},
                                     {6, {"VI", "Visa", 0}}},
                                    registerOf(records));
        options.format = format;
        if (format == ExportFormat::Qif) options.account = "CH";
        output = ::open((drives.root() / "export.out").c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    ~Scene() { ::close(output); }
    // The bytes to the start of the file, as a fresh standard output takes them.
    bool write(const std::string& bytes) const {
        if (::lseek(output, 0, SEEK_SET) != 0) return false;
        return ::write(output, bytes.data(), bytes.size()) ==
               static_cast<ssize_t>(bytes.size());
    }
};

Measurement exportProduct(ExportFormat format) {
    return [format](benchmark::State& state) {
        Scene scene(state.range(0), format);
        for (auto _ : state) {
            ExportResult result = runExport(scene.options, scene.drives.drives(), 'B', kToday);
            if (result.status != 0 || !scene.write(result.text))
                state.SkipWithError("the export failed");
        }
    };
}

// The bytes of a file of the data drive, read whole.
std::size_t fileBytes(Drives& drives, const char* name) {
    fs::path path;
    if (drives.resolve('B', name, path) != 0) return 0;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()).size();
}

// The same files and blocks read and the same bytes written, nothing in between.
Measurement exportFloor(ExportFormat format) {
    return [format](benchmark::State& state) {
        Scene scene(state.range(0), format);
        const std::string bytes =
            runExport(scene.options, scene.drives.drives(), 'B', kToday).text;
        const int count = static_cast<int>(state.range(0));
        for (auto _ : state) {
            std::size_t read = 0;
            for (const char* name : {kAccountFile, kCounterFile, kCategoryFile})
                read += fileBytes(scene.drives.drives(), name);
            readRegisterInBlocks(scene.drives.drives(), 'B', 1, count,
                                 [&](int, std::string_view record) { read += record.size(); });
            benchmark::DoNotOptimize(read);
            if (!scene.write(bytes)) state.SkipWithError("the write failed");
        }
    };
}

const bool registered = [] {
    registerOperation("export ledger", kRegisterSizes, exportProduct(ExportFormat::Ledger),
                      exportFloor(ExportFormat::Ledger));
    registerOperation("export csv", kRegisterSizes, exportProduct(ExportFormat::Csv),
                      exportFloor(ExportFormat::Csv));
    registerOperation("export qif --account", kRegisterSizes, exportProduct(ExportFormat::Qif),
                      exportFloor(ExportFormat::Qif));
    return true;
}();

}  // namespace
}  // namespace homefin::bench
