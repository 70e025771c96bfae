/*
 * Tests the journal's writer and reader against each other, and the checksum against a slow
 * reference. sample and replacing build the two main kinds of journal, and expectSame compares a
 * decoded one with its source. The remaining tests cut or alter encoded bytes and check which
 * state decodeJournal reports. Several of them address bytes by offset, so they depend on the
 * field widths and on the contents of sample.
 */
#include "formats/register_journal.h"

#include <gtest/gtest.h>

#include "formats/transaction_record.h"

namespace homefin {
namespace {

// Encodes to 360 bytes: a header of 22, two counts of 5, two records of 133, the number of
// balances in 2 and two balances of 30.
RegisterJournal sample() {
    RegisterJournal journal;
    std::string first(kTransactionLength, 'a');
    first[0] = '\0';  // records are bytes, not text
    first[5] = '\x1a';
    journal.records = {{41, first}, {42, std::string(kTransactionLength, 'b')}};
    journal.recordCount = 42;
    // The amounts cover a negative number, padded with 13 blanks, and the largest 64-bit value,
    // whose 19 digits leave one blank.
    journal.balances = {{1, -123456, "07/04/26"}, {15, 9223372036854775807, "07/04/26"}};
    return journal;
}

void expectSame(const RegisterJournal& read, const RegisterJournal& written) {
    // The sizes are asserted because the loops index both lists. A failed ASSERT leaves this
    // helper but not the test that called it.
    ASSERT_EQ(read.records.size(), written.records.size());
    for (std::size_t i = 0; i < read.records.size(); ++i) {
        EXPECT_EQ(read.records[i].number, written.records[i].number);
        EXPECT_EQ(read.records[i].record, written.records[i].record);
    }
    EXPECT_EQ(read.recordCount, written.recordCount);
    ASSERT_EQ(read.balances.size(), written.balances.size());
    for (std::size_t i = 0; i < read.balances.size(); ++i) {
        EXPECT_EQ(read.balances[i].slot, written.balances[i].slot);
        EXPECT_EQ(read.balances[i].cents, written.balances[i].cents);
        EXPECT_EQ(read.balances[i].shownDate, written.balances[i].shownDate);
    }
    ASSERT_EQ(read.replacement.has_value(), written.replacement.has_value());
    if (read.replacement) {
        EXPECT_EQ(read.replacement->length, written.replacement->length);
        EXPECT_EQ(read.replacement->checksum, written.replacement->checksum);
    }
}

// A register replaced whole: no records, balances whose date is kept, the new register named.
RegisterJournal replacing() {
    RegisterJournal journal;
    // The dates are eight blanks and not empty strings, because an empty date would come back as
    // eight blanks and not compare equal.
    journal.balances = {{1, 5000, "        "}, {6, -1, "        "}};
    // The checksum has its top bit set, so it would not survive being read as a signed 32-bit
    // number.
    journal.replacement = JournalReplacement{4194176, 0xFEDCBA98u};
    return journal;
}

TEST(RegisterJournal, ReadsBackWhatWasWritten) {
    RegisterJournal noCount = sample();
    noCount.recordCount.reset();  // a batch of corrections changes no count
    RegisterJournal empty;
    for (const RegisterJournal& journal : {sample(), noCount, empty, replacing()}) {
        const JournalRead read = decodeJournal(encodeJournal(journal));
        ASSERT_EQ(read.state, JournalState::Whole);
        expectSame(read.journal, journal);
    }
}

TEST(RegisterJournal, AShortRecordIsPaddedWithBlanksAsTheDrivesWriteIt) {
    RegisterJournal journal;
    journal.records = {{1, "SHORT"}};
    const JournalRead read = decodeJournal(encodeJournal(journal));
    ASSERT_EQ(read.state, JournalState::Whole);
    EXPECT_EQ(read.journal.records[0].record, "SHORT" + std::string(kTransactionLength - 5, ' '));
}

TEST(RegisterJournal, EveryCutOfTheFileIsCutShort) {
    const std::string bytes = encodeJournal(sample());
    // The cuts pass through the mark, the rest of the header and the body. Length 0 is included;
    // the whole file is not.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const JournalRead read = decodeJournal(std::string_view(bytes).substr(0, length));
        EXPECT_EQ(read.state, JournalState::CutShort) << "cut at " << length;
        EXPECT_TRUE(read.journal.records.empty());
    }
}

TEST(RegisterJournal, AnythingChangedIsDamaged) {
    const std::string bytes = encodeJournal(sample());
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = bytes;
    // The last balance takes the final 30 bytes, so this hits the first digit of its slot. "15"
    // becomes "05", still a valid slot, which leaves the checksum as the check that catches it.
    flipped[bytes.size() - 30] ^= 0x01;  // in a balance: the checksum disagrees
    std::string inRecord = bytes;
    // The first record's bytes start at offset 37 (22 + 5 + 5 + 5), so this changes an 'a' inside
    // it.
    inRecord[60] = 'z';
    std::string checksum = bytes;
    // Offset 14 follows the mark (4) and the length (10): the first hex digit of the checksum. The
    // choice between '0' and '1' makes sure that the digit really changes.
    checksum[14] = checksum[14] == '0' ? '1' : '0';
    std::string mark = bytes;
    mark[0] = 'X';
    std::string badLength = bytes;
    // The first digit of the length; the header then fails to parse before any body length is
    // compared.
    badLength[4] = 'x';
    const Case cases[] = {
        {"a byte of a balance", flipped},
        {"a byte of a record", inRecord},
        {"the checksum", checksum},
        {"the mark", mark},
        {"the length field", badLength},
        {"a byte more than its length", bytes + "!"},
        {"another file's bytes", std::string(200, ' ')},
    };
    for (const Case& c : cases) {
        const JournalRead read = decodeJournal(c.bytes);
        EXPECT_EQ(read.state, JournalState::Damaged) << c.what;
        EXPECT_TRUE(read.journal.records.empty()) << c.what;
    }
}

TEST(RegisterJournal, ABodyWhoseChecksumAgreesButDoesNotParseIsDamaged) {
    // A body the writer would never make, with a checksum that matches it.
    const std::string body = "00001000010000x";
    char header[32];
    std::snprintf(header, sizeof header, "HFJ1%010zu%08X", body.size(),
                  static_cast<unsigned>(crc32(body)));
    EXPECT_EQ(decodeJournal(header + body).state, JournalState::Damaged);
}

TEST(RegisterJournal, AReplacementCutOrChangedIsNotTaken) {
    const std::string bytes = encodeJournal(replacing());
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_EQ(decodeJournal(std::string_view(bytes).substr(0, length)).state,
                  JournalState::CutShort)
            << "cut at " << length;
    std::string checksum = bytes;
    // The last byte of the file is the last hex digit of the new register's checksum, here the '8'
    // of FEDCBA98. It belongs to the body, so the journal's own checksum no longer agrees.
    checksum[bytes.size() - 1] = checksum[bytes.size() - 1] == 'A' ? 'B' : 'A';
    EXPECT_EQ(decodeJournal(checksum).state, JournalState::Damaged);
}

TEST(RegisterJournal, ChecksumIsTheStandardCrc32) {
    EXPECT_EQ(crc32(""), 0u);
    // The published check value of this CRC-32. Nine bytes take one step of eight and one single
    // byte, so both loops run.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    // Eight bytes a step and one at a time agree for every length and alignment.
    auto bitByBit = [](std::string_view bytes) {
        std::uint32_t crc = 0xFFFFFFFFu;
        // The unsigned type matters: a negative char would be sign-extended and disturb the upper
        // bits of crc.
        for (unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return crc ^ 0xFFFFFFFFu;
    };
    std::string bytes;
    // 37 is odd, so the 64 values are all different modulo 256, and some have the high bit set.
    for (int n = 0; n < 64; ++n) bytes += static_cast<char>(n * 37 + 11);
    for (std::size_t start = 0; start < 8; ++start)
        for (std::size_t length = 0; start + length <= bytes.size(); ++length) {
            const std::string_view part = std::string_view(bytes).substr(start, length);
            EXPECT_EQ(crc32(part), bitByBit(part)) << start << "+" << length;
        }
}

}  // namespace
}  // namespace homefin
