// --list: every font found once, the file -f would pick, in folder order,
// each with its code, the name from its own folder's index, its height, and
// a banner; a font that cannot be read listed with the reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Gallery, ListsEachCodeOnceInFolderOrder) {
  TempDir here;
  here.write("FONT-FX.DAT", font_file(fx_glyph));
  here.write("font-names.tsv", kNameIndex);
  ASSERT_EQ(::mkfifo((here.path() / "FONT-ZZ.DAT").c_str(), 0644), 0);
  TempDir first(false);
  first.write("FONT-FX.DAT", font_file(fy_glyph));  // this FX is the one -f FX picks
  first.write("font-fy.dat", font_file(fy_glyph));

  const Result r = run({"-L", "-d", first.path().string(), "A"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string six = "A\nA\nA\nA\nA\nA\n\n";
  const std::string expected_start =
      "FX  FX, 6 rows\n" + six + "FY  FY, 6 rows\n" + six + "ZZ  ZZ: cannot be read (not a regular file)\n\n";
  EXPECT_EQ(r.out.substr(0, expected_start.size()), expected_start);
  EXPECT_EQ(count(r.out, "FX  "), 1u);

  // The bundled fonts follow, each once.
  for (const auto& entry : std::filesystem::directory_iterator(testing_support::source_dir() / "fonts")) {
    const std::string name = entry.path().filename().string();
    if (name.size() != 11 || name.rfind("FONT-", 0) != 0) continue;
    EXPECT_EQ(count(r.out, "\n" + name.substr(5, 2) + "  "), 1u) << name;
  }
}

TEST(Gallery, ShowsEachFontsNameLookAndHeightWithItsNameDrawn) {
  TempDir here;
  here.write("FONT-FX.DAT", font_file(fx_glyph));
  here.write("font-names.tsv", kNameIndex);
  const Result r = run({"--list", "--width", "200"});
  const std::string expected_start =
      "FX  Fixture, 3 rows: doubled letters, three rows\n" + fx_banner("Fixture");
  EXPECT_EQ(r.out.substr(0, expected_start.size()), expected_start);
}

// What stands under the index's name that is no file is passed over, in any
// font folder: the list ends and names its fonts by their codes.
TEST(Gallery, AnIndexThatIsNoFileIsPassedOver) {
  const struct {
    const char* what;
    bool in_dir;  // in a -d folder, else in the current one
    bool folder;  // a folder under the index's name, else a FIFO
  } cases[] = {
      {"a FIFO here", false, false},
      {"a FIFO in a -d folder", true, false},
      {"a folder in a -d folder", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir here;
    TempDir other(false);
    const TempDir& fonts = c.in_dir ? other : here;
    fonts.write("FONT-FX.DAT", font_file(fx_glyph));
    const auto index = fonts.path() / "font-names.tsv";
    ASSERT_EQ(c.folder ? ::mkdir(index.c_str(), 0755) : ::mkfifo(index.c_str(), 0644), 0);
    Invocation r{{"-L", "A"}, ""};
    if (c.in_dir) r.args = {"-L", "-d", other.path().string(), "A"};
    r.time_limit_seconds = 20;
    const Result listed = run(r);
    EXPECT_EQ(listed.status, 0) << listed.err;
    const std::string expected_start = "FX  FX, 3 rows\n" + fx_banner("A");
    EXPECT_EQ(listed.out.substr(0, expected_start.size()), expected_start);
  }
}

TEST(Gallery, SaysWhenThereAreNoFonts) {
  TempDir empty;
  TempDir elsewhere(false);
  // Without the installed folder there are none: run a copy of bannerly from a folder of its own.
  std::filesystem::copy_file(bannerly_path(), elsewhere.path() / "bannerly");
  const std::string copy = (elsewhere.path() / "bannerly").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(copy.c_str(), copy.c_str(), "-L", nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace cli_test
