// The tmux driver for real-terminal tests: runs tmux as a child process,
// parses capture-pane output (with its SGR colour codes) into cells, and
// polls the screen with deadlines instead of fixed sleeps.
#include "support/tmux_session.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/cp437.hpp"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace testing_support {
namespace {

// The size the window is opened with, and the width that rows() and cells() bring each line to.
constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// The least time between two inputs, kept by pause_as_typed.
constexpr auto kTypingGap = std::chrono::milliseconds(80);

struct Outcome {
  int status = -1;
  std::string output;  // standard output and error together
};

// The environment of tmux and of the pane: UTF-8, and no link to a tmux the tests run in.
std::vector<std::string> tmux_environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    // An entry without '=' is taken whole as the name, because substr accepts npos as its length.
    const std::string_view name = entry.substr(0, entry.find('='));
    // LC_ALL and LC_CTYPE would win over the LANG added below, so all LC_ variables go. The old
    // LANG goes too, so that the name does not stand twice.
    if (name == "TMUX" || name == "TMUX_PANE" || name == "LANG" || name.starts_with("LC_")) continue;
    env.emplace_back(entry);
  }
  env.emplace_back("LANG=C.UTF-8");
  return env;
}

// Runs a program to its end and collects its output. A program that cannot be started throws; one
// that fails only shows it in the status, which the caller has to check.
Outcome run_process(const std::vector<std::string>& argv) {
  int pipe_fds[2];
  // Close-on-exec keeps the original pipe ends out of the child. The copies made by dup2 do not
  // carry the flag, so the child's output and error stay open.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
  // The child gets an empty input, so it cannot take any from the terminal the tests run in.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // env holds pointers into these strings, so they must live until the spawn is done.
  std::vector<std::string> env_strings = tmux_environment();
  std::vector<char*> env;
  for (std::string& e : env_strings) env.push_back(e.data());
  env.push_back(nullptr);

  pid_t pid = -1;
  // Searches PATH for the program, and returns the error number instead of setting errno.
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  Outcome outcome;
  if (spawned != 0) {
    ::close(pipe_fds[0]);
    throw std::runtime_error("cannot start " + argv[0]);
  }
  char buffer[4096];
  // Read to the end before waiting: a child that fills the pipe would block and never exit. The
  // end comes only because the parent's own write end is closed above.
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    outcome.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  // A signal to the test process can interrupt the wait, which is then repeated.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A death by signal is numbered as shells do it: signal 15 gives 143.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  // Empty entries of PATH are skipped, not taken as the current folder.
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// tmux's own terminal type when terminfo knows it, else the screen one tmux also speaks.
std::string pane_terminal_type() {
  // The search comes first because run_process throws when infocmp cannot be started.
  if (on_path("infocmp") && run_process({"infocmp", "tmux-256color"}).status == 0) return "tmux-256color";
  return "screen-256color";
}

std::u32string decode(std::string_view utf8) {
  std::u32string out;
  // next_utf8 moves pos past the character it reads, so the loop has no step of its own.
  for (std::size_t pos = 0; pos < utf8.size();) out.push_back(core::next_utf8(utf8, pos));
  return out;
}

std::string encode(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) core::append_utf8(out, c);
  return out;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Blank lines are kept, so the index of a line is still its row; the newline that ends the text
  // adds no further line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One SGR sequence's parameters applied to the current look.
void apply_sgr(std::string_view params, PaneCell& look) {
  // An empty field counts as 0, and so does an empty list: "ESC[m" resets the look like "ESC[0m".
  std::vector<int> n;
  std::istringstream in{std::string(params)};
  for (std::string field; std::getline(in, field, ';');)
    n.push_back(field.empty() ? 0 : std::atoi(field.c_str()));
  if (n.empty()) n.push_back(0);
  // Parameters apply from left to right: "0;1;31;44" resets, then sets bold, foreground 1 and
  // background 4. Numbers without a branch here are passed over.
  for (std::size_t i = 0; i < n.size(); ++i) {
    const int p = n[i];
    if (p == 0)
      look = PaneCell{};
    else if (p == 1)
      look.bold = true;
    else if (p == 22)
      look.bold = false;
    else if (p == 5)
      look.blink = true;
    else if (p == 25)
      look.blink = false;
    else if (p >= 30 && p <= 37)
      look.fg = p - 30;
    else if (p == 39)
      look.fg = -1;
    else if (p >= 40 && p <= 47)
      look.bg = p - 40;
    else if (p == 49)
      look.bg = -1;
    else if (p >= 90 && p <= 97)
      look.fg = p - 90 + 8;
    else if (p >= 100 && p <= 107)
      look.bg = p - 100 + 8;
    else if ((p == 38 || p == 48) && i + 2 < n.size() && n[i + 1] == 5) {
      (p == 38 ? look.fg : look.bg) = n[i + 2];
      // Steps over the two numbers just used. In "38;5;12" the 5 would otherwise be read as blink.
      i += 2;
    } else if ((p == 38 || p == 48) && i + 4 < n.size() && n[i + 1] == 2) {
      // Steps over the 2 and the three colour parts, so that they are not read as codes of their
      // own; the look keeps its colour.
      i += 4;  // true colour is never sent by the program
    }
  }
}

// With the process id it gives each session its own socket name, also when several test processes
// run at once.
std::atomic<int> session_counter{0};

}  // namespace

