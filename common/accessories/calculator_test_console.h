#pragma once
// For the calculator and memo pad tests: a memory console that lets a test look at the screen
// (or change the drives) just before a key is read, while the pop-up is still open.

#include <functional>
#include <string>
#include <utility>

#include "platform/memory_console.h"

namespace homefin::testing {

class WatchedConsole : public MemoryConsole {
  public:
    // `look` runs before each key is read, with the number of keys read since watch().
    void watch(std::function<void(int keyNumber)> look) {
        look_ = std::move(look);
        keysRead_ = 0;
    }
    std::string readKey() override {
        if (look_) look_(keysRead_);
        ++keysRead_;
        return MemoryConsole::readKey();
    }

  private:
    std::function<void(int)> look_;
    int keysRead_ = 0;
};

}  // namespace homefin::testing
