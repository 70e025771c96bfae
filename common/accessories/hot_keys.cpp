/*
 * Bundles the three accessory functions into one HotKeys value, ready to be assigned to the
 * hotKeys of a program context.
 */
#include "common/accessories/hot_keys.h"

#include "common/accessories/calculator.h"
#include "common/accessories/memo_pad.h"
#include "common/accessories/print_screen.h"

namespace homefin {

HotKeys standardHotKeys() {
    HotKeys hotKeys;
    hotKeys.printScreen = printScreen;
    hotKeys.calculator = calculator;
    hotKeys.memoPad = memoPad;
    return hotKeys;
}

}  // namespace homefin
