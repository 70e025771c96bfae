#pragma once
// AUTOTR.DAT: up to 24 automatic transaction templates, 128-character records in the
// transaction layout. A template has "U", no balance (blanks) and no marks.

#include <span>
#include <string>
#include <string_view>

namespace homefin {

constexpr int kAutoTemplateSlots = 24;

// A slot that has never been stored: "U", 7 blanks, 6 blanks, 30 blanks, "    000",
// 9 blanks, six times "    000" + "0000", 2 blanks.
std::string emptyTemplate();
// A slot as read from the file: a read beyond the end of the file (nothing, blanks or NUL
// bytes) is the empty template; a short record is padded with blanks.
std::string templateFromSlot(std::string_view raw);
// A slot whose positions 2-41 (account ID, reference, date, the first 27 characters of the
// payee) are blank ends the templates offered.
bool templateSlotEmpty(std::string_view record);
// How many templates the entry program offers: the slots before the first empty one, at most 24.
int offeredTemplateCount(std::span<const std::string> slots);
// The new transaction made from a template: today's date (MMDDYY), balance "      000",
// everything else kept, except that it starts outstanding and without marks as every new
// entry does.
std::string transactionFromTemplate(std::string_view templateRecord,
                                    std::string_view todayRecordDate);

}  // namespace homefin
