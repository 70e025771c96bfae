#pragma once
// Reading the tables a program keeps in a sequential file on its program disk (REGFIND.DAT,
// holdrec.dat): items in a fixed order, numbers that must lie within a range. The reader notes
// where the file fell short, so that the program keeps its built-in table and says so.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace homefin {

struct TableReadFaults {
    bool cutShort = false;  // the file ended before the last block was complete
    bool damaged = false;   // an item was no usable number (the built-in value was kept)
};

class TableItems {
  public:
    TableItems(std::string_view text, TableReadFaults& faults) : text_(text), faults_(faults) {}

    // The next item; false (and cut short) at the end of the file.
    bool text(std::string& item);
    // The next item as a whole number within [low, high]. Nothing at the end of the file; an
    // item that is no such number marks the file damaged and gives `fallback`.
    std::optional<int> number(int low, int high, int fallback);
    void markDamaged() { faults_.damaged = true; }

    // Each of `items` in turn; false at the end of the file.
    bool texts(std::span<std::string> items);
    // Each of `values` in turn as a number within [low, high] (one that is no such number keeps
    // its value); false at the end of the file.
    bool numbers(std::span<int> values, int low, int high);
    // A count (0 to maxLines) and that many lines. False without a usable count, since the rest
    // of the file cannot then be told apart, and at the end of the file.
    bool countedLines(int maxLines, std::vector<std::string>& lines);

  private:
    std::string_view text_;
    std::size_t position_ = 0;
    TableReadFaults& faults_;
};

// A table file read block by block into the built-in `form` of a `Read` result, which also
// gives how many blocks were complete (`readBlocks` returns that) and the faults found.
template <typename Read, typename ReadBlocks>
Read readTableFile(std::string_view text, ReadBlocks readBlocks) {
    Read result;
    TableReadFaults faults;
    TableItems items(text, faults);
    result.blocksRead = readBlocks(items, result.form);
    result.cutShort = faults.cutShort;
    result.damaged = faults.damaged;
    return result;
}

// One line of numbers separated by commas, ending in CR LF.
std::string numberLine(std::span<const int> values);
// The lines as countedLines reads them: their count, then each line quoted.
std::string countedLinesText(const std::vector<std::string>& lines);

}  // namespace homefin
