#pragma once
// A hook for the kill -9 and window-close tests of the real programs. With
// HOMEFIN_TEST_KILL_AT=N in the environment, the process kills itself with SIGKILL just before
// its N-th change to a file on a drive (a write, a sync, a rename, a removal), so that a test
// can stop a program at every point of a batch and see what a kill there leaves on the disk.
// With HOMEFIN_TEST_HOLD_AT=N it stops there instead until it is asked to end (at most 20
// seconds), after creating the file HOMEFIN_TEST_HOLD_NOTE names, so that a test can close the
// window in the middle of a save and see the save finished. With HOMEFIN_TEST_CHANGE_LOG naming
// a file, each change appends a line to it ("write TRANSACT.DAT"), so that the test can say
// where each point lies. Without the variables nothing happens.

#include <filesystem>

namespace homefin {

// `what`: "write", "sync", "rename" or "remove"; `file`: the file changed.
void beforeFileChange(const char* what, const std::filesystem::path& file);

}  // namespace homefin
