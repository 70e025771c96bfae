#pragma once
// Whether the programs can run on the terminal at hand, asked before anything is created or
// started: standard input and output must be a terminal whose type is known and that can place
// the cursor (TERM=dumb and printing terminals cannot show the screen).

#include <string>

namespace homefin {

// "" when the terminal can be used; otherwise what is wrong, in the words the programs use.
std::string terminalProblem();

}  // namespace homefin
