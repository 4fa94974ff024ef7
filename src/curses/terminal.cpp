// The real terminal through ncursesw: draws the cells that changed since the
// last frame, waits for key bytes with poll() and decodes them, follows
// resizes, lends the terminal to children and gives it back as it was.
#include "curses/terminal.hpp"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <limits>
#include <stdexcept>

#include "core/cp437.hpp"
#include "core/failure.hpp"
#include "core/key_decoder.hpp"
#include "core/keyboard.hpp"
#include "core/posix_io.hpp"
#include "core/printable.hpp"
#include "core/text_screen.hpp"
#include "curses/guard.hpp"
#include "curses/terminfo.hpp"

namespace curses {

// The core's screen model and keys, drawn and decoded here.
using core::Cell;
using core::cp437_to_unicode;
using core::cp437_to_utf8;
using core::CursorShape;
using core::DecodedKey;
using core::kColumns;
using core::Key;
using core::KeyDecoder;
using core::KeyEvent;
using core::kRows;
using core::Terminal;
using core::TextScreen;
using core::UniqueFd;
using core::write_all;

namespace {

// Shown instead of the program while the terminal is smaller than 80x25.
constexpr const char* kTooSmallLines[] = {
    "BANNERLY needs a terminal of at least 80 columns and 25 rows.",
    "This one has %d columns and %d rows: please enlarge it.",
    "Ctrl+C leaves the program.",
};

constexpr int kInterruptStatus = 130;     // Ctrl+C, as the shell reports an interrupted program
constexpr int kTerminalLostStatus = 129;  // the terminal hung up
constexpr double kForever = std::numeric_limits<double>::infinity();
// How long a terminal may take to report that it has grown (tmux resizes its
// panes in batches) while keys typed at the grown terminal already arrive.
constexpr double kGrowLag = 0.25;

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to ANSI.
constexpr std::array<short, 8> kPcToAnsi = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                            COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
short ansi_colour(int pc) {
  return static_cast<short>(kPcToAnsi[pc & 7] + (pc >= 8 ? 8 : 0));
}

enum class ColourMode { sixteen, eight, none };
enum CursorMode { hidden = 0, overwrite = 1, insert = 2 };

// What the display shows: the cells and the cursor.
struct Frame {
  std::array<std::array<Cell, kColumns>, kRows> cells{};
  int cursor_row = 1;
  int cursor_column = 1;
  int cursor_mode = hidden;
};

// Sends bytes straight to the terminal. ncurses writes its own buffer out at
// the end of every update, so nothing of its output is waiting behind these.
void send_now(int fd, const std::string& bytes) {
  write_all(fd, bytes);
}

// Terminals that take xterm's bracketed-paste mode though their entry may not say so.
bool xterm_like(const char* type) {
  static constexpr std::string_view kFamilies[] = {"xterm", "tmux",    "screen", "rxvt",    "alacritty",
                                                   "kitty", "foot",    "st-",    "wezterm", "vte",
                                                   "gnome", "konsole", "iterm",  "contour", "ghostty"};
  const std::string_view name = type ? type : "";
  for (const std::string_view family : kFamilies)
    if (name.starts_with(family)) return true;
  return false;
}

}  // namespace

struct CursesTerminal::Impl {
  Impl(int input, int output, const std::string& type);
  ~Impl();

  void init_colours();
  void put_cell(int row, int column, const Cell& cell);
  void apply_cursor(int mode);
  void draw(const Frame& frame);
  bool too_small() const { return LINES < kRows || COLS < kColumns; }
  void draw_notice();
  void wait_until_big_enough();
  void follow_resize();
  void read_input();
  void wait_for_input(double until);
  std::string attributes_text(int fg, int bg, bool blink) const;
  std::string plain_picture(const TextScreen& screen) const;

