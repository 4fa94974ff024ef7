// The core on a real terminal (tmux at 80x25): texts and colours where they
// were drawn, line editing, keys decoded, a small terminal's notice, and the
// terminal left as it was found however the program ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/cp437.hpp"
#include "support/temp_dir.hpp"
#include "support/tmux_session.hpp"
#include "tmux/probe_screen.hpp"

using testing_support::TempDir;
using testing_support::TmuxSession;

namespace {

// Runs a command, then reports how it left the terminal and its exit status
// and stays alive, so the pane's cursor is the one the command left (a dead
// pane hides it). The status is the wrapper's to tell: tmux at times leaves
// a pane's process unreaped and reports it dead with no status.
constexpr const char* kWrapper = R"(#!/bin/bash
before=$(stty -g)
"$@"
status=$?
after=$(stty -g)
if [ "$before" = "$after" ]; then echo "TTY SAME"; else echo "TTY CHANGED"; fi
echo "STATUS [$status]"
IFS= read -r -t 1 left
echo "LEFT [$left]"
echo "WRAPPER DONE"
exec sleep 600
)";

// The same under job control, as at a shell's prompt: a stopped command is
// reported, and after a line typed or pasted it is brought back with fg.
constexpr const char* kJobWrapper = R"(#!/bin/bash
set -m
before=$(stty -g)
"$@"
echo "STOPPED [$?]"
IFS= read -r go
printf 'READ [%q]\n' "$go"
fg >/dev/null
status=$?
after=$(stty -g)
if [ "$before" = "$after" ]; then echo "TTY SAME"; else echo "TTY CHANGED"; fi
echo "STATUS [$status]"
echo "WRAPPER DONE"
exec sleep 600
)";

class CoreTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = testing_support::tmux_missing_reason();
    if (!missing.empty()) GTEST_SKIP() << missing;
    folder_.write("wrap.sh", kWrapper);
    ::chmod((folder_.path() / "wrap.sh").c_str(), 0755);
    folder_.write("job.sh", kJobWrapper);
    ::chmod((folder_.path() / "job.sh").c_str(), 0755);
  }

  std::string probe(const std::string& mode) const {
    return (testing_support::build_dir() / "core_probe").string() + " " + mode;
  }
  // The busy probe never gets as far as showing that it is ready for keys.
  static const char* ready_text(const std::string& mode) {
    if (mode == "busy") return "BUSY";
    if (mode == "failure") return "FAILING";
    return probe::kReady;
  }
  std::unique_ptr<TmuxSession> start(const std::string& mode) const {
    return start_command(probe(mode), ready_text(mode));
  }
  std::unique_ptr<TmuxSession> start_wrapped(const std::string& mode) const {
    return start_command("./wrap.sh " + probe(mode), ready_text(mode));
  }
  std::unique_ptr<TmuxSession> start_as_job(const std::string& mode) const {
    return start_command("./job.sh " + probe(mode), ready_text(mode));
  }
  std::unique_ptr<TmuxSession> start_command(const std::string& command, const char* ready) const {
    auto session = std::make_unique<TmuxSession>(folder_.path(), command);
    EXPECT_TRUE(session->wait_for_text(ready)) << session->dump();
    return session;
  }
  int probe_pid() const { return std::stoi(folder_.read("probe.pid")); }

  // After the wrapper reports: the tty modes, cursor and screen as they were.
  void expect_restored(const TmuxSession& s, int status) const {
    ASSERT_TRUE(s.wait_for_text("WRAPPER DONE")) << s.dump();
    EXPECT_TRUE(s.wait_for_text("TTY SAME", 0)) << s.dump();
    EXPECT_TRUE(s.wait_for_text("STATUS [" + std::to_string(status) + "]", 0)) << s.dump();
    EXPECT_EQ(s.pane_format("#{cursor_flag}"), "1");
    EXPECT_EQ(s.pane_format("#{alternate_on}"), "0");
  }

  TempDir folder_{false};
};

// The same screen under other settings: no UTF-8 locale at all, and a
// terminal of eight colours, where bright foregrounds are bold.
struct DrawCase {
  const char* name;
  const char* environment;  // put before the command
  bool eight_colours;
};
void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.name;
}

class CoreTerminalDraw : public CoreTerminal, public ::testing::WithParamInterface<DrawCase> {};

std::u32string glyphs_of(std::string_view utf8) {
  std::u32string out;
  for (std::size_t pos = 0; pos < utf8.size();) out.push_back(core::next_utf8(utf8, pos));
  return out;
}

