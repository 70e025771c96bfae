// The floor of a hand-over: a program that does nothing, linked as the suite's programs are (the
// C++ library and ncurses, dynamically unless the programs are linked statically), so that its
// start loads the same libraries a program of the suite loads. The work it never does only
// keeps those libraries among the ones it needs.

#include <curses.h>

#include <string>

int main(int argc, char**) {
    if (argc > 1000) {
        const std::string text(static_cast<std::size_t>(argc), 'x');
        initscr();
        return static_cast<int>(text.size());
    }
    return 0;
}
