// The font preview on a real terminal (tmux): moving through the fonts,
// layouts and colourings, typing the text and a filter, following resizes;
// Enter prints exactly the command line, which draws what the screen showed,
// cell for cell; every other end prints nothing and leaves the terminal as
// it was found.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"
#include "support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::PaneCell;
using testing_support::TempDir;
using testing_support::TmuxSession;

// Runs the preview as `$(...)` would and reports how it left the terminal,
// its status and the line it printed; after a key, clears the screen and
// runs that line there, and stays alive (a dead pane hides the cursor).
constexpr const char* kWrapper = R"(#!/bin/bash
before=$(stty -g)
line=$(sh -c 'echo $$ > preview.pid; exec "$0" "$@"' "$@")
status=$?
after=$(stty -g)
if [ "$before" = "$after" ]; then echo "TTY SAME"; else echo "TTY CHANGED"; fi
echo "STATUS [$status]"
printf 'LINE [%s]\n' "$line"
echo "WRAPPER DONE"
if [ -n "$line" ]; then
  IFS= read -r go
  printf '\033[H\033[2J'
  bannerly() { "$BANNERLY" "$@"; }
  eval "$line"
  echo "DRAWN"
fi
exec sleep 600
)";

constexpr int kBannerTop = 4;  // the screen's row (from 1) of the banner's first row

class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto why = testing_support::tmux_missing_reason(); !why.empty()) GTEST_SKIP() << why;
    if (!fs::exists(build_dir() / "bannerly")) GTEST_SKIP() << "the program is not built in " << build_dir();
    folder_.write("wrap.sh", kWrapper);
    ::chmod((folder_.path() / "wrap.sh").c_str(), 0755);
  }

  // The preview of `words`, with the colours of a 256-colour terminal and no FIGlet folder's fonts but ours.
  std::unique_ptr<TmuxSession> start(const std::string& words, const std::string& term = "") const {
    const std::string bannerly = (build_dir() / "bannerly").string();
    std::string command = "env -u COLORTERM -u NO_COLOR -u CLICOLOR_FORCE BANNERLY='" + bannerly + "' ";
    if (!term.empty()) command += "TERM=" + term + " ";
    command += "./wrap.sh '" + bannerly + "' --preview " + words;
    return std::make_unique<TmuxSession>(folder_.path(), command);
  }

  static void expect_ended(const TmuxSession& s, const std::string& status, const std::string& line) {
    ASSERT_TRUE(s.wait_for_text("WRAPPER DONE")) << s.dump();
    EXPECT_TRUE(s.wait_for_text("TTY SAME", 0)) << s.dump();
    EXPECT_TRUE(s.wait_for_text("STATUS [" + status + "]", 0)) << s.dump();
    EXPECT_TRUE(s.wait_for_text("LINE [" + line + "]", 0)) << s.dump();
    EXPECT_EQ(s.pane_format("#{cursor_flag}"), "1");
    EXPECT_EQ(s.pane_format("#{alternate_on}"), "0");
  }

  int preview_pid() const { return std::stoi(folder_.read("preview.pid")); }

  TempDir folder_{false};
};

constexpr int kRowsBelow = 3;  // the notice, text and key rows under the banner's room

// The rows of the banner as the screen shows them, down to the last with ink.
std::vector<std::vector<PaneCell>> banner_rows(const std::vector<std::vector<PaneCell>>& cells, int top) {
  std::vector<std::vector<PaneCell>> rows(cells.begin() + top, cells.end() - kRowsBelow);
  const auto blank = [](const std::vector<PaneCell>& row) {
    for (const PaneCell& c : row)
      if (c.glyph != U' ') return false;
    return true;
  };
  while (!rows.empty() && blank(rows.back())) rows.pop_back();
  return rows;
}