TEST_P(CoreTerminalDraw, TextsAndColoursAtTheirPlaces) {
  const DrawCase& c = GetParam();
  auto s = start_command(std::string(c.environment) + probe("draw"), probe::kReady);
  ASSERT_TRUE(s->wait_for_text_at(25, 71, "LAST CELL>")) << s->dump();
  const auto cells = s->cells();
  ASSERT_EQ(cells.size(), 25u);
  for (const probe::DrawnText& t : probe::kDrawnTexts) {
    SCOPED_TRACE(t.utf8);
    const std::u32string glyphs = glyphs_of(t.utf8);
    EXPECT_EQ(s->text_at(t.row, t.column, static_cast<int>(glyphs.size())), t.utf8) << s->dump();
    // Eight colours and 64 pairs leave dark grey on black without a pair of its own.
    if (c.eight_colours && t.pc_fg == 8 && t.pc_bg == 0) continue;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const auto& cell = cells[t.row - 1][t.column - 1 + i];
      EXPECT_EQ(cell.fg, c.eight_colours ? t.ansi_fg % 8 : t.ansi_fg) << "column " << t.column + i;
      EXPECT_EQ(cell.bg, t.ansi_bg) << "column " << t.column + i;
      EXPECT_EQ(cell.blink, t.blink) << "column " << t.column + i;
      if (c.eight_colours) {
        EXPECT_EQ(cell.bold, t.ansi_fg >= 8) << "column " << t.column + i;
      }
    }
  }
  // Nothing scrolled when the last cell of row 25 was written.
  EXPECT_EQ(s->text_at(1, 1, 8), "╔══════╗");
  EXPECT_EQ(s->pane_format("#{cursor_flag} #{alternate_on}"), "0 1");
}

INSTANTIATE_TEST_SUITE_P(Settings, CoreTerminalDraw,
                         ::testing::Values(DrawCase{"utf8_locale", "", false},
                                           DrawCase{"c_locale", "env -u LANG LC_ALL=C ", false},
                                           DrawCase{"no_locale", "env -u LANG -u LC_ALL -u LC_CTYPE ", false},
                                           DrawCase{"eight_colours", "TERM=xterm ", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One line typed and edited: literal text, or a key by its tmux name.
struct Input {
  bool key;
  std::string text;
};
Input T(std::string text) {
  return {false, std::move(text)};
}
Input K(std::string name) {
  return {true, std::move(name)};
}

struct EditCase {
  const char* name;
  std::vector<Input> inputs;
  const char* result;  // as shown, UTF-8
};

TEST_F(CoreTerminal, EditsLinesWithReadLine) {
  const EditCase cases[] = {
      {"blanks and comma kept", {T("  A,B  ")}, "  A,B  "},
      {"overwrite by default", {T("HELLO"), K("Home"), T("J")}, "JELLO"},
      {"insert mode", {T("HELLO"), K("Home"), K("IC"), T("XY")}, "XYHELLO"},
      {"backspace at the end", {T("ABC"), K("BSpace")}, "AB"},
      {"backspace at the start deletes under", {T("ABC"), K("Home"), K("BSpace")}, "BC"},
      {"del", {T("ABC"), K("Left"), K("Left"), K("DC")}, "AC"},
      {"ctrl_left then type", {T("AB CD"), K("C-Left"), T("X")}, "AB XD"},
      {"ctrl_end cuts the rest", {T("HELLO WORLD"), K("Home"), K("C-Right"), K("C-End")}, "HELLO "},
      {"right at the end types a blank", {T("AB"), K("Right"), T("C")}, "AB C"},
      {"tab to the next multiple of 8", {T("AB"), K("Tab"), T("C")}, "AB      C"},
      {"end after home", {T("AB"), K("Home"), K("End"), T("C")}, "ABC"},
      {"function key types its character", {T("PRICE "), K("F9")}, "PRICE £"},
      {"typed cp437 characters", {T("Ä£")}, "Ä£"},
      {"up only beeps", {T("A"), K("Up"), T("B")}, "AB"},
      {"empty line", {}, ""},
  };
  auto s = start("line");
  int n = 0;
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Input& in : c.inputs) in.key ? s->send_keys({in.text}) : s->send_text(in.text);
    s->send_keys({"Enter"});
    const std::string expected = "RESULT " + std::to_string(++n) + " [" + c.result + "]";
    EXPECT_TRUE(s->wait_for_text_at(21, 1, expected)) << s->dump();
  }
}

// Esc needs no following byte to arrive: the line is erased while nothing else is typed.
TEST_F(CoreTerminal, EscArrivesAloneAndErasesTheLine) {
  auto s = start("line");
  s->send_text("ABC");
  ASSERT_TRUE(s->wait_for_text_at(12, 1, "> ABC")) << s->dump();
  s->send_keys({"Escape"});
  EXPECT_TRUE(s->wait_for_text_at(12, 1, ">    ")) << s->dump();
  s->send_text("D");
  s->send_keys({"Enter"});
  EXPECT_TRUE(s->wait_for_text_at(21, 1, "RESULT 1 [D]")) << s->dump();
}

TEST_F(CoreTerminal, DecodesKeysToPcKeyTexts) {
  struct KeyCase {
    Input key;
    const char* hex;
  };
  const KeyCase cases[] = {
      {K("Up"), "00 48"},      {K("Down"), "00 50"},  {K("Left"), "00 4B"},    {K("Right"), "00 4D"},
      {K("Home"), "00 47"},    {K("End"), "00 4F"},   {K("PPage"), "00 49"},   {K("NPage"), "00 51"},
      {K("IC"), "00 52"},      {K("DC"), "00 53"},    {K("F1"), "00 3B"},      {K("F9"), "9C"},
      {K("F10"), "00 44"},     {K("F11"), "00 85"},   {K("F12"), "00 86"},     {K("C-Left"), "00 73"},
      {K("C-Right"), "00 74"}, {K("C-End"), "00 75"}, {K("C-NPage"), "00 76"}, {K("C-Home"), "00 77"},
      {K("BTab"), "00 0F"},    {K("M-a"), "00 1E"},   {K("BSpace"), "08"},     {K("Enter"), "0D"},
      {K("Tab"), "09"},        {K("C-s"), "13"},      {K("C-q"), "11"},        {K("C-z"), "1A"},
      {T("£"), "9C"},          {T("x"), "78"},        {K("Escape"), "1B"},
  };
  auto s = start("keys");
  int n = 0;
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key.text);
    c.key.key ? s->send_keys({c.key.text}) : s->send_text(c.key.text);
    const std::string expected = "KEY " + std::to_string(++n) + ": " + c.hex;
    EXPECT_TRUE(s->wait_for_text(expected)) << s->dump();
  }
}