std::string tmux_missing_reason() {
  if (!on_path("tmux")) return "tmux is not installed (Debian package tmux)";
  return {};
}

TmuxSession::TmuxSession(const std::filesystem::path& folder, const std::string& command)
    : socket_("bannerly-test-" + std::to_string(::getpid()) + "-" + std::to_string(session_counter++)) {
  // One tmux call with several commands; no shell reads it, so each ";" is a plain argument. The
  // options come before new-session because the pane takes its TERM when it is created. The
  // configuration file is /dev/null, so a user's own settings do not count, and without the status
  // line all 25 rows belong to the program.
  const Outcome started = run_process({"tmux",
                                       "-L",
                                       socket_,
                                       "-f",
                                       "/dev/null",
                                       "start-server",
                                       ";",  //
                                       "set",
                                       "-g",
                                       "default-terminal",
                                       pane_terminal_type(),
                                       ";",  //
                                       "set",
                                       "-g",
                                       "status",
                                       "off",
                                       ";",  //
                                       "set",
                                       "-g",
                                       "remain-on-exit",
                                       "on",
                                       ";",  //
                                       "new-session",
                                       "-d",
                                       "-s",
                                       "main",
                                       "-x",
                                       std::to_string(kColumns),
                                       "-y",
                                       std::to_string(kRows),
                                       "-e",
                                       "LANG=C.UTF-8",
                                       "-c",
                                       folder.string(),
                                       command});
  if (started.status != 0) throw std::runtime_error("tmux did not start: " + started.output);
}

TmuxSession::~TmuxSession() {
  // Calls run_process directly, because tmux() throws on a failed status, as when the server has
  // already gone, and a destructor must not.
  run_process({"tmux", "-L", socket_, "kill-server"});
}

// Sends one command to this session's own server, chosen by the socket name. args must not be
// empty, as the error message uses its first entry.
std::string TmuxSession::tmux(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {"tmux", "-L", socket_};
  argv.insert(argv.end(), args.begin(), args.end());
  Outcome outcome = run_process(argv);
  if (outcome.status != 0) throw std::runtime_error("tmux " + args.front() + " failed: " + outcome.output);
  return outcome.output;
}

// As a person types: a key sent at once after the one before, or after the
// screen showed what was awaited, could be a burst to the program, which no
// question takes as its answer.
void TmuxSession::pause_as_typed() const {
  // Returns at once when the gap has already passed: 30 ms after the last input it sleeps 50 ms,
  // after 200 ms not at all.
  std::this_thread::sleep_until(last_sent_ + kTypingGap);
  last_sent_ = std::chrono::steady_clock::now();
}

void TmuxSession::send_keys(const std::vector<std::string>& key_names) const {
  pause_as_typed();
  std::vector<std::string> args = {"send-keys", "-t", "main"};
  args.insert(args.end(), key_names.begin(), key_names.end());
  tmux(args);
}

void TmuxSession::send_text(std::string_view utf8) const {
  pause_as_typed();
  // With -l the text is not looked up as key names; without it the word "Enter" would press the
  // key.
  tmux({"send-keys", "-t", "main", "-l", std::string(utf8)});
}

void TmuxSession::paste(std::string_view utf8) const {
  // The buffer is filled before the pause, so that only the paste itself follows the gap. The -d
  // below deletes the buffer once it is pasted.
  tmux({"set-buffer", "-b", "pasted", std::string(utf8)});
  pause_as_typed();
  tmux({"paste-buffer", "-p", "-d", "-b", "pasted", "-t", "main"});
}

void TmuxSession::plain_paste(std::string_view utf8) const {
  tmux({"set-buffer", "-b", "pasted", std::string(utf8)});
  pause_as_typed();
  // No -p here, so tmux adds no bracket codes even when the program has asked for them.
  tmux({"paste-buffer", "-d", "-b", "pasted", "-t", "main"});
}

