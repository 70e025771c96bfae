#pragma once
// The names of the temporary files of whole-file writes: an Output file is written as
// ".NAME.XXXXXX" beside NAME (Drives::open) and renamed over it when it is closed.

#include <string_view>

namespace homefin {

// True when `entry` is a temporary file of a write of `name` (the name without regard to case).
bool isLeftoverTemporary(std::string_view entry, std::string_view name);

}  // namespace homefin
