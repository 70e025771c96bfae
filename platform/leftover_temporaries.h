#pragma once
// The temporary files a whole-file write leaves when a kill stops it before the new file takes
// the old one's place: an Output file is written as ".NAME.XXXXXX" beside NAME (Drives::open)
// and renamed over it when it is closed. Nothing reads such a file; the program that writes
// NAME removes what an earlier session left of it once it holds the session lock of the data
// drive (so no other session can be writing one), and `homefin check` names any it finds.

#include <initializer_list>
#include <string_view>

#include "platform/drives.h"
#include "platform/temporary_names.h"

namespace homefin {

// Removes the temporary files of writes of `names` on the drive; what cannot be removed stays
// for a later start. Links and directories are never touched.
void removeLeftoverTemporaries(const Drives& drives, char drive,
                               std::initializer_list<std::string_view> names);

}  // namespace homefin