  int input_fd;
  int output_fd;
  TerminalGuard guard;  // first: ncurses leaves signals alone that already have handlers
  FilePtr in_file;
  FilePtr out_file;
  std::unique_ptr<SCREEN, ScreenDeleter> screen;
  KeyDecoder decoder;
  struct HeldKey {
    DecodedKey key;
    double at;
  };
  std::deque<HeldKey> held;  // keys typed just before the terminal was big enough, first out
  // When input came: the latest read and the one before it; how many keys were
  // taken from the latest; whether the key last taken shared its read.
  double read_at = -kForever;
  double read_before_at = -kForever;
  int keys_of_read = 0;
  bool last_key_shared = false;
  double last_key_read_at = -kForever;
  double last_key_prior_at = -kForever;
  ColourMode colours = ColourMode::none;
  short pair_base = 1;            // 0 on eight colours with only 64 pairs: black on black goes without
  bool has_cursor_style = false;  // the terminal can set the cursor's shape
  std::string paste_on;           // turns bracketed paste on and off ("" when the terminal has none)
  std::string paste_off;
  Frame shown;  // what the display shows, when shown_valid
  bool shown_valid = false;
  Frame latest;  // the frame last presented, kept for redraws
  bool have_latest = false;
  const TextScreen* latest_screen = nullptr;  // generations count per screen
  std::uint64_t latest_generation = 0;
  int shown_cursor_mode = -1;
  bool suspended = false;
  // A child went on on the terminal's own screen (the shell): what it left
  // there is cleared when the program ends, on every way out.
  bool own_screen_lent = false;
  std::string reset_text;
};

CursesTerminal::Impl::Impl(int input, int output, const std::string& type)
    : input_fd(input), output_fd(output), guard(input, output) {
  if (!::isatty(input_fd)) throw std::runtime_error("standard input is not a terminal");
  choose_utf8_locale();
  in_file = open_stream(input_fd, "r");
  out_file = open_stream(output_fd, "w");
  // The size is the terminal's own, never a COLUMNS or LINES left in the
  // environment by a shell or a user.
  use_env(FALSE);
  use_tioctl(TRUE);
  screen.reset(newterm(type.empty() ? nullptr : type.c_str(), out_file.get(), in_file.get()));
  const char* name = type.empty() ? std::getenv("TERM") : type.c_str();
  if (!screen) throw std::runtime_error(std::string("unknown terminal type \"") + (name ? name : "") + "\"");
  // A terminal that cannot place the cursor would show a blank screen that waits for keys.
  if (capability("cup") == nullptr) {
    endwin();
    throw std::runtime_error(std::string("terminal type \"") + (name ? name : "") +
                             "\" cannot place the cursor; the full-screen program needs one that can");
  }
  raw();  // Ctrl+C, Ctrl+S, Ctrl+Q and Ctrl+Z reach the program as keys
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // the key decoder reads every form itself
  typeahead(-1);          // never cut a frame short because keys are waiting
  scrollok(stdscr, FALSE);
  has_cursor_style = !capability_text("Ss", 2).empty();
  init_colours();
  // Pasted text arrives marked, so that it can never act as command keys.
  paste_on = capability_text("BE");
  paste_off = capability_text("BD");
  if (paste_on.empty() && xterm_like(termname())) {
    paste_on = "\x1b[?2004h";
    paste_off = "\x1b[?2004l";
  }
  decoder.set_paste_markers(capability_text("PS"), capability_text("PE"));
  reset_text = paste_off + capability_text("Se") + capability_text("sgr0") + capability_text("cnorm") +
               capability_text("rmcup");
  guard.set_reset_text(reset_text);
  guard.set_setup_text(capability_text("smcup") + paste_on);
  send_now(output_fd, paste_on);
}

CursesTerminal::Impl::~Impl() {
  if (!suspended) {
    send_now(output_fd, paste_off);
    endwin();
    if (has_cursor_style) send_now(output_fd, capability_text("Se"));
  }
  if (own_screen_lent) send_now(output_fd, capability_text("clear"));
  guard.disarm();
  guard.discard_typeahead();
}

// Pairs by PC colours: 1 + fg * 8 + bg on sixteen colours; on eight, the
// bright foregrounds are bold and pair fg * 8 + bg (from 1 when pairs allow).
void CursesTerminal::Impl::init_colours() {
  if (!has_colors() || start_color() == ERR) return;
  use_default_colors();  // pair 0 is the terminal's own: nothing to send after a reset
  if (COLORS >= 16 && COLOR_PAIRS > 16 * 8) {
    colours = ColourMode::sixteen;
    for (int fg = 0; fg < 16; ++fg)
      for (int bg = 0; bg < 8; ++bg)
        init_pair(static_cast<short>(1 + fg * 8 + bg), ansi_colour(fg), ansi_colour(bg));
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    colours = ColourMode::eight;
    pair_base = COLOR_PAIRS > 64 ? 1 : 0;
    for (int fg = 0; fg < 8; ++fg)
      for (int bg = 0; bg < 8; ++bg)
        if (pair_base + fg * 8 + bg > 0)
          init_pair(static_cast<short>(pair_base + fg * 8 + bg), ansi_colour(fg), ansi_colour(bg));
  }
}

void CursesTerminal::Impl::put_cell(int row, int column, const Cell& cell) {
  wchar_t glyph[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.code)), L'\0'};
  attr_t attrs = cell.blink ? A_BLINK : A_NORMAL;
  short pair = 0;
  switch (colours) {
    case ColourMode::sixteen:
      pair = static_cast<short>(1 + cell.fg * 8 + cell.bg);
      break;
    case ColourMode::eight:
      pair = static_cast<short>(pair_base + (cell.fg & 7) * 8 + cell.bg);
      if (cell.fg >= 8) attrs |= A_BOLD;
      if (pair == 0) {  // black on black has no pair of its own here
        pair = static_cast<short>(7 * 8);
        if (cell.fg == 0)
          glyph[0] = L' ';
        else
          attrs = (attrs & ~A_BOLD) | A_DIM;
      }
      break;
    case ColourMode::none:
      if (cell.fg >= 8) attrs |= A_BOLD;
      if (cell.bg != 0) attrs |= A_REVERSE;
      break;
  }
  cchar_t cc{};
  setcchar(&cc, glyph, attrs, pair, nullptr);
  // The last cell of an exactly 80x25 terminal reports an error but is drawn.
  mvadd_wch(row - 1, column - 1, &cc);
}

