// The program ended from outside in a real terminal: Ctrl+C, SIGTERM and
// SIGHUP take the catalog FONTS.DIR away as the orderly ends do, except on
// the limit screen, which keeps it.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <optional>
#include <string>

#include "screens/work_fixture.hpp"
#include "support/temp_dir.hpp"
#include "support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::TempDir;
using testing_support::TmuxSession;

struct AbruptEnd {
  const char* name;
  int font_files;     // more than 26 brings the limit screen
  const char* shows;  // what is on the screen when the end comes
  int signal_number;  // 0: Ctrl+C typed
  bool catalog_stays;
};
void PrintTo(const AbruptEnd& c, std::ostream* os) {
  *os << c.name;
}

class ProgramEndedAbruptly : public ::testing::TestWithParam<AbruptEnd> {};

TEST_P(ProgramEndedAbruptly, RemovesTheCatalogUnlessTheLimitScreenKeepsIt) {
  if (const auto why = testing_support::tmux_missing_reason(); !why.empty()) GTEST_SKIP() << why;
  if (!fs::exists(build_dir() / "bannerly")) GTEST_SKIP() << "the program is not built in " << build_dir();
  const AbruptEnd& c = GetParam();
  TempDir folder(false);
  for (int i = 0; i < c.font_files; ++i) {
    const std::string name = {
        'F', 'O', 'N', 'T', '-', static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
    folder.write(name + ".DAT", work_test::font_file(1));
  }
  // exec keeps the shell's pid, which is written for the signal.
  TmuxSession tmux(folder.path(), "sh -c 'echo $$ > bannerly.pid; exec \"$0\"' '" +
                                      (build_dir() / "bannerly").string() + "'; echo \"ENDED $?\"; sleep 60");
  ASSERT_TRUE(tmux.wait_for_text("<R>UN PROGRAM")) << tmux.dump();
  if (c.font_files > 26) tmux.send_keys({"r"});
  ASSERT_TRUE(tmux.wait_for_text(c.shows)) << tmux.dump();
  ASSERT_TRUE(fs::exists(folder.path() / "FONTS.DIR"));
  if (c.signal_number == 0) {
    tmux.send_keys({"C-c"});
  } else {
    ASSERT_EQ(::kill(std::stoi(folder.read("bannerly.pid")), c.signal_number), 0);
  }
  const int status = c.signal_number == 0 ? 130 : 128 + c.signal_number;
  ASSERT_TRUE(tmux.wait_for_text("ENDED " + std::to_string(status))) << tmux.dump();
  EXPECT_EQ(fs::exists(folder.path() / "FONTS.DIR"), c.catalog_stays);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEndedAbruptly,
    ::testing::Values(AbruptEnd{"CtrlCOnTheTitle", 2, "<R>UN PROGRAM", 0, false},
                      AbruptEnd{"TermOnTheTitle", 2, "<R>UN PROGRAM", SIGTERM, false},
                      AbruptEnd{"HangUpOnTheTitle", 2, "<R>UN PROGRAM", SIGHUP, false},
                      AbruptEnd{"CtrlCOnTheLimitScreen", 27, "MAY NOT EXCEED 26", 0, true},
                      AbruptEnd{"TermOnTheLimitScreen", 27, "MAY NOT EXCEED 26", SIGTERM, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
