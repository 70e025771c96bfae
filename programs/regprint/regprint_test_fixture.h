#pragma once
// REGPRINT on the memory console for its tests, with the shipped worksheet defaults on the
// program drive: a register laid with its accounts and last search, runs from a fresh start,
// and checks at the prompts the keys reach. `Console` decides what the printing's look at the
// keyboard finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "programs/regprint/regprint.h"
#include "tests/support/key_checkpoints.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin::testing {

template <typename Console>
class RegprintTestBase : public ::testing::Test {
  protected:
    RegprintTestBase(int printItem, std::map<int, TestAccount> accounts)
        : accounts_(std::move(accounts)) {
        fixture.drives.write('A', "DEFAULT.WKS", shippedFile("DEFAULT.WKS"));
        fixture.block.handoverMenu = 3;
        fixture.block.handoverItem = static_cast<std::int16_t>(printItem);
    }
    void TearDown() override {
        EXPECT_EQ(checkpoints.reached(), checkpoints.set()) << "checks not reached";
    }

    void layRegister(const std::vector<std::string>& records, std::vector<int> lastSearch = {}) {
        layTransactionDisk(fixture.drives, accounts_, records);
        std::string search;
        for (int number : lastSearch) search += encodeSearchEntry(number);
        fixture.drives.write('B', "LSTSEARC.DAT", search);
        fixture.drives.write(
            'B', "TRECORD.CNT",
            counterFile(static_cast<int>(records.size()), 0, static_cast<int>(lastSearch.size())));
    }
    NextProgram run(const std::string& script) {
        return fixture.runFresh(runRegprint, ProgramId::Regprint, script);
    }
    void at(const std::string& prefix, std::function<void()> check) {
        checkpoints.at(prefix, std::move(check));
    }
    // The message line without the blanks around it.
    std::string message() {
        std::string text = fixture.console.row(2);
        text = text.substr(std::min(text.size(), text.find_first_not_of(' ')));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }

    BasicProgramFixture<Console> fixture{ProgramId::Regprint};
    KeyCheckpoints checkpoints{fixture.console};

  private:
    std::map<int, TestAccount> accounts_;
};

}  // namespace homefin::testing
