// --list: every font -f could pick, once: ours first, each code in folder
// order with the name from its own folder's index, its height and a banner;
// then each folder's FIGlet and TOIlet fonts under the folder's name, each
// name once; a font that cannot be read listed with the reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

TEST(Gallery, ListsEachFoldersFigletFontsAfterOurs) {
  TempDir here;
  here.write("FONT-FX.DAT", font_file(fx_glyph));
  here.write("font-names.tsv", kNameIndex);
  here.write("alpha.flf", fig_font());
  here.write("broken.flf", "flf2a$ x\n");
  here.write("omega.TLF", fig_font("", "tlf2a$ 3 2 4 -1 0"));
  here.write("control.flc", "t a b\n");  // a control file, no font
  TempDir figlet(false);
  figlet.write("ALPHA.flf", fig_font("65\nshadowed@\nshadowed@\n@@\n"));
  figlet.write("zeta.flf", fig_font());
  const Result r = run(Invocation{.args = {"-L", "-w", "200", "AB"},
                                  .environment = {{"FIGLET_FONTDIR", figlet.path().string()}}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("FX  Fixture, 3 rows: doubled letters, three rows\n" + fx_banner("AB"), 0), 0u);
  const std::string here_part =
      ".:\nalpha.flf, 3 rows\n" + fig_banner("AB") +
      "\nbroken.flf: cannot be read (damaged header (height \"x\"))\n\nomega.TLF, 3 rows\n" +
      fig_banner("AB") + "\n";
  const std::string figlet_part = figlet.path().string() + ":\nzeta.flf, 3 rows\n" + fig_banner("AB") + "\n";
  const std::size_t at = r.out.find(here_part);
  ASSERT_NE(at, std::string::npos) << r.out;
  // Ours, the bundled ones included, come before any FIGlet font; FIGlet's folder comes last.
  EXPECT_GT(r.out.find("ST  Standard"), r.out.find("FX  Fixture"));
  EXPECT_LT(r.out.find("ST  Standard"), at);
  EXPECT_EQ(r.out.substr(r.out.size() - figlet_part.size()), figlet_part);
  EXPECT_EQ(r.out.find("shadowed"), std::string::npos) << "ALPHA.flf is found as alpha.flf, here";
  EXPECT_EQ(r.out.find("control"), std::string::npos);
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

// Each font is drawn in the gallery as -f draws the same text read whole (as
// standard input, not as words): ours, a zipped TOIlet font, a FIGlet font
// read as Latin-1, and figlet's own.
TEST(Gallery, DrawsEachFontAsItsWholeFontDrawsTheText) {
  TempDir here;
  TempDir figlet(false);
  for (const char* name : {"bigmono12.tlf", "bubble.flf", "standard.flf", "smblock.tlf"}) {
    const std::filesystem::path from = std::filesystem::path("/usr/share/figlet") / name;
    if (std::filesystem::exists(from)) std::filesystem::copy_file(from, figlet.path() / name);
  }
  const std::string text = "Gallery Ab!";
  const Result r = run(Invocation{.args = {"-L", "-w", "300", text},
                                  .environment = {{"FIGLET_FONTDIR", figlet.path().string()}}});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::pair<std::string, std::string>> fonts;  // what -f takes, and the heading's start
  for (const char* code : {"ST", "SL", "BL"}) fonts.emplace_back(code, std::string(code) + "  ");
  for (const auto& entry : std::filesystem::directory_iterator(figlet.path()))
    fonts.emplace_back(entry.path().string(), entry.path().filename().string() + ", ");
  for (const auto& [font, heading] : fonts) {
    SCOPED_TRACE(font);
    const Result whole = run({"-f", font, "-w", "300"}, text + "\n");
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::size_t at = r.out.find("\n" + heading);
    ASSERT_NE(at, std::string::npos);
    const std::size_t banner = r.out.find('\n', at + 1) + 1;
    EXPECT_EQ(r.out.substr(banner, whole.out.size()), whole.out);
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
    ::setenv("FIGLET_FONTDIR", empty.path().c_str(), 1);  // and no FIGlet fonts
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
