#pragma once
// Every benchmark of the suite measures an operation of the product beside a floor: the least
// the machine must do for the same work (a bare fork and exec beside a hand-over, reading the
// register's bytes beside a scan of it), measured in the same run. scripts/bench puts them into
// a table of goals, | operation | records | product | floor | ratio |, each ratio a goal of at
// most 2. A reference line (a floor beside another floor, a second and lower floor of an
// operation already listed, the cost of one step on its own) is no goal: registered with
// registerReference(), it goes into a second table of its own.
//
// A benchmark executable is built with homefin_benchmark(<name>_benchmark ...) in CMake, which
// gives it this library's main(), and registers its operations with registerOperation() (for
// example from a static initialiser). Run by hand it prints the usual benchmark report on
// standard error; on standard output it prints one line per measurement, as scripts/bench reads
// them: operation TAB records TAB "product" or "floor" TAB nanoseconds per operation TAB "goal"
// or "reference".

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace homefin::bench {

using Measurement = std::function<void(benchmark::State&)>;

// Registers one operation: `product` and `floor` are each run once per register size in
// `records` (state.range(0) is the size); an empty list runs them once without a size. A
// measurement that times its iterations itself (state.SetIterationTime) says so with
// `manualTime`.
void registerOperation(const std::string& operation, const std::vector<std::int64_t>& records,
                       Measurement product, Measurement floor, bool manualTime = false);

// Registers a reference line in the same way: `measured` beside `beside`, shown in the table of
// reference lines, not among the goals.
void registerReference(const std::string& line, const std::vector<std::int64_t>& records,
                       Measurement measured, Measurement beside, bool manualTime = false);

// The register sizes of whole-register operations.
inline const std::vector<std::int64_t> kRegisterSizes = {1000, 10000, 32767};

}  // namespace homefin::bench