// Overwrite mode shows an underline cursor and insert mode a block, as on the PC.
void CursesTerminal::Impl::apply_cursor(int mode) {
  if (mode == shown_cursor_mode) return;
  if (mode == hidden) {
    curs_set(0);
  } else {
    curs_set(1);
    if (has_cursor_style) send_now(output_fd, capability_text("Ss", mode == insert ? 2 : 4));
    if (!has_cursor_style && mode == insert) curs_set(2);
  }
  shown_cursor_mode = mode;
}

void CursesTerminal::Impl::draw(const Frame& frame) {
  const bool all = !shown_valid;
  // Beside and below the 80x25 screen the terminal keeps its own colours, so
  // the end of every update resets the attributes in the fewest bytes.
  if (all) werase(stdscr);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (all || frame.cells[r][c] != shown.cells[r][c]) put_cell(r + 1, c + 1, frame.cells[r][c]);
  wmove(stdscr, frame.cursor_row - 1, std::min(frame.cursor_column, kColumns) - 1);
  apply_cursor(frame.cursor_mode);
  wnoutrefresh(stdscr);
  doupdate();
  shown = frame;
  shown_valid = true;
}

void CursesTerminal::Impl::draw_notice() {
  werase(stdscr);
  const int top = std::max(0, LINES / 2 - 1);
  for (int i = 0; i < static_cast<int>(std::size(kTooSmallLines)); ++i) {
    char line[128];
    std::snprintf(line, sizeof line, kTooSmallLines[i], COLS, LINES);
    const int length = static_cast<int>(std::strlen(line));
    mvaddnstr(top + i, std::max(0, (COLS - length) / 2), line, COLS);
  }
  curs_set(0);
  shown_cursor_mode = hidden;
  wnoutrefresh(stdscr);
  doupdate();
  shown_valid = false;
}

