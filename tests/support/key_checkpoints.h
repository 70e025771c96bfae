#pragma once
// Checks that run while a program under test waits for a key: each is tied to the keys of a
// script prefix, and runs once they have been read. A test asks at its end whether every check
// was reached, so that a check the script never got to cannot pass unseen.

#include <functional>
#include <string>
#include <utility>

#include "platform/key_script.h"
#include "tests/support/program_fixture.h"

namespace homefin::testing {

class KeyCheckpoints {
  public:
    explicit KeyCheckpoints(BeforeKeyConsole& console) : console_(console) {}

    void at(const std::string& prefix, std::function<void()> check) {
        ++set_;
        console_.beforeKey[static_cast<int>(parseKeyScript(prefix).size())] =
            [this, check = std::move(check)] {
                ++reached_;
                check();
            };
    }
    // Forgets the checks and the keys counted, for a script that starts the program again.
    void restart() {
        console_.beforeKey.clear();
        console_.keysRead = 0;
    }
    int set() const { return set_; }
    int reached() const { return reached_; }

  private:
    BeforeKeyConsole& console_;
    int set_ = 0;
    int reached_ = 0;
};

}  // namespace homefin::testing
