/*
 * Looks the terminal type up in terminfo without starting curses, and refuses it unless it has a
 * cursor-positioning string.
 */
#include "platform/terminal_check.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

#include <cstdlib>

namespace homefin {

std::string terminalProblem() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return "this program needs a terminal";
    const char* type = std::getenv("TERM");
    const std::string refusal = std::string("cannot use the terminal type ") +
                                (type != nullptr && *type != '\0' ? type : "(TERM is not set)");
    int status = 0;
    // With a status pointer setupterm returns its error; with a null one it would print a message
    // and exit.
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return refusal;
    const char* move = tigetstr(const_cast<char*>("cup"));
    const bool placesCursor =
        move != nullptr && move != reinterpret_cast<const char*>(-1) && *move != '\0';
    // Frees the entry that move points into, so the answer is worked out before.
    del_curterm(cur_term);
    return placesCursor ? "" : refusal;
}

}  // namespace homefin
