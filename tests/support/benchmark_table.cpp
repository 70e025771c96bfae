/*
 * Times each operation as a pair of benchmarks, product and floor, and prints one tab-separated
 * line per measured run on standard output. Registration joins operation and role into one
 * benchmark name, and the reporter splits that name again to fill the columns. Operations must be
 * registered before main starts the run, or they are not measured.
 */
#include "tests/support/benchmark_table.h"

#include <cstdio>
#include <iostream>

namespace homefin::bench {
namespace {

constexpr char kSeparator = '#';

void registerOne(const std::string& name, const std::vector<std::int64_t>& records,
                 Measurement measurement, bool manualTime) {
    // The lambda keeps its own copy of the measurement, since the library calls it after this
    // function has returned.
    auto* registered = benchmark::RegisterBenchmark(
        name.c_str(), [measurement](benchmark::State& state) { measurement(state); });
    for (std::int64_t size : records) registered->Arg(size);
    registered->Unit(benchmark::kMicrosecond);
    if (manualTime) registered->UseManualTime();
}

// The operation and role of a benchmark registered by registerOperation; false for another.
bool splitName(const std::string& functionName, std::string& operation, std::string& role) {
    // Splitting at the last separator lets an operation contain one itself: "a#b#floor" gives
    // "a#b" and "floor".
    std::size_t at = functionName.rfind(kSeparator);
    if (at == std::string::npos) return false;
    operation = functionName.substr(0, at);
    role = functionName.substr(at + 1);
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
    TableReporter() { SetOutputStream(&std::cerr); }

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Failed runs and aggregates such as means get no line, so with repetitions each
            // repetition prints its own.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            std::string operation, role;
            if (!splitName(run.run_name.function_name, operation, role)) continue;
            // The time is per iteration, converted from the run's unit: 2.5 microseconds prints as
            // 2500.0.
            std::printf("%s\t%s\t%s\t%.1f\n", operation.c_str(),
                        run.run_name.args.empty() ? "-" : run.run_name.args.c_str(), role.c_str(),
                        toNanoseconds(run.GetAdjustedRealTime(), run.time_unit));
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

}  // namespace homefin::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so a leftover argument ends the program before
    // anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    homefin::bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