// The program stands still behind the notice; keys typed meanwhile are
// dropped, except Ctrl+C, which still ends it, and those of the last moment
// before the terminal was big enough again.
void CursesTerminal::Impl::wait_until_big_enough() {
  while (too_small()) {
    draw_notice();
    pollfd fds[2] = {{input_fd, POLLIN, 0}, {guard.resize_fd(), POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents != 0) follow_resize();
    if (fds[0].revents != 0) {
      read_input();
      const double now = monotonic_seconds();
      while (auto key = decoder.next(now)) {
        if (*key == DecodedKey{KeyEvent::interrupt}) throw TerminalInterrupt{kInterruptStatus};
        held.push_back({std::move(*key), now});
      }
    }
    // A terminal that grows tells the program a little after it took keys
    // again: only keys older than that are dropped.
    const double now = monotonic_seconds();
    while (!held.empty() && held.front().at < now - kGrowLag) held.pop_front();
  }
  clearok(curscr, TRUE);
  shown_valid = false;
}

// Takes the new size; the caller redraws.
void CursesTerminal::Impl::follow_resize() {
  guard.take_resize();
  winsize ws{};
  if (::ioctl(output_fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
    resize_term(ws.ws_row, ws.ws_col);
  clearok(curscr, TRUE);
  shown_valid = false;
  // After a stop the terminal shows its cursor whatever curses believes.
  curs_set(1);
  shown_cursor_mode = -1;
}

void CursesTerminal::Impl::read_input() {
  char buffer[4096];
  const ssize_t n = ::read(input_fd, buffer, sizeof buffer);
  if (n > 0) {
    read_before_at = read_at;
    read_at = monotonic_seconds();
    keys_of_read = 0;
    decoder.feed(std::string_view(buffer, static_cast<std::size_t>(n)), read_at);
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    throw TerminalInterrupt{kTerminalLostStatus};
  }
}

// Sleeps in poll() until input, a resize or the time `until` (never spins).
void CursesTerminal::Impl::wait_for_input(double until) {
  int ms = -1;
  if (until != kForever) {
    const double left = (until - monotonic_seconds()) * 1000.0;
    ms = left <= 0 ? 0 : static_cast<int>(std::min(std::ceil(left), 1e9));
  }
  pollfd fds[2] = {{input_fd, POLLIN, 0}, {guard.resize_fd(), POLLIN, 0}};
  if (::poll(fds, 2, ms) <= 0) return;
  if (fds[1].revents != 0) {
    follow_resize();
    if (too_small()) wait_until_big_enough();
    if (have_latest) draw(latest);
  }
  if (fds[0].revents != 0) read_input();
}

CursesTerminal::CursesTerminal() : impl_(std::make_unique<Impl>(STDIN_FILENO, STDOUT_FILENO, "")) {}

CursesTerminal::CursesTerminal(int input_fd, int output_fd, const std::string& terminal_type)
    : impl_(std::make_unique<Impl>(input_fd, output_fd, terminal_type)) {}

CursesTerminal::~CursesTerminal() = default;

void CursesTerminal::present(const TextScreen& screen) {
  Impl& t = *impl_;
  if (t.suspended) return;
  pollfd resize{t.guard.resize_fd(), POLLIN, 0};
  if (::poll(&resize, 1, 0) > 0) t.follow_resize();
  if (t.too_small()) t.wait_until_big_enough();

  Frame& f = t.latest;
  const int mode = !screen.cursor_visible()                       ? hidden
                   : screen.cursor_shape() == CursorShape::insert ? insert
                                                                  : overwrite;
  const bool cells_same = t.have_latest && t.shown_valid && &screen == t.latest_screen &&
                          screen.generation() == t.latest_generation;
  const bool same = cells_same && f.cursor_row == screen.raw_cursor_row() &&
                    f.cursor_column == screen.raw_cursor_column() && f.cursor_mode == mode;
  if (same) return;
  if (!cells_same)
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) f.cells[r][c] = screen.cell(r + 1, c + 1);
  f.cursor_row = screen.raw_cursor_row();
  f.cursor_column = screen.raw_cursor_column();
  f.cursor_mode = mode;
  t.latest_screen = &screen;
  t.latest_generation = screen.generation();
  t.have_latest = true;
  t.draw(f);
}

std::optional<Key> CursesTerminal::next_key(double timeout_seconds) {
  Impl& t = *impl_;
  const double deadline = timeout_seconds < 0 ? kForever : monotonic_seconds() + timeout_seconds;
  bool looked = false;
  for (;;) {
    for (;;) {
      std::optional<DecodedKey> key;
      if (!t.held.empty()) {
        key = std::move(t.held.front().key);
        t.held.pop_front();
      } else {
        key = t.decoder.next(monotonic_seconds());
      }
      if (!key) break;
      if (Key* typed = std::get_if<Key>(&*key)) {
        t.last_key_shared = ++t.keys_of_read > 1 || t.decoder.has_pending();
        t.last_key_read_at = t.read_at;
        t.last_key_prior_at = t.read_before_at;
        return std::move(*typed);
      }
      if (std::get<KeyEvent>(*key) == KeyEvent::interrupt) throw TerminalInterrupt{kInterruptStatus};
      ::beep();  // a character without a CP437 code
    }
    // The rest of an escape sequence is worth its short wait even when the caller's time is up.
    if (auto rest = t.decoder.deadline()) {
      t.wait_for_input(*rest);
      continue;
    }
    // Always look at the terminal once, so a poll without waiting sees keys typed.
    if (looked && monotonic_seconds() >= deadline) return std::nullopt;
    t.wait_for_input(deadline);
    looked = true;
  }
}

bool CursesTerminal::last_key_alone(double gap) {
  Impl& t = *impl_;
  if (t.last_key_shared || !t.held.empty() || t.decoder.has_pending()) return false;
  if (t.last_key_read_at - t.last_key_prior_at < gap) return false;
  // Nothing more may follow within the gap.
  const double until = t.last_key_read_at + gap;
  while (t.read_at == t.last_key_read_at && monotonic_seconds() < until) t.wait_for_input(until);
  return t.read_at == t.last_key_read_at;
}

double CursesTerminal::time_of_day() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(ts.tv_nsec) / 1e9;
}

void CursesTerminal::sleep_for(double seconds) {
  if (!(seconds > 0)) return;
  const double until = monotonic_seconds() + seconds;
  timespec target{};
  target.tv_sec = static_cast<time_t>(until);
  target.tv_nsec = static_cast<long>((until - std::floor(until)) * 1e9);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR) {
  }
}

