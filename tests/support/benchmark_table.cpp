/*
 * Registers measurements with Google Benchmark and turns their results into tab-separated lines.
 * The benchmark's name is the only link between the two halves: registration packs operation,
 * table and role into it with separators, and the reporter takes them apart again, so both must
 * change together. Registration has to happen before main() runs the benchmarks, as it does from
 * static initialisers.
 */
#include "tests/support/benchmark_table.h"

#include <cstdio>
#include <iostream>
#include <string_view>

namespace homefin::bench {
namespace {

constexpr char kSeparator = '#';
// Ends the operation part of a reference line's names: "line#reference#product".
constexpr std::string_view kReferenceMark = "#reference";

void registerOne(const std::string& name, const std::vector<std::int64_t>& records,
                 Measurement measurement, bool manualTime) {
    auto* registered = benchmark::RegisterBenchmark(
        name.c_str(), [measurement](benchmark::State& state) { measurement(state); });
    // Without sizes no Arg is added, so the benchmark runs without one and its line shows "-" for
    // the records.
    for (std::int64_t size : records) registered->Arg(size);
    registered->Unit(benchmark::kMicrosecond);
    if (manualTime) registered->UseManualTime();
}

// The operation, role and table of a benchmark registered by registerOperation or
// registerReference; false for another.
bool splitName(const std::string& functionName, std::string& operation, std::string& role,
               std::string& table) {
    // The last separator is the one before the role, so an operation may hold a '#' itself:
    // "scan#reference#floor" gives "scan#reference" and "floor", and the mark is then cut to leave
    // "scan" in the table "reference".
    std::size_t at = functionName.rfind(kSeparator);
    if (at == std::string::npos) return false;
    operation = functionName.substr(0, at);
    role = functionName.substr(at + 1);
    table = "goal";
    if (operation.ends_with(kReferenceMark)) {
        operation.resize(operation.size() - kReferenceMark.size());
        table = "reference";
    }
    // The output strings are already overwritten when this is false, so they count only on true.
    return role == "product" || role == "floor";
}

double toNanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value;
        case benchmark::kMicrosecond:
            return value * 1e3;
        case benchmark::kMillisecond:
            return value * 1e6;
        case benchmark::kSecond:
            return value * 1e9;
    }
    return value;
}

// Prints the table lines on standard output, and the usual report on standard error so that
// whoever runs a benchmark by hand still sees it.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    // ConsoleReporter writes to standard output by default, which would mix its report with the
    // table lines.
    TableReporter() { SetOutputStream(&std::cerr); }

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as the mean of repeated runs are skipped, as are failed runs, which
            // have no usable time.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            std::string operation, role, table;
            if (!splitName(run.run_name.function_name, operation, role, table)) continue;
            // The adjusted time is per iteration in the run's own unit: 2.5 microseconds print as
            // 2500.0.
            std::printf("%s\t%s\t%s\t%.1f\t%s\n", operation.c_str(),
                        run.run_name.args.empty() ? "-" : run.run_name.args.c_str(), role.c_str(),
                        toNanoseconds(run.GetAdjustedRealTime(), run.time_unit), table.c_str());
            // Standard output into a pipe is buffered, so flushing hands over finished lines even
            // if a later benchmark crashes.
            std::fflush(stdout);
        }
    }
};

}  // namespace

void registerOperation(const std::string& operation, const std::vector<std::int64_t>& records,
                       Measurement product, Measurement floor, bool manualTime) {
    registerOne(operation + kSeparator + "product", records, std::move(product), manualTime);
    registerOne(operation + kSeparator + "floor", records, std::move(floor), manualTime);
}

void registerReference(const std::string& line, const std::vector<std::int64_t>& records,
                       Measurement measured, Measurement beside, bool manualTime) {
    registerOperation(line + std::string(kReferenceMark), records, std::move(measured),
                      std::move(beside), manualTime);
}

}  // namespace homefin::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows; anything left ends the program before a
    // measurement starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    homefin::bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
