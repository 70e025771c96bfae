#pragma once
// Whether the terminal on a descriptor has gone away (the window closed, the line hung up). A
// wait for a key that came back empty because of a signal or a timeout is no hang-up: only the
// descriptor's own report of a hang-up or an error counts, and an interrupted look is looked
// at again.

namespace homefin {

bool terminalGone(int fd);

}  // namespace homefin
