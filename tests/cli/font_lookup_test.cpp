// Which file -f picks: a path, then PATH.flf and PATH.tlf; a file name in
// each folder; a name folder by folder, first as one of our codes or index
// names, then as NAME.flf and NAME.tlf. The folders: each -d (attached too),
// the current one, ours, then $FIGLET_FONTDIR or /usr/share/figlet.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"
#include "support/traced_run.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

// A FIGlet font whose A is drawn as `label`, so that a run shows which file it used.
std::string marked(const std::string& label, const std::string& header = "flf2a$ 3 2 4 -1 0") {
  return fig_font("65\n" + label + "@\n" + label + "@\n@@\n", header);
}

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

class FontLookup : public ::testing::Test {
 protected:
  FontLookup() : first(false), figlet(false) {
    here.write("FONT-FX.DAT", font_file(fx_glyph));  // draws A as AA
    here.write("font-names.tsv", kNameIndex);        // FX Fixture, FY Tall
    here.write("fixture.flf", marked("fixture.flf here"));
    here.write("fx.flf", marked("fx.flf here"));
    here.write("order.flf", marked("order.flf here"));
    here.write("order.tlf", marked("order.tlf here", "tlf2a$ 3 2 4 -1 0"));
    here.write("only.tlf", marked("only.tlf here", "tlf2a$ 3 2 4 -1 0"));
    here.write("x1", marked("x1"));
    here.write("x1.flf", marked("x1.flf"));
    here.write("x2.flf", marked("x2.flf"));
    here.write("x2.tlf", marked("x2.tlf", "tlf2a$ 3 2 4 -1 0"));
    here.write("x3.tlf", marked("x3.tlf", "tlf2a$ 3 2 4 -1 0"));
    here.write("Mixed.FLF", marked("Mixed.FLF here"));
    first.write("order.flf", marked("order.flf first"));
    figlet.write("order.flf", marked("order.flf figlet"));
    figlet.write("figonly.flf", marked("figonly.flf figlet"));
    figlet.write("fixture.flf", marked("fixture.flf figlet"));
  }
  // The first row a run prints for "A", or its message when it prints none.
  std::string picked(std::vector<std::string> args, const std::string& figlet_folder) {
    args.push_back("A");
    const Result r = run(Invocation{
        .args = args, .time_limit_seconds = 30, .environment = {{"FIGLET_FONTDIR", figlet_folder}}});
    return r.status == 0 ? first_line(r.out) : "status " + std::to_string(r.status) + ": " + r.err;
  }
  TempDir here, first, figlet;
};

