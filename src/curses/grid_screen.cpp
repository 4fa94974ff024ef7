// A GridTerminal on ncursesw: the cells that changed since the last frame
// are drawn, colour pairs are made as the frames need them, keys come
// through the key decoder, resizes end a key wait so the face redraws.
#include "curses/grid_screen.hpp"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/key_decoder.hpp"
#include "core/posix_io.hpp"
#include "core/printable.hpp"
#include "core/unique_fd.hpp"
#include "curses/guard.hpp"
#include "curses/terminfo.hpp"

namespace curses {
namespace {

// What a shell reports for a program ended by SIGINT, 128 + 2; the status below is 128 + 1, as for
// SIGHUP.
constexpr int kInterruptStatus = 130;
constexpr int kTerminalLostStatus = 129;

// Thrown out of a key wait to end the preview: Ctrl+C, or the terminal is gone.
struct Interrupt {
  int exit_status;
};

core::UniqueFd open_tty() {
  core::UniqueFd fd(::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY));
  if (!fd.is_open())
    throw std::runtime_error("no terminal to show the preview on (/dev/tty cannot be opened)");
  return fd;
}

class GridScreen : public core::GridTerminal {
 public:
  GridScreen();
  ~GridScreen() override;
  GridScreen(const GridScreen&) = delete;
  GridScreen& operator=(const GridScreen&) = delete;

  int columns() const override { return COLS; }
  int rows() const override { return LINES; }
  void present(const core::CellGrid& grid, std::optional<std::pair<int, int>> cursor) override;
  std::optional<core::Key> next_key(double timeout_seconds) override;
  void beep() override { ::beep(); }

 private:
  void put_cell(int row, int column, const core::GridCell& cell);
  bool follow_resize();
  void read_input();

