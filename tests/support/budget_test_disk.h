#pragma once
// A year's budget file laid on the data drive of a test, and read back.

#include <gtest/gtest.h>

#include "formats/budget_file.h"

namespace homefin::testing {

// `Disks` is TempDrives or TerminalHome.
template <typename Disks>
void layBudget(Disks& drives, const BudgetYear& budget) {
    drives.write('B', budgetFileName(budget.year), budgetFileText(budget));
}

// The budget file of the year on drive B; a failure when it does not read.
template <typename Disks>
BudgetYear storedBudget(Disks& drives, int year) {
    const BudgetRead read = readBudgetFile(drives.read('B', budgetFileName(year)), year);
    EXPECT_TRUE(read.budget) << read.problem;
    return read.budget.value_or(BudgetYear{});
}

}  // namespace homefin::testing