TEST_F(Preview, MovesTypesFiltersAndPrintsTheCommandThatDrawsWhatItShows) {
  auto s = start("-d . Hi");
  ASSERT_TRUE(s->wait_for_text("font 1 of")) << s->dump();
  const std::string first = s->text_at(1, 1, 2);
  s->send_keys({"Down"});
  ASSERT_TRUE(s->wait_for_text("font 2 of")) << s->dump();
  EXPECT_NE(s->text_at(1, 1, 2), first);
  s->send_keys({"j"});
  ASSERT_TRUE(s->wait_for_text("font 3 of")) << s->dump();
  s->send_keys({"k", "Up"});
  ASSERT_TRUE(s->wait_for_text("font 1 of")) << s->dump();
  EXPECT_EQ(s->text_at(1, 1, 2), first);

  s->send_keys({"Right", "Right"});
  ASSERT_TRUE(s->wait_for_text("layout: fitted (-k)")) << s->dump();
  s->send_keys({"Left"});
  ASSERT_TRUE(s->wait_for_text("layout: full width (-W)")) << s->dump();
  s->send_keys({"Right", "Tab"});
  ASSERT_TRUE(s->wait_for_text("colour: rainbow")) << s->dump();

  // A character that moves nothing begins the typing; from there on j and q are letters.
  s->send_text("xjq's");
  ASSERT_TRUE(s->wait_for_text_at(24, 1, "text: Hixjq's")) << s->dump();
  s->send_keys({"BSpace", "Enter"});
  ASSERT_TRUE(s->wait_for_text("Up/Down font")) << s->dump();
  EXPECT_TRUE(s->wait_for_text_at(24, 1, "text: Hixjq'", 0)) << s->dump();

  s->send_keys({"/"});
  s->send_text("standard");
  ASSERT_TRUE(s->wait_for_text("filter: standard")) << s->dump();
  ASSERT_TRUE(s->wait_for_text_at(1, 1, "ST  Standard")) << s->dump();
  ASSERT_TRUE(s->wait_for_text("font 1 of ")) << s->dump();
  s->send_keys({"Enter"});
  ASSERT_TRUE(s->wait_for_text("Up/Down font")) << s->dump();
  const auto shown = banner_rows(s->cells(), kBannerTop - 1);
  ASSERT_EQ(shown.size(), 6u) << s->dump();  // Standard's rows
  s->send_keys({"Enter"});
  expect_ended(*s, "0", "bannerly -d . -f ST -k --rainbow 'Hixjq'\\'''");

  s->send_keys({"Enter"});
  ASSERT_TRUE(s->wait_for_text("DRAWN")) << s->dump();
  const auto cells = s->cells();
  for (std::size_t r = 0; r < shown.size(); ++r)
    for (std::size_t c = 0; c < shown[r].size(); ++c) {
      SCOPED_TRACE("row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1));
      ASSERT_EQ(cells[r][c].glyph, shown[r][c].glyph) << s->dump();
      if (shown[r][c].glyph != U' ') {
        ASSERT_EQ(cells[r][c].fg, shown[r][c].fg) << s->dump();
      }
    }
  EXPECT_NE(shown[1][0].fg, -1) << "the rainbow shows";
}

// A font found by filter, a layout and a text with a word space: what the
// screen shows is what the printed command draws, glyph for glyph, for ours
// set from their FIGfont twins and for a bitmap font fitted.
struct SameAsPrinted {
  std::string filter;  // picks the font, first of those left
  std::string title;   // the first row the filter leaves
  int rights;          // Right presses from the font's own layout
  std::string line;    // the command Enter prints
};

class PreviewSameAsPrinted : public Preview, public ::testing::WithParamInterface<SameAsPrinted> {};

TEST_P(PreviewSameAsPrinted, ScreenIsWhatTheCommandDraws) {
  const SameAsPrinted& p = GetParam();
  auto s = start("-d . 'Hi there'");
  ASSERT_TRUE(s->wait_for_text("font 1 of")) << s->dump();
  for (int i = 0; i < p.rights; ++i) s->send_keys({"Right"});
  s->send_keys({"/"});
  s->send_text(p.filter);
  ASSERT_TRUE(s->wait_for_text_at(1, 1, p.title)) << s->dump();
  s->send_keys({"Enter"});
  ASSERT_TRUE(s->wait_for_text("Up/Down font")) << s->dump();
  const auto shown = banner_rows(s->cells(), kBannerTop - 1);
  ASSERT_FALSE(shown.empty()) << s->dump();
  s->send_keys({"Enter"});
  expect_ended(*s, "0", p.line);
  s->send_keys({"Enter"});
  ASSERT_TRUE(s->wait_for_text("DRAWN")) << s->dump();
  const auto cells = s->cells();
  ASSERT_GE(cells.size(), shown.size() + 1) << s->dump();
  for (std::size_t r = 0; r < shown.size(); ++r)
    for (std::size_t c = 0; c < shown[r].size(); ++c) {
      SCOPED_TRACE("row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1));
      ASSERT_EQ(cells[r][c].glyph, shown[r][c].glyph) << s->dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, PreviewSameAsPrinted,
    ::testing::Values(SameAsPrinted{"standard", "ST  Standard", 0, "bannerly -d . -f ST 'Hi there'"},
                      SameAsPrinted{"slant", "SL  Slant", 0, "bannerly -d . -f SL 'Hi there'"},
                      SameAsPrinted{"tiny", "TI  Tiny", 2, "bannerly -d . -f TI -k 'Hi there'"}));

TEST_F(Preview, FollowsResizesAndWaitsWhileTooSmall) {
  auto s = start("Hello");
  ASSERT_TRUE(s->wait_for_text_at(25, 1, "Up/Down font")) << s->dump();
  s->resize(120, 32);
  ASSERT_TRUE(s->wait_for_text_at(32, 1, "Up/Down font")) << s->dump();
  EXPECT_TRUE(s->wait_for_text_at(31, 1, "text: Hello", 0)) << s->dump();
  s->resize(70, 20);
  ASSERT_TRUE(s->wait_for_text("at least 80x25; this one is 70x20")) << s->dump();
  s->resize(80, 25);
  // The smallest screen shows every key, up to the way out.
  ASSERT_TRUE(s->wait_for_text_at(
      25, 1, "Up/Down font  Left/Right layout  Tab colour  / filter  Enter print  Esc/q quit"))
      << s->dump();
  s->send_keys({"q"});
  expect_ended(*s, "0", "");
}

struct EndCase {
  const char* name;
  const char* key;    // typed; nullptr: the signal
  int signal_number;  // sent when no key is typed
  const char* status;
};
void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.name;
}

class PreviewEnd : public Preview, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PreviewEnd, PrintsNothingAndRestoresTheTerminal) {
  const EndCase& c = GetParam();
  auto s = start("Hi");
  ASSERT_TRUE(s->wait_for_text("font 1 of")) << s->dump();
  s->send_keys({"Down", "Tab"});
  ASSERT_TRUE(s->wait_for_text("colour: rainbow")) << s->dump();
  if (c.key != nullptr) {
    s->send_keys({c.key});
  } else {
    ASSERT_EQ(::kill(preview_pid(), c.signal_number), 0);
  }
  expect_ended(*s, c.status, "");
}

INSTANTIATE_TEST_SUITE_P(Ends, PreviewEnd,
                         ::testing::Values(EndCase{"Escape", "Escape", 0, "0"}, EndCase{"Q", "q", 0, "0"},
                                           EndCase{"CtrlC", "C-c", 0, "130"},
                                           EndCase{"Term", nullptr, SIGTERM, "143"},
                                           EndCase{"HangUp", nullptr, SIGHUP, "129"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Preview, DumbTerminalIsRefused) {
  auto s = start("Hi", "dumb");
  ASSERT_TRUE(s->wait_for_text("WRAPPER DONE")) << s->dump();
  EXPECT_TRUE(s->wait_for_text("cannot place the cursor", 0)) << s->dump();
  EXPECT_TRUE(s->wait_for_text("STATUS [1]", 0)) << s->dump();
  EXPECT_TRUE(s->wait_for_text("LINE []", 0)) << s->dump();
}

}  // namespace
