/*
 * Turns a reorganisation journal into its fixed line of text and back, refusing on reading any
 * text that departs from that form.
 */
#include "formats/reorganisation_journal.h"

#include <cstdio>

#include "formats/asset_record.h"

namespace homefin {
namespace {

constexpr const char* kJournalStart = "REORG ";

}  // namespace

std::string encodeReorganisationJournal(const ReorganisationJournal& journal) {
    char text[kReorganisationJournalLength + 1];
    std::snprintf(text, sizeof text, "%s%04d %d\r\n", kJournalStart, journal.count,
                  journal.moved ? 1 : 0);
    return text;
}

bool decodeReorganisationJournal(const std::string& text, ReorganisationJournal& journal) {
    // The length is tested first, so the fixed positions read after it exist.
    if (text.size() != kReorganisationJournalLength || text.rfind(kJournalStart, 0) != 0 ||
        text.substr(12) != "\r\n" || text[10] != ' ' || (text[11] != '0' && text[11] != '1'))
        return false;
    int count = 0;
    for (std::size_t at = 6; at < 10; ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        count = count * 10 + (text[at] - '0');
    }
    // The digits "0012" have built up 0, 0, 1, 12 by here. The journal is assigned only after this
    // last check, so a refused text leaves it unchanged.
    if (count > kMaxAssetRecords) return false;
    journal.count = count;
    journal.moved = text[11] == '1';
    return true;
}

}  // namespace homefin
