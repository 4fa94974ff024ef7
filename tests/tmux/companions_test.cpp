// The companion programs in a real terminal: each started in tmux, ended by
// its key (or on its own), the terminal given back as it was; and the
// installed program, run from a folder of its own, finding its companions.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.hpp"
#include "support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::source_dir;
using testing_support::TempDir;
using testing_support::TmuxSession;

// Runs `program` and then a shell that reports its status and reads one typed
// line, which shows whether the terminal echoes and takes lines again.
std::string wrapped(const std::string& program) {
  return program + "; echo \"ENDED $?\"; IFS= read -r line; echo \"GOT $line\"; sleep 60";
}

std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

void copy_font(const fs::path& folder, const std::string& name) {
  fs::copy_file(source_dir() / "fonts" / name, folder / name);
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Polls until `holds` is true or the deadline passes.
bool eventually(const std::function<bool()>& holds, double seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool screen_shows(const TmuxSession& tmux, const std::string& text) {
  for (const auto& row : tmux.rows())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// After the program: its status, cursor shown, main screen, bracketed paste
// off, lines typed and echoed.
void expect_terminal_given_back(const TmuxSession& tmux, int status = 0) {
  ASSERT_TRUE(tmux.wait_for_text("ENDED " + std::to_string(status))) << tmux.dump();
  EXPECT_EQ(tmux.pane_format("#{cursor_flag}"), "1");
  EXPECT_EQ(tmux.pane_format("#{alternate_on}"), "0");
  // Pasted, so that a paste mode left on would show its markers in the line.
  tmux.paste("typed back\n");
  ASSERT_TRUE(tmux.wait_for_text("GOT typed back")) << tmux.dump();
  int echoed = 0;
  for (const auto& row : tmux.rows()) echoed += row.starts_with("typed back");
  EXPECT_EQ(echoed, 1) << tmux.dump();
}

struct CompanionRun {
  const char* name;
  std::function<void(const fs::path&)> prepare;  // fills the folder it runs in
  std::string command;                           // program and arguments, in the build folder
  std::vector<std::string> shows;                // texts that appear in turn, keys sent between
  std::vector<std::vector<std::string>> keys;    // keys after each text; the last ends it
};

void PrintTo(const CompanionRun& c, std::ostream* os) {
  *os << c.name;
}

class CompanionInTerminal : public ::testing::TestWithParam<CompanionRun> {};

TEST_P(CompanionInTerminal, EndsByItsKeyAndGivesTheTerminalBack) {
  if (const auto why = testing_support::tmux_missing_reason(); !why.empty()) GTEST_SKIP() << why;
  const auto& run = GetParam();
  TempDir folder(false);
  run.prepare(folder.path());
  const std::string program =
      "cd " + quoted(folder.path()) + " && " + quoted(build_dir()) + "/" + run.command;
  TmuxSession tmux(folder.path(), wrapped(program));
  for (std::size_t i = 0; i < run.shows.size(); ++i) {
    ASSERT_TRUE(tmux.wait_for_text(run.shows[i])) << run.shows[i] << "\n" << tmux.dump();
    if (i < run.keys.size()) tmux.send_keys(run.keys[i]);
  }
  expect_terminal_given_back(tmux);
}

const auto two_fonts = [](const fs::path& f) {
  copy_font(f, "FONT-BI.DAT");
  copy_font(f, "FONT-TI.DAT");
};
const auto long_show = [](const fs::path& f) {
  write_file(f / "ORNATE.COM", "ORNATE SHOW 1\nSCENE\nSECONDS 60\nTEXT THE SHOW IS PLAYING\nEND\n");
};
const auto short_show = [](const fs::path& f) {
  write_file(f / "ORNATE.COM", "ORNATE SHOW 1\nSCENE\nSECONDS 0.5\nTEXT A SHORT SHOW\nEND\n");
};
const auto broken_show = [](const fs::path& f) { write_file(f / "ORNATE.COM", "ORNATE SHOW 1\nTEXT HI\n"); };
const auto nothing = [](const fs::path&) {};

INSTANTIATE_TEST_SUITE_P(
    Companions, CompanionInTerminal,
    ::testing::Values(
        CompanionRun{"GlancerPagesAndQuits",
                     two_fonts,
                     "glancer",
                     {"FONT 1 OF 2", "PAGE 2 OF", "FONT 2 OF 2"},
                     {{"PageDown"}, {"Right"}, {"q"}}},
        CompanionRun{"GlancerWithoutFonts", nothing, "glancer", {"NO FONT DATA FILES"}, {{"x"}}},
        CompanionRun{"ProoferPagesAndEscapes",
                     two_fonts,
                     "proofer",
                     {"PAGE 1 OF", "PAGE 2 OF", "FONT 2 OF 2"},
                     {{"PageDown"}, {"Tab"}, {"Escape"}}},
        CompanionRun{"OrnateEndsOnAnyKey", long_show, "ornate", {"THE SHOW IS PLAYING"}, {{"Space"}}},
        CompanionRun{"OrnateEndsWithItsShow", short_show, "ornate", {"A SHORT SHOW"}, {}},
        CompanionRun{"OrnateBrokenShowEndsQuietly", broken_show, "ornate", {}, {}},
        CompanionRun{"OrnateMissingShowEndsQuietly", nothing, "ornate", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The program the pane's shell runs now (its one child).
pid_t child_of_pane(const TmuxSession& tmux) {
  const std::string shell = tmux.pane_format("#{pane_pid}");
  std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
  pid_t child = 0;
  children >> child;
  return child;
}

// Ctrl+C ends every companion that draws a screen as it ends the program,
// and so does a signal that ends a process (here one that ended it with the
// terminal raw before).
class CompanionInterrupted : public ::testing::TestWithParam<CompanionRun> {};

TEST_P(CompanionInterrupted, EndsOnCtrlCOrASignalWithTheTerminalBack) {
  if (const auto why = testing_support::tmux_missing_reason(); !why.empty()) GTEST_SKIP() << why;
  const auto& run = GetParam();
  for (const bool by_signal : {false, true}) {
    SCOPED_TRACE(by_signal ? "SIGUSR1" : "Ctrl+C");
    TempDir folder(false);
    run.prepare(folder.path());
    const std::string program =
        "cd " + quoted(folder.path()) + " && " + quoted(build_dir()) + "/" + run.command;
    TmuxSession tmux(folder.path(), wrapped(program));
    ASSERT_TRUE(tmux.wait_for_text(run.shows.front())) << tmux.dump();
    if (by_signal) {
      const pid_t companion = child_of_pane(tmux);
      ASSERT_GT(companion, 0);
      ASSERT_EQ(::kill(companion, SIGUSR1), 0);
    } else {
      tmux.send_keys({"C-c"});
    }
    expect_terminal_given_back(tmux, by_signal ? 128 + SIGUSR1 : 130);
  }
}

INSTANTIATE_TEST_SUITE_P(Companions, CompanionInterrupted,
                         ::testing::Values(CompanionRun{"Glancer", two_fonts, "glancer", {"FONT 1 OF 2"}, {}},
                                           CompanionRun{"Proofer", two_fonts, "proofer", {"PAGE 1 OF"}, {}},
                                           CompanionRun{
                                               "Ornate", long_show, "ornate", {"THE SHOW IS PLAYING"}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// vidset after a program that left the terminal raw, the cursor hidden,
// colours on and a scroll region set.
TEST(Vidset, PutsBackWhatAProgramLeft) {
  if (const auto why = testing_support::tmux_missing_reason(); !why.empty()) GTEST_SKIP() << why;
  TempDir folder(false);
  TmuxSession tmux(folder.path(), "stty raw -echo; printf '\\033[?25l\\033[31;44m\\033[5;10r'; " +
                                      wrapped(quoted(build_dir() / "vidset") + " && printf 'PLAIN\\n'"));
  ASSERT_TRUE(tmux.wait_for_text("PLAIN")) << tmux.dump();
  EXPECT_EQ(tmux.pane_format("#{scroll_region_upper} #{scroll_region_lower}"), "0 24");
  for (const auto& row : tmux.cells())
    for (const auto& cell : row)
      if (cell.glyph == U'P') {
        EXPECT_EQ(cell.fg, -1);
        EXPECT_EQ(cell.bg, -1);
      }
  expect_terminal_given_back(tmux);
}

// A FIFO under the name of the show file does not hang the demonstration: it
// is no show, the title comes back and the FIFO gets its name back.
TEST(Demonstration, AFifoNamedGlyphsPakIsNoShow) {
  if (const auto why = testing_support::tmux_missing_reason(); !why.empty()) GTEST_SKIP() << why;
  if (!fs::exists(build_dir() / "bannerly")) GTEST_SKIP() << "the program is not built in " << build_dir();
  TempDir folder(false);
  two_fonts(folder.path());
  ASSERT_EQ(::mkfifo((folder.path() / "GLYPHS.PAK").c_str(), 0644), 0);
  TmuxSession tmux(folder.path(), wrapped(quoted(build_dir() / "bannerly")));
  ASSERT_TRUE(tmux.wait_for_text("<R>UN PROGRAM")) << tmux.dump();
  tmux.send_keys({"s"});
  ASSERT_TRUE(eventually([&] { return fs::is_fifo(folder.path() / "GLYPHS.PAK"); }));
  ASSERT_TRUE(tmux.wait_for_text("<R>UN PROGRAM")) << tmux.dump();
  tmux.send_keys({"x"});
  expect_terminal_given_back(tmux);
}

// The two viewers of the font selection screen, and the list drawn again after each.
TEST(SelectionViewers, OpenAndReturnToTheList) {
  if (const auto why = testing_support::tmux_missing_reason(); !why.empty()) GTEST_SKIP() << why;
  if (!fs::exists(build_dir() / "bannerly")) GTEST_SKIP() << "the program is not built in " << build_dir();
  TempDir folder(false);
  two_fonts(folder.path());
  TmuxSession tmux(folder.path(), wrapped(quoted(build_dir() / "bannerly")));
  ASSERT_TRUE(tmux.wait_for_text("<R>UN PROGRAM")) << tmux.dump();
  tmux.send_keys({"r"});
  ASSERT_TRUE(tmux.wait_for_text("FONT DATA FILES ON THIS DISK")) << tmux.dump();
  const struct {
    const char* key;
    const char* shows;
    const char* leave;
  } viewers[] = {{"v", "FONT 1 OF 2", "q"}, {"P", "PAGE 1 OF", "Escape"}};
  for (const auto& viewer : viewers) {
    tmux.send_keys({viewer.key, "Enter"});
    ASSERT_TRUE(tmux.wait_for_text(viewer.shows)) << viewer.key << "\n" << tmux.dump();
    tmux.send_keys({viewer.leave});
    ASSERT_TRUE(tmux.wait_for_text("FONT DATA FILES ON THIS DISK")) << viewer.key << "\n" << tmux.dump();
    EXPECT_TRUE(tmux.wait_for_text("2. FONT-TI"));
  }
  tmux.send_keys({"0", "Enter"});
  expect_terminal_given_back(tmux);
}

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The installed program in a folder that has nothing to do with the build:
// the lister writes the catalog, the demonstration plays and its file gets its
// name back, X ends the program and the catalog is gone.
TEST(InstalledProgram, FindsItsCompanionsFromAnyFolder) {
  if (const auto why = testing_support::tmux_missing_reason(); !why.empty()) GTEST_SKIP() << why;
  if (!fs::exists(build_dir() / "bannerly")) GTEST_SKIP() << "the program is not built in " << build_dir();
  TempDir top(false);
  const fs::path prefix = top.path() / "prefix";
  const fs::path log = top.path() / "install.log";
  const std::string install =
      "cmake --install " + quoted(build_dir()) + " --prefix " + quoted(prefix) + " >" + quoted(log) + " 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << file_bytes(log);

  const fs::path work = top.path() / "banners";
  fs::create_directory(work);
  for (const auto& entry : fs::directory_iterator(prefix / "share" / "bannerly"))
    fs::copy_file(entry.path(), work / entry.path().filename());

  TmuxSession tmux(work, wrapped("env -u COMSPEC PATH=/usr/bin:/bin " + quoted(prefix / "bin" / "bannerly")));
  ASSERT_TRUE(tmux.wait_for_text("<R>UN PROGRAM")) << tmux.dump();
  EXPECT_TRUE(fs::exists(work / "FONTS.DIR"));
  EXPECT_NE(file_bytes(work / "FONTS.DIR").find("FONT-BI"), std::string::npos);

  tmux.send_keys({"s"});
  ASSERT_TRUE(
      eventually([&] { return fs::exists(work / "ORNATE.COM") && !fs::exists(work / "GLYPHS.PAK"); }));
  // The show draws over the whole screen, the menu row included.
  ASSERT_TRUE(eventually([&] { return !screen_shows(tmux, "LOADING SPLENDOUR MODE"); })) << tmux.dump();
  tmux.send_keys({"Space"});
  ASSERT_TRUE(
      eventually([&] { return fs::exists(work / "GLYPHS.PAK") && !fs::exists(work / "ORNATE.COM"); }));
  ASSERT_TRUE(tmux.wait_for_text("<R>UN PROGRAM")) << tmux.dump();

  tmux.send_keys({"x"});
  expect_terminal_given_back(tmux);
  EXPECT_FALSE(fs::exists(work / "FONTS.DIR"));
}

}  // namespace
