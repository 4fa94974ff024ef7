// The program started in the wrong folder, in a real terminal: in a folder
// without font files it runs as ever and, once the terminal is given back,
// says where the bundled fonts are and how to copy them; in a folder it
// cannot write it stops before the title and says why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/temp_dir.hpp"
#include "support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::source_dir;
using testing_support::TempDir;
using testing_support::TmuxSession;

std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Blanks, line ends and the terminal's wrapping folded into single blanks.
std::string folded(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return out;
}

// The pane's text, folded.
std::string pane_text(const TmuxSession& tmux) {
  return folded(tmux.joined_text());
}

class WrongFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto why = testing_support::tmux_missing_reason(); !why.empty()) GTEST_SKIP() << why;
    if (!fs::exists(build_dir() / "bannerly")) GTEST_SKIP() << "the program is not built in " << build_dir();
  }
  TempDir folder{false};
};

TEST_F(WrongFolder, WithoutFontsTheEndTellsWhereTheFontsAre) {
  folder.write("NOTES.TXT", "not a font\r\n");
  TmuxSession tmux(folder.path(), quoted(build_dir() / "bannerly") + "; echo \"ENDED $?\"; sleep 60");
  ASSERT_TRUE(tmux.wait_for_text("<R>UN PROGRAM")) << tmux.dump();
  // Nothing yet: the hint waits for the end.
  EXPECT_EQ(pane_text(tmux).find("no font files"), std::string::npos) << tmux.dump();
  tmux.send_keys({"r"});
  ASSERT_TRUE(tmux.wait_for_text("FONT DATA FILES ON THIS DISK")) << tmux.dump();
  tmux.send_text("0");
  tmux.send_keys({"Enter"});
  ASSERT_TRUE(tmux.wait_for_text("ENDED 0")) << tmux.dump();

  const std::string here = fs::canonical(folder.path()).string();
  const std::string fonts = fs::canonical(source_dir() / "fonts").string();
  const std::string expected = "bannerly: there are no font files (FONT-xx.DAT) in " + here +
                               ".\nThe bundled fonts are in " + fonts + "; to copy them there:\n  cp " +
                               fonts + "/FONT-*.DAT " + fonts + "/GLYPHS.PAK " + here + "\nENDED 0\n";
  EXPECT_NE(pane_text(tmux).find(folded(expected)), std::string::npos) << tmux.dump();
  EXPECT_EQ(tmux.pane_format("#{alternate_on}"), "0");
}

TEST_F(WrongFolder, WithFontsNothingIsSaid) {
  fs::copy_file(source_dir() / "fonts" / "FONT-ST.DAT", folder.path() / "font-st.dat");
  TmuxSession tmux(folder.path(), quoted(build_dir() / "bannerly") + "; echo \"ENDED $?\"; sleep 60");
  ASSERT_TRUE(tmux.wait_for_text("<R>UN PROGRAM")) << tmux.dump();
  tmux.send_keys({"x"});
  ASSERT_TRUE(tmux.wait_for_text("ENDED 0")) << tmux.dump();
  EXPECT_EQ(pane_text(tmux).find("bannerly:"), std::string::npos) << tmux.dump();
}

TEST_F(WrongFolder, AFolderThatCannotBeWrittenStopsTheStartWithTheReason) {
  // Root writes anywhere: the program then runs as an ordinary user.
  std::string as_user;
  if (::geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "running as root without setpriv";
    as_user = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  fs::copy_file(source_dir() / "fonts" / "FONT-ST.DAT", folder.path() / "FONT-ST.DAT");
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  TmuxSession tmux(folder.path(),
                   as_user + quoted(build_dir() / "bannerly") + "; echo \"ENDED $?\"; sleep 60");
  ASSERT_TRUE(tmux.wait_for_text("ENDED 1")) << tmux.dump();
  ::chmod(folder.path().c_str(), 0700);

  const std::string here = fs::canonical(folder.path()).string();
  const std::string fonts = fs::canonical(source_dir() / "fonts").string();
  // The copy line is given only where that user can reach the bundled fonts
  // (a checkout inside a folder closed to others hides them).
  const bool fonts_reachable =
      std::system((as_user + "test -d " + quoted(build_dir() / "fonts")).c_str()) == 0;
  const std::string advice = fonts_reachable ? ", with a copy of the fonts:\n  mkdir -p ~/banners && cp " +
                                                   fonts + "/FONT-*.DAT " + fonts +
                                                   "/GLYPHS.PAK ~/banners && cd ~/banners && bannerly"
                                             : ".";
  const std::string expected = "bannerly: cannot write in " + here +
                               ": the program keeps its font catalog FONTS.DIR in the folder it runs in.\n"
                               "Start it in a folder of your own" +
                               advice + "\nENDED 1\n";
  EXPECT_NE(pane_text(tmux).find(folded(expected)), std::string::npos) << tmux.dump();
  EXPECT_FALSE(fs::exists(folder.path() / "FONTS.DIR"));
}

// A terminal that cannot place the cursor gets one line and status 1 instead
// of a blank screen that waits for keys, as an unknown terminal type does.
TEST_F(WrongFolder, ATerminalWithoutCursorAddressingIsRefused) {
  for (const char* type : {"dumb", "no-such-terminal"}) {
    SCOPED_TRACE(type);
    TmuxSession tmux(folder.path(), std::string("TERM=") + type + " " + quoted(build_dir() / "bannerly") +
                                        "; echo \"ENDED $?\"; sleep 60");
    ASSERT_TRUE(tmux.wait_for_text("ENDED 1")) << tmux.dump();
    // One line, as the program wrote it (the terminal's wrapping undone), then the shell's.
    std::vector<std::string> written;
    std::istringstream lines(tmux.joined_text());
    for (std::string line; std::getline(lines, line);)
      if (line.find_first_not_of(' ') != std::string::npos) written.push_back(line);
    ASSERT_EQ(written.size(), 2u) << tmux.dump();
    const std::string why =
        type[0] == 'd' ? "terminal type \"dumb\" cannot place the cursor" : "unknown terminal type";
    EXPECT_EQ(written[0].rfind("bannerly: " + why, 0), 0u) << tmux.dump();
    EXPECT_EQ(written[1].rfind("ENDED 1", 0), 0u) << tmux.dump();
  }
}

}  // namespace