std::vector<std::string> TmuxSession::rows() const {
  std::vector<std::string> rows;
  // -N keeps the spaces at the end of lines; lines that are still short are filled up below.
  for (const std::string& line : split_lines(tmux({"capture-pane", "-p", "-N", "-t", "main"}))) {
    std::u32string text = decode(line);
    // Counted in characters, not bytes, so a row of box drawing is filled to the same width as
    // plain text.
    if (text.size() < kColumns) text.append(kColumns - text.size(), U' ');
    rows.push_back(encode(text));
  }
  return rows;
}

std::string TmuxSession::joined_text() const {
  return tmux({"capture-pane", "-p", "-J", "-t", "main"});
}

std::string TmuxSession::text_at(int row, int column, int length) const {
  const std::vector<std::string> all = rows();
  // A position outside the screen gives an empty text, not an error, so a waiting caller simply
  // polls again.
  if (row < 1 || row > static_cast<int>(all.size())) return {};
  const std::u32string text = decode(all[row - 1]);
  if (column < 1 || column > static_cast<int>(text.size())) return {};
  // Cut from the decoded text, so that column and length count characters; a length past the end
  // of the row is clipped.
  return encode(std::u32string_view(text).substr(column - 1, length));
}

// The codes of capture-pane -e carry over from one line to the next.
std::vector<std::vector<PaneCell>> TmuxSession::cells() const {
  std::vector<std::vector<PaneCell>> out;
  PaneCell look;
  for (const std::string& line : split_lines(tmux({"capture-pane", "-p", "-e", "-N", "-t", "main"}))) {
    std::vector<PaneCell> row;
    for (std::size_t pos = 0; pos < line.size();) {
      if (line[pos] == '\x1b' && pos + 1 < line.size() && line[pos + 1] == '[') {
        // Looks for the letter that ends the sequence. Only those ending in 'm' change the look;
        // the others are skipped whole and make no cell.
        const std::size_t end = line.find_first_of("ABCDEFGHJKSTfhlmnsu", pos + 2);
        // A sequence with no end on this line: the rest of the line is dropped.
        if (end == std::string::npos) break;
        if (line[end] == 'm') apply_sgr(std::string_view(line).substr(pos + 2, end - pos - 2), look);
        pos = end + 1;
        continue;
      }
      // The cell takes the colours in force at this point; next_utf8 then reads its glyph and
      // moves pos on.
      PaneCell cell = look;
      cell.glyph = core::next_utf8(line, pos);
      row.push_back(cell);
    }
    // Brings the row to 80 cells, the added ones blank in default colours, so that callers can
    // index any column.
    row.resize(kColumns);
    out.push_back(std::move(row));
  }
  return out;
}

std::string TmuxSession::dump() const {
  std::string out = "\n";
  for (const std::string& row : rows()) out += "|" + row + "|\n";
  return out;
}

namespace {
// Checks at least once, even with a deadline of zero. The time is looked at only after a failed
// check, so a text that shows during a slow capture still counts.
template <typename Check>
bool poll_until(double seconds, Check check) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (check()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}
}  // namespace

// What is awaited shows: a person reacts a moment after seeing it, and a
// program slowed by a busy machine has read the keys that brought it.
bool TmuxSession::seen(bool shown) const {
  // Restarts the typing gap, so the next key comes at least 80 ms after the text was seen. A wait
  // that failed leaves the time as it was.
  if (shown) last_sent_ = std::chrono::steady_clock::now();
  return shown;
}

bool TmuxSession::wait_for_text(std::string_view utf8, double seconds) const {
  return seen(poll_until(seconds, [&] {
    // Looks within single rows, so a text wrapped over two rows is not found; joined_text serves
    // for that.
    for (const std::string& row : rows())
      if (row.find(utf8) != std::string::npos) return true;
    return false;
  }));
}

bool TmuxSession::wait_for_text_at(int row, int column, std::string_view utf8, double seconds) const {
  // The length in characters, as text_at counts; the bytes of the UTF-8 text would be too many for
  // anything beyond ASCII.
  const int length = static_cast<int>(decode(utf8).size());
  return seen(poll_until(seconds, [&] { return text_at(row, column, length) == utf8; }));
}

// tmux ends its answer with a newline, which is taken off so that callers can compare the value
// directly.
std::string TmuxSession::pane_format(std::string_view format) const {
  std::string out = tmux({"display-message", "-p", "-t", "main", std::string(format)});
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

void TmuxSession::resize(int columns, int rows) const {
  tmux({"resize-window", "-t", "main", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

void TmuxSession::resize_then_type(int columns, int rows, std::string_view utf8) const {
  pause_as_typed();
  // Both commands go in one tmux call, so no second process has to start between the resize and
  // the text.
  tmux({"resize-window", "-t", "main", "-x", std::to_string(columns), "-y", std::to_string(rows), ";",
        "send-keys", "-t", "main", "-l", std::string(utf8)});
}

}  // namespace testing_support