TEST_F(FontLookup, PicksTheFileTheRulesName) {
  const std::string d = first.path().string();
  const std::string f = figlet.path().string();
  struct Case {
    std::vector<std::string> args;
    std::string row;
  };
  const Case cases[] = {
      // Names: our codes and index names first, in each folder.
      {{"-f", "fx"}, "AA"},
      {{"-f", "FIXTURE"}, "AA"},
      {{"-f", "fx.flf"}, "fx.flf here"},
      {{"-f", "fixture.flf"}, "fixture.flf here"},
      // Then NAME.flf before NAME.tlf, without regard to case.
      {{"-f", "order"}, "order.flf here"},
      {{"-f", "order.tlf"}, "order.tlf here"},
      {{"-f", "only"}, "only.tlf here"},
      {{"-f", "mixed"}, "Mixed.FLF here"},
      // Folders in order: -d, attached or not, comes before the current folder.
      {{"-d", d, "-f", "order"}, "order.flf first"},
      {{"-d" + d, "-f", "order"}, "order.flf first"},
      {{"--dir=" + d, "-f", "order.flf"}, "order.flf first"},
      // FIGlet's folder comes last.
      {{"-f", "figonly"}, "figonly.flf figlet"},
      {{"-f", "figonly.flf"}, "figonly.flf figlet"},
      // A path: the file itself, else PATH.flf, else PATH.tlf.
      {{"-f", "./x1"}, "x1"},
      {{"-f", "./x2"}, "x2.flf"},
      {{"-f", "./x3"}, "x3.tlf"},
      {{"-f", "./x2.tlf"}, "x2.tlf"},
      {{"-f", f + "/order"}, "order.flf figlet"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(picked(c.args, f), c.row) << shown;
  }
  // Not found anywhere, FIGlet's folder named last.
  const std::string missing = picked({"-f", "nowhere"}, f);
  EXPECT_NE(missing.find("status 1: bannerly: font 'nowhere' not found in: ., "), std::string::npos)
      << missing;
  EXPECT_NE(missing.find(", " + f + "\n"), std::string::npos) << missing;
  EXPECT_EQ(picked({"-f", "./x4"}, f).substr(0, 8), "status 1");
}

// Every folder is tried for the names as spelled, one stat each, before any is
// listed for a name in another case; a folder is listed at most once a run.
TEST_F(FontLookup, AFolderIsListedOnlyForANameInAnotherCase) {
  first.write("Case.flf", marked("Case.flf first"));
  figlet.write("case.flf", marked("case.flf figlet"));
  const std::string d = first.path().string();
  const std::string f = figlet.path().string();
  EXPECT_EQ(picked({"-d", d, "-f", "case"}, f), "case.flf figlet");
  EXPECT_EQ(picked({"-d", d, "-f", "CASE"}, f), "Case.flf first");
  EXPECT_EQ(picked({"-d", d, "-f", "CASE.FLF"}, f), "Case.flf first");

  if (!testing_support::strace_works()) GTEST_SKIP() << "strace cannot trace here";
  for (int i = 0; i < 300; ++i) here.write("file" + std::to_string(i), "");
  struct Case {
    std::vector<std::string> args;
    std::size_t listed;  // folders listed: none while a name as spelled is found
  };
  const Case cases[] = {
      {{"A"}, 0},
      {{"-f", "fx", "A"}, 0},
      {{"-f", "Fixture", "A"}, 0},
      {{"-f", "order.tlf", "A"}, 0},
      {{"-f", "mixed", "A"}, 1},
      {{"-d", d, "-f", "nowhere", "A"}, 4},
  };
  for (const Case& c : cases) {
    testing_support::TracedRun traced;
    traced.argv = {bannerly_path()};
    traced.argv.insert(traced.argv.end(), c.args.begin(), c.args.end());
    traced.logged = {"openat", "open"};
    traced.log = here.path() / "calls.log";
    testing_support::wait_for_end(testing_support::start_traced(traced));
    std::ifstream log(traced.log);
    std::multiset<std::string> folders;
    for (std::string line; std::getline(log, line);)
      if (line.find("O_DIRECTORY") != std::string::npos) folders.insert(line.substr(line.find('"')));
    std::set<std::string> once(folders.begin(), folders.end());
    EXPECT_EQ(folders.size(), c.listed) << c.args[c.args.size() - 2];
    EXPECT_EQ(once.size(), folders.size()) << c.args[c.args.size() - 2];
  }
}

// Without $FIGLET_FONTDIR the folder is /usr/share/figlet, where the figlet
// and toilet-fonts packages put theirs: -f slant is our Slant, -f slant.flf
// is figlet's (which lacks the ł our twin composes).
TEST_F(FontLookup, FigletsFolderIsUsrShareFigletByDefault) {
  const Result ours = run({"-f", "slant", "-w", "200", "Słant"});
  EXPECT_EQ(ours.out, run({"-f", "SL", "-w", "200", "Słant"}).out);
  EXPECT_EQ(ours.err, "");
  const Result figlets = run({"-f", "slant.flf", "-w", "200", "Słant"});
  EXPECT_EQ(figlets.status, 0);
  EXPECT_EQ(figlets.out, run({"-f", "/usr/share/figlet/slant.flf", "-w", "200", "Słant"}).out);
  EXPECT_NE(figlets.err.find("no picture"), std::string::npos) << figlets.err;
  EXPECT_NE(figlets.out, ours.out);
  EXPECT_EQ(first_line(run({"-f", "banner", "-w", "200", "A"}).out),
            first_line(run({"-f", "/usr/share/figlet/banner.flf", "-w", "200", "A"}).out));
  EXPECT_EQ(run({"-f", "banner", "A"}).status, 0);
  EXPECT_EQ(run({"-f", "small", "A"}).status, 0);
  const Result help = run({"--help"});
  EXPECT_NE(help.out.find("\n  /usr/share/figlet\n"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace cli_test
