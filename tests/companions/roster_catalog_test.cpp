// The catalog the program writes in-process is the roster program's, byte
// for byte, and is written as it writes it: a new file renamed over the old.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "roster/catalog_run.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::TempDir;

// Starts the program without a shell, so the pattern arrives with its star unexpanded and roster
// itself has to match the files.
int run_roster(const char* pattern, const char* target) {
  const std::string program = (build_dir() / "roster").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(program.c_str(), program.c_str(), pattern, target, nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A program ended by a signal gives -1, which no exit status can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RosterCatalog, InProcessBytesAreTheProgramsOwn) {
  const TempDir dir;
  dir.write("FONT-AB.DAT", "twelve bytes");
  // 70000 bytes is more than 16 bits can count, and the name is in lower case, so both writers
  // must agree on a large size and on letter case.
  dir.write("font-cd.dat", std::string(70000, 'x'));
  dir.write("FONT-LONGER.DAT", "left out");
  dir.write("OTHER.TXT", "");
  fs::create_directory("FONT-DR.DAT");
  dir.write("FONTS.DIR", "an old catalog");
  const fs::path old_link = dir.path() / "OLD";
  // The second link keeps the old file reachable: a rename gives FONTS.DIR a new file and leaves
  // OLD alone, while writing in place would change both.
  fs::create_hard_link(dir.path() / "FONTS.DIR", old_link);

  ASSERT_EQ(roster::write_catalog("FONT*.DAT", "FONTS.DIR"), "");
  ASSERT_EQ(run_roster("FONT*.DAT", "BY-ROSTER.DIR"), 0);
  const std::string catalog = dir.read("FONTS.DIR");
  EXPECT_EQ(catalog, dir.read("BY-ROSTER.DIR"));
  EXPECT_NE(catalog.find("FONT-AB"), std::string::npos);
  EXPECT_TRUE(catalog.ends_with("+++END\r\n")) << catalog;
  EXPECT_EQ(dir.read("OLD"), "an old catalog") << "replaced by a rename, not written over";
  // A temporary file left behind after the rename would show up here.
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".roster-")) << entry.path();

  // The result is the error text, so empty means success and a target in a folder that does not
  // exist must give some message.
  EXPECT_NE(roster::write_catalog("FONT*.DAT", "no-such-folder/FONTS.DIR"), "");
}

}  // namespace