  // Members are destroyed in reverse order: screen_ before the streams it was made on, and guard_
  // before tty_, whose descriptor its destructor may still use.
  core::UniqueFd tty_;
  TerminalGuard guard_;  // before ncurses, which leaves signals alone that already have handlers
  FilePtr in_;
  FilePtr out_;
  std::unique_ptr<SCREEN, ScreenDeleter> screen_;
  core::KeyDecoder decoder_;
  std::string paste_off_;
  bool colours_ = false;
  // The last frame drawn; empty makes the next present() draw every cell.
  std::optional<core::CellGrid> shown_;
};

// If the constructor throws, ~GridScreen does not run, but the members' destructors do, so guard_
// still puts the terminal modes back.
GridScreen::GridScreen() : tty_(open_tty()), guard_(tty_.get(), tty_.get()) {
  // Before newterm, since ncurses takes the character encoding from the locale.
  choose_utf8_locale();
  in_ = open_stream(tty_.get(), "r");
  out_ = open_stream(tty_.get(), "w");
  screen_.reset(newterm(nullptr, out_.get(), in_.get()));
  const char* type = std::getenv("TERM");
  if (!screen_) throw std::runtime_error(std::string("unknown terminal type \"") + (type ? type : "") + "\"");
  if (capability_text("cup").empty()) {
    // Called by hand because the guard has no reset text yet and would restore only the modes.
    endwin();
    throw std::runtime_error(std::string("terminal type \"") + (type ? type : "") +
                             "\" cannot place the cursor; the preview needs one that can");
  }
  // Ctrl+C now arrives as a byte instead of raising SIGINT; next_key() turns the decoder's
  // interrupt event into Interrupt.
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // the key decoder reads every form itself
  // Otherwise ncurses may put off drawing while typed input is waiting.
  typeahead(-1);
  colours_ = has_colors() && start_color() != ERR;
  // Lets -1 stand for the terminal's own colour, which put_cell() passes to alloc_pair.
  if (colours_) use_default_colors();
  std::string paste_on = capability_text("BE");
  paste_off_ = capability_text("BD");
  // Without a terminfo entry the usual bracketed paste sequences serve; on and off are replaced
  // together so that they match.
  if (paste_on.empty()) {
    paste_on = "\x1b[?2004h";
    paste_off_ = "\x1b[?2004l";
  }
  decoder_.set_paste_markers(capability_text("PS"), capability_text("PE"));
  // Handed over before paste mode is turned on, so a signal arriving in between already finds the
  // text that turns it off.
  guard_.set_reset_text(paste_off_ + capability_text("sgr0") + capability_text("cnorm") +
                        capability_text("rmcup"));
  core::write_all(tty_.get(), paste_on);
}

GridScreen::~GridScreen() {
  core::write_all(tty_.get(), paste_off_);
  endwin();
  // Only after endwin, so a signal until then still restores; disarmed, the guard's destructor
  // does not write the reset text a second time.
  guard_.disarm();
  guard_.discard_typeahead();
}

void GridScreen::put_cell(int row, int column, const core::GridCell& cell) {
  const wchar_t glyph[2] = {static_cast<wchar_t>(cell.ch), L'\0'};
  attr_t attrs = A_NORMAL;
  if (cell.bold) attrs |= A_BOLD;
  if (cell.reverse) attrs |= A_REVERSE;
  int pair = 0;
  if (colours_ && (cell.fg >= 0 || cell.bg >= 0)) {
    // A colour the terminal lacks falls back to its first eight.
    const auto usable = [](int c) { return c < 0 ? -1 : c < COLORS ? c : c % 8; };
    // With 8 colours, 12 becomes 12 % 8 = 4; with 256 it stays 12. Failure to get a pair leaves
    // pair 0, the default colours.
    pair = alloc_pair(usable(cell.fg), usable(cell.bg));
    if (pair < 0) pair = 0;
  }
  cchar_t cc{};
  // ncurses takes the pair from the int behind the last argument, not from the 0 before it, so
  // pair numbers need not fit a short.
  setcchar(&cc, glyph, attrs, 0, &pair);
  // The last cell of the screen reports an error but is drawn.
  mvadd_wch(row, column, &cc);
}

void GridScreen::present(const core::CellGrid& grid, std::optional<std::pair<int, int>> cursor) {
  // Also guards the comparison below: shown_->at() is reached only when both grids have the same
  // size.
  const bool all = !shown_ || shown_->columns() != grid.columns() || shown_->rows() != grid.rows();
  if (all) werase(stdscr);
  for (int r = 0; r < grid.rows() && r < LINES; ++r)
    for (int c = 0; c < grid.columns() && c < COLS; ++c)
      if (all || grid.at(r, c) != shown_->at(r, c)) put_cell(r, c, grid.at(r, c));
  // Placed after the cells, because drawing them moves the window's cursor.
  if (cursor) {
    wmove(stdscr, cursor->first, cursor->second);
    curs_set(1);
  } else {
    curs_set(0);
  }
  wnoutrefresh(stdscr);
  doupdate();
  shown_ = grid;
}

// Takes the terminal's new size; true when it changed.
bool GridScreen::follow_resize() {
  // The pipe is emptied before the size is read: a resize that comes later writes a new byte and
  // wakes the next poll.
  guard_.take_resize();
  winsize ws{};
  if (::ioctl(tty_.get(), TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
  if (ws.ws_row == LINES && ws.ws_col == COLS) return false;
  resize_term(ws.ws_row, ws.ws_col);
  // The next refresh repaints the whole display, as its contents after a resize are not known;
  // resetting shown_ makes present() supply every cell.
  clearok(curscr, TRUE);
  shown_.reset();
  return true;
}

void GridScreen::read_input() {
  char buffer[4096];
  const ssize_t n = ::read(tty_.get(), buffer, sizeof buffer);
  // End of input or a lasting error means the terminal is gone; after EINTR or EAGAIN the loop in
  // next_key() simply polls again.
  if (n > 0)
    decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), monotonic_seconds());
  else if (n == 0 || (errno != EINTR && errno != EAGAIN))
    throw Interrupt{kTerminalLostStatus};
}

// Keys already decoded go out first, even with a timeout of 0; then each round waits for input, a
// resize or the nearer deadline.
std::optional<core::Key> GridScreen::next_key(double timeout_seconds) {
  const double deadline =
      timeout_seconds < 0 ? std::numeric_limits<double>::infinity() : monotonic_seconds() + timeout_seconds;
  for (;;) {
    while (auto key = decoder_.next(monotonic_seconds())) {
      if (core::Key* typed = std::get_if<core::Key>(&*key)) return std::move(*typed);
      if (std::get<core::KeyEvent>(*key) == core::KeyEvent::interrupt) throw Interrupt{kInterruptStatus};
      ::beep();  // a character without a code page 437 code
    }
    // The rest of an escape sequence is waited for even when the caller's time is up.
    double until = decoder_.deadline().value_or(deadline);
    int ms = -1;
    if (until != std::numeric_limits<double>::infinity()) {
      const double left = (until - monotonic_seconds()) * 1000.0;
      // Rounded up, so 0.4 ms left waits 1 ms instead of spinning on 0; the cap keeps the value
      // within int.
      ms = left <= 0 ? 0 : static_cast<int>(std::min(std::ceil(left), 1e9));
    }
    pollfd fds[2] = {{tty_.get(), POLLIN, 0}, {guard_.resize_fd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, ms);
    // Returns before the time is up, so that the caller can draw at the new size.
    if (ready > 0 && fds[1].revents != 0 && follow_resize()) return std::nullopt;
    // Any event counts, not just POLLIN: after a hangup the read is what finds the terminal lost.
    if (ready > 0 && fds[0].revents != 0) read_input();
    // While part of a sequence is pending the loop goes round again, so that the decoder can
    // settle it by its own deadline.
    if (ready == 0 && !decoder_.has_pending() && monotonic_seconds() >= deadline) return std::nullopt;
  }
}

}  // namespace

int run_on_grid(const std::function<int(core::GridTerminal&)>& body) {
  try {
    // Lives inside the try, so the terminal is restored before a handler runs and the message
    // lands on the ordinary screen.
    GridScreen screen;
    return body(screen);
  } catch (const Interrupt& interrupt) {
    return interrupt.exit_status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bannerly: %s\n", core::printable_lines(e.what()).c_str());
    return 1;
  }
}

std::string full_screen_refusal() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0')
    return "TERM is not set; the preview needs a terminal that can place the cursor";
  if (std::strcmp(type, "dumb") == 0)
    return "terminal type \"dumb\" cannot place the cursor; the preview needs one that can";
  return "";
}

}  // namespace curses
