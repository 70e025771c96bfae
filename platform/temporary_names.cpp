/*
 * Recognises a leftover by the shape of its name alone, without looking at the disk.
 */
#include "platform/temporary_names.h"

#include <cctype>
#include <cstddef>

namespace homefin {
namespace {

constexpr std::size_t kUniqueLength = 6;  // the XXXXXX mkostemp fills in

// The casts keep bytes over 127 from reaching toupper as negative values.
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool isLeftoverTemporary(std::string_view entry, std::string_view name) {
    // For MEMO.DAT, 8 characters, the entry must have 16: two dots and the unique six. Checked
    // first, this keeps the indexes below in range.
    if (name.empty() || entry.size() != name.size() + 2 + kUniqueLength) return false;
    if (entry.front() != '.' || entry[name.size() + 1] != '.') return false;
    if (!sameLetters(entry.substr(1, name.size()), name)) return false;
    for (char c : entry.substr(name.size() + 2))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace homefin
