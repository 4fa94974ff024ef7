// The real terminal through ncursesw (being written).
#include "core/curses_terminal.hpp"
