// The installed bannerly finds the installed fonts (and their name index,
// when there is one) from its own location, wherever it is run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::source_dir;

TEST(Installed, FindsTheFontsBesideItsBinFolder) {
  testing_support::TempDir prefix(false);
  const std::string command = "cmake --install '" + build_dir().string() + "' --prefix '" +
                              (prefix.path() / "p").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const fs::path share = prefix.path() / "p" / "share" / "bannerly";
  EXPECT_EQ(fs::exists(share / "font-names.tsv"), fs::exists(source_dir() / "fonts" / "font-names.tsv"));

  testing_support::TempDir elsewhere;  // a folder without fonts
  const std::string program = (prefix.path() / "p" / "bin" / "bannerly").string();
  const std::string out = (elsewhere.path() / "out.txt").string();
  ASSERT_EQ(std::system(("'" + program + "' -f ST -w 80 HI >'" + out + "' 2>&1").c_str()), 0);
  std::ifstream installed(out);
  std::stringstream text;
  text << installed.rdbuf();
  EXPECT_EQ(text.str(), run({"-f", "ST", "-w", "80", "HI"}).out);
}

}  // namespace
}  // namespace cli_test