TEST_F(CoreTerminal, ResizesRedrawAndASmallTerminalShowsANotice) {
  auto s = start_wrapped("draw");
  ASSERT_TRUE(s->wait_for_text_at(25, 71, "LAST CELL>")) << s->dump();
  s->resize(100, 30);  // the screen stays at the top left
  EXPECT_TRUE(s->wait_for_text_at(25, 71, "LAST CELL>")) << s->dump();
  EXPECT_EQ(s->text_at(1, 1, 8), "╔══════╗");
  s->resize(70, 20);
  EXPECT_TRUE(s->wait_for_text("please enlarge it")) << s->dump();
  s->resize(80, 25);
  EXPECT_TRUE(s->wait_for_text_at(25, 71, "LAST CELL>")) << s->dump();
  EXPECT_EQ(s->text_at(2, 1, 8), "║ BOX  ║");
  s->send_keys({"q"});
  expect_restored(*s, 0);
}

// The notice of a terminal too small is no dead end: it names the key that
// leaves, and that key does.
TEST_F(CoreTerminal, TheTooSmallNoticeNamesTheKeyThatLeaves) {
  auto s = start_wrapped("keys");
  s->resize(70, 20);
  ASSERT_TRUE(s->wait_for_text("please enlarge it")) << s->dump();
  EXPECT_TRUE(s->wait_for_text("Ctrl+C leaves the program.")) << s->dump();
  s->send_keys({"C-c"});
  expect_restored(*s, 130);
}

// Keys typed the moment the terminal is big enough again are not lost with
// those typed behind the notice.
TEST_F(CoreTerminal, KeysTypedRightAfterEnlargingArrive) {
  auto s = start_wrapped("keys");
  s->resize(70, 20);
  ASSERT_TRUE(s->wait_for_text("please enlarge it")) << s->dump();
  s->resize_then_type(80, 25, "ab");
  EXPECT_TRUE(s->wait_for_text("KEY 1: 61")) << s->dump();
  EXPECT_TRUE(s->wait_for_text("KEY 2: 62", 1)) << s->dump();
  s->send_keys({"q"});
  expect_restored(*s, 0);
}

TEST_F(CoreTerminal, NormalEndRestoresTheTerminal) {
  auto s = start_wrapped("draw");
  s->send_keys({"q"});
  expect_restored(*s, 0);
}

TEST_F(CoreTerminal, CtrlCEndsTheProgramWithTheTerminalRestored) {
  auto s = start_wrapped("line");
  s->send_text("ABC");
  ASSERT_TRUE(s->wait_for_text_at(12, 1, "> ABC")) << s->dump();
  s->send_keys({"C-c"});
  expect_restored(*s, 130);
}

