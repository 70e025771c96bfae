#pragma once
// The hand-over block: the one record that survives from program to program. Every field is
// carried whole across every hand-over, including those no program of the suite reads.

#include <array>
#include <cstdint>
#include <string>

namespace homefin {

// Indices into handoverText.
enum HandoverTextIndex {
    searchScope = 0,
    programDrive = 1,
    dataDrive = 2,
    handoverDate = 3,
    printerDevice = 4
};

struct HandoverBlock {
    std::int16_t handoverMenu = 1;
    std::int16_t handoverItem = 1;
    std::int16_t monochrome = 0;
    std::array<std::string, 5> handoverText{};
    std::array<std::string, 25> calcKeyLabel{};
    std::array<std::int16_t, 25> reserved{};
    std::array<std::int16_t, 25> calcKeyRow{};
    std::array<std::int16_t, 25> calcKeyCol{};
    std::string calcDisplay;
    std::string calcMemory;
    std::int16_t calcMemoryDigits = 0;
    std::int16_t calcMemoryPoint = 0;
    std::int16_t menuPositionKept = 0;
    std::array<std::int16_t, 18> errorCode{};
    std::array<std::string, 18> errorText{};
    std::string errorFooter;

    char programDriveLetter() const { return driveLetter(programDrive); }
    char dataDriveLetter() const { return driveLetter(dataDrive); }
    friend bool operator==(const HandoverBlock&, const HandoverBlock&) = default;

  private:
    char driveLetter(int index) const {
        return handoverText[index].empty() ? '\0' : handoverText[index][0];
    }
};

// The block as text for the next program (one escaped field per line, in field order).
std::string serializeBlock(const HandoverBlock& block);
// Reads a block back; false (and `block` untouched) when the text is damaged in any way.
bool deserializeBlock(const std::string& text, HandoverBlock& block);

// The display date MM/DD/YY from handoverDate (characters 1-2, 4-5 and 7-8, whatever the
// separators were).
std::string displayDate(const HandoverBlock& block);

}  // namespace homefin
