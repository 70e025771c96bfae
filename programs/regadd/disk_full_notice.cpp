/*
 * Saves the screen area the box will cover, draws frame and text row by row, then restores it
 * after a key press.
 */
#include "programs/regadd/disk_full_notice.h"

#include "common/screen/key_wait.h"
#include "common/screen/screen_routines.h"
#include "common/screen/tones.h"

namespace homefin::regadd {
namespace {

constexpr int kTop = 8;
constexpr int kLeft = 20;
constexpr int kInnerWidth = 36;
constexpr std::uint8_t kNoticeAttribute = 112;

}  // namespace

void showDiskFullNotice(ProgramContext& context) {
    // Twelve rows hold the ten text lines and two borders; the two extra columns are the side
    // borders.
    const SavedRect saved = saveRect(context, kTop, kLeft, kInnerWidth + 2, 12);
    printAt(context, boxTop(kInnerWidth), kTop, kLeft, kNoticeAttribute);
    int row = kTop + 1;
    for (const std::string& line : kDiskFullLines)
        printAt(context, "\xB3" + line + "\xB3", row++, kLeft, kNoticeAttribute);
    printAt(context, boxBottom(kInnerWidth), row, kLeft, kNoticeAttribute);
    errorTone(context, 1);
    flushKeyboard(context);
    readKeyDirect(context);
    restoreRect(context, saved);
}

}  // namespace homefin::regadd
