// The floor of a curses start: a minimal ncurses program that draws one
// coloured 80x25 screen of block and box glyphs, ends its last row with a
// mark the benchmark waits for, and leaves at the first key.
#include <curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_RED);
  attrset(COLOR_PAIR(1));
  for (int row = 0; row < 24; ++row) {
    move(row, 0);
    for (int column = 0; column < 80; ++column) addstr((row + column) % 3 == 0 ? "█" : "═");
  }
  mvaddstr(24, 0, "SCREEN DRAWN");
  refresh();
  getch();
  endwin();
  return 0;
}