void CursesTerminal::beep() {
  ::beep();
}

// The terminal has no speaker of its own: a tone is its bell.
void CursesTerminal::tone(int, double) {
  ::beep();
}

void CursesTerminal::suspend() {
  Impl& t = *impl_;
  if (t.suspended) return;
  if (t.has_cursor_style) send_now(t.output_fd, capability_text("Se"));
  send_now(t.output_fd, t.paste_off);
  def_prog_mode();
  endwin();
  t.suspended = true;
  t.guard.set_in_program(false);
}

// The terminal's own strings for a PC colour pair, from a plain start.
std::string CursesTerminal::Impl::attributes_text(int fg, int bg, bool blink) const {
  std::string out = capability_text("sgr0");
  switch (colours) {
    case ColourMode::sixteen:
      out += capability_text("setaf", ansi_colour(fg)) + capability_text("setab", ansi_colour(bg));
      break;
    case ColourMode::eight:
      out += capability_text("setaf", ansi_colour(fg & 7)) + capability_text("setab", ansi_colour(bg));
      if (fg >= 8) out += capability_text("bold");
      break;
    case ColourMode::none:
      if (fg >= 8) out += capability_text("bold");
      if (bg != 0) out += capability_text("rev");
      break;
  }
  if (blink) out += capability_text("blink");
  return out;
}

// The screen as terminal bytes for the terminal's own screen, where a child
// goes on: the whole display cleared in the screen's current colour, every
// cell of the 80x25 area written (so the colour holds on terminals that clear
// in their own), the cursor shown at the screen's cursor and the current
// colour left set for what the child writes.
std::string CursesTerminal::Impl::plain_picture(const TextScreen& screen) const {
  const int fg = screen.foreground() & 15;
  const bool blink = screen.foreground() >= 16;
  const int bg = screen.background() & 7;
  const std::string current = attributes_text(fg, bg, blink);
  std::string out = current + capability_text("clear");
  const char* cup = capability("cup");
  if (cup == nullptr) return out + capability_text("cnorm");
  // Without the delayed wrap the last cell would scroll the display.
  const bool last_cell_safe = tigetflag("xenl") > 0 || COLS > kColumns || LINES > kRows;
  std::optional<Cell> look;
  for (int r = 1; r <= kRows; ++r) {
    out += tiparm(cup, r - 1, 0);
    for (int c = 1; c <= kColumns; ++c) {
      if (r == kRows && c == kColumns && !last_cell_safe) break;
      const Cell& cell = screen.cell(r, c);
      if (!look || look->fg != cell.fg || look->bg != cell.bg || look->blink != cell.blink)
        out += attributes_text(cell.fg, cell.bg, cell.blink);
      look = cell;
      out += cp437_to_utf8(std::string(1, static_cast<char>(cell.code)));
    }
  }
  out += current;
  out += tiparm(cup, screen.raw_cursor_row() - 1, std::min(screen.raw_cursor_column(), kColumns) - 1);
  return out + capability_text("cnorm");
}

void CursesTerminal::suspend_showing(const TextScreen& screen) {
  Impl& t = *impl_;
  if (t.suspended) return;
  const std::string picture = t.plain_picture(screen);
  suspend();
  send_now(t.output_fd, picture);
  if (!t.own_screen_lent) t.guard.set_reset_text(t.reset_text + capability_text("clear"));
  t.own_screen_lent = true;
}

void CursesTerminal::resume() {
  Impl& t = *impl_;
  if (!t.suspended) return;
  t.suspended = false;
  t.guard.set_in_program(true);
  reset_prog_mode();
  send_now(t.output_fd, t.paste_on);
  // The child may have seen a resize that the program did not.
  t.follow_resize();
  t.shown_cursor_mode = -1;
}

int run_on_terminal(const std::function<int(Terminal&)>& run) {
  return run_with_terminal([&](CursesTerminal& terminal) { return run(terminal); },
                           [](const std::exception& e) {
                             // The terminal is restored by now: the report lands on the shell's screen.
                             std::fprintf(stderr, "bannerly: %s\n", core::printable_lines(e.what()).c_str());
                             return 1;
                           });
}

}  // namespace curses