TEST_F(CoreTerminal, KeysNotReadDoNotReachTheShell) {
  auto s = start_wrapped("busy");
  s->send_text("abc");
  s->send_keys({"Enter"});
  expect_restored(*s, 0);
  EXPECT_TRUE(s->wait_for_text("LEFT []", 0)) << s->dump();
}

// A failure with no handler armed: the terminal first, then one line on stderr.
TEST_F(CoreTerminal, StoppingFailureIsReportedAfterTheTerminalIsRestored) {
  auto s = start_wrapped("failure");
  expect_restored(*s, 1);
  EXPECT_TRUE(s->wait_for_text("bannerly: FONTS.DIR: file not found", 0)) << s->dump();
}

// Waits until a tmux format of the pane reads `value`.
bool wait_for_format(const TmuxSession& s, const std::string& format, const std::string& value) {
  for (int tries = 0; tries < 250; ++tries) {
    if (s.pane_format(format) == value) return true;
    ::usleep(20'000);
  }
  return false;
}

// A stop from outside (the program reads Ctrl+Z as a key) gives the terminal
// back while the program is stopped; fg takes it again as it was set up,
// pasting marked included, and redraws the screen.
TEST_F(CoreTerminal, AStopGivesTheTerminalBackAndFgSetsItUpAgain) {
  auto s = start_as_job("line");
  s->send_text("AB");
  ASSERT_TRUE(s->wait_for_text_at(12, 1, "> AB")) << s->dump();
  ASSERT_EQ(::kill(probe_pid(), SIGTSTP), 0);
  ASSERT_TRUE(s->wait_for_text("STOPPED [148]")) << s->dump();
  EXPECT_EQ(s->pane_format("#{alternate_on}"), "0");
  EXPECT_EQ(s->pane_format("#{cursor_flag}"), "1");
  // The shell gets its own terminal: a paste comes unmarked, as the shell asked.
  s->paste("go\n");
  EXPECT_TRUE(wait_for_format(*s, "#{alternate_on}", "1")) << s->dump();
  EXPECT_TRUE(s->wait_for_text_at(12, 1, "> AB")) << s->dump();
  EXPECT_TRUE(s->wait_for_text(probe::kReady, 0)) << s->dump();
  // Marked, a paste types its first line and never ends the line.
  s->paste("CD\nEF");
  EXPECT_TRUE(s->wait_for_text_at(12, 1, "> ABCD")) << s->dump();
  EXPECT_FALSE(s->wait_for_text("RESULT", 0.5)) << s->dump();
  s->send_keys({"C-u"});
  s->send_text("QUIT");
  s->send_keys({"Enter"});
  expect_restored(*s, 0);
  EXPECT_TRUE(s->wait_for_text("READ [go]", 0)) << s->dump();
}

struct SignalCase {
  const char* name;
  int signal_number;
};
void PrintTo(const SignalCase& c, std::ostream* os) {
  *os << c.name;
}

class CoreTerminalSignal : public CoreTerminal, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(CoreTerminalSignal, KilledProgramLeavesTheTerminalRestored) {
  auto s = start_wrapped("draw");
  ASSERT_TRUE(s->wait_for_text_at(25, 71, "LAST CELL>")) << s->dump();
  ASSERT_EQ(::kill(probe_pid(), GetParam().signal_number), 0);
  // The shell reports a program ended by signal n as status 128 + n.
  expect_restored(*s, 128 + GetParam().signal_number);
}

// Every signal that ends a process by default and can be caught.
INSTANTIATE_TEST_SUITE_P(Signals, CoreTerminalSignal,
                         ::testing::Values(SignalCase{"term", SIGTERM}, SignalCase{"hangup", SIGHUP},
                                           SignalCase{"interrupt", SIGINT}, SignalCase{"crash", SIGSEGV},
                                           SignalCase{"abort", SIGABRT}, SignalCase{"user1", SIGUSR1},
                                           SignalCase{"user2", SIGUSR2}, SignalCase{"alarm", SIGALRM},
                                           SignalCase{"cpu_limit", SIGXCPU},
                                           SignalCase{"size_limit", SIGXFSZ},
                                           SignalCase{"virtual_alarm", SIGVTALRM},
                                           SignalCase{"profile", SIGPROF}, SignalCase{"broken_pipe", SIGPIPE},
                                           SignalCase{"poll", SIGPOLL}, SignalCase{"power", SIGPWR},
                                           SignalCase{"real_time", SIGRTMIN + 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
