// The option table against what it promises: every pair its rows forbid is
// refused by the built bannerly with status 2 and a message naming both,
// every pair they allow runs, and the manual and --help list its options.
#include "cli/option_table.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli {
namespace {

using cli_test::run;

// How the test gives each option: its name and a value it takes. A new row
// needs its sample here.
const std::map<std::string, std::vector<std::string>> kSamples = {
    {"font", {"-f", "ST"}},
    {"dir", {"-d", "."}},
    {"width", {"-w", "40"}},
    {"left", {"-l"}},
    {"centre", {"-c"}},
    {"right", {"-r"}},
    {"upper", {"-u"}},
    {"full-width", {"-W"}},
    {"kern", {"-k"}},
    {"smush", {"-s"}},
    {"smush-force", {"-S"}},
    {"overlap", {"-o"}},
    {"layout", {"-m", "0"}},
    {"right-to-left", {"-R"}},
    {"left-to-right", {"--left-to-right"}},
    {"font-direction", {"-X"}},
    {"paragraph", {"-p"}},
    {"normal", {"-n"}},
    {"fit", {"--fit"}},
    {"terminal-width", {"-t"}},
    {"control-file", {"-C", "utf8"}},
    {"no-control-files", {"-N"}},
    {"deutsch", {"-D"}},
    {"no-deutsch", {"-E"}},
    {"vertical-layout", {"--vertical-layout", "fit"}},
    {"figlet-version", {"-v"}},
    {"info", {"-I", "1"}},
    {"cp437", {"--cp437"}},
    {"html", {"--html"}},
    {"prefix", {"--prefix", "# "}},
    {"append", {"-a", "OUT.TXT"}},
    {"as-saved", {"--as-saved"}},
    {"wait", {"--wait", "5"}},
    {"fg", {"--fg", "red"}},
    {"bg", {"--bg", "blue"}},
    {"gradient", {"--gradient", "red,blue"}},
    {"vertical", {"--vertical"}},
    {"rainbow", {"--rainbow"}},
    {"metal", {"--metal"}},
    {"letters", {"--letters", "red,green"}},
    {"program-colours", {"--program-colours"}},
    {"colour", {"--colour=always"}},
    {"colour-depth", {"--colour-depth", "256"}},
    {"border", {"--border=rounded"}},
    {"flip", {"--flip"}},
    {"flop", {"--flop"}},
    {"rotate-180", {"--rotate-180"}},
    {"svg", {"--svg"}},
    {"comment", {"--comment", "c"}},
    {"letter-spacing", {"--letter-spacing", "1"}},
    {"line-gap", {"--line-gap", "1"}},
    {"gradient-direction", {"--gradient-direction", "diagonal"}},
    {"png", {"--png", "OUT.png"}},
    {"cell", {"--cell", "6x12"}},
    {"page-bg", {"--page-bg", "auto"}},
    {"preview", {"--preview"}},
    {"palettes", {"--palettes"}},
    {"list", {"-L"}},
    {"export", {"-x"}},
    {"help", {"-h"}},
    {"version", {"-V"}},
};

// A row without a long name gets its short letter with a dash as key, so a sample for such a row
// would have to be filed under, say, "-q" in kSamples.
std::string key_of(const OptionRow& row) {
  return row.long_name.empty() ? std::string("-") + row.short_name : std::string(row.long_name);
}

// Throws when the sample is missing, so that a row pulled in through another's needs cannot run
// with its arguments silently left out. The reference stays valid, as kSamples is constant and
// lives as long as the program.
const std::vector<std::string>& sample(const OptionRow& row) {
  const auto found = kSamples.find(key_of(row));
  if (found == kSamples.end()) throw std::runtime_error("no sample for " + key_of(row));
  return found->second;
}

// Symmetric: a conflict written in just one of the two rows counts for both. Rows that share a
// one_of group exclude each other as well, and an empty one_of means no group, or two ungrouped
// rows would seem to clash.
bool forbids(const OptionRow& a, const OptionRow& b) {
  const auto one_way = [](const OptionRow& x, const OptionRow& y) {
    for (const Conflict& c : x.conflicts)
      if (c.other == y.long_name) return true;
    return false;
  };
  return one_way(a, b) || one_way(b, a) || (!a.one_of.empty() && a.one_of == b.one_of);
}

// Whether `message` names the row by one of its spellings, as a whole word.
bool names(const std::string& message, const OptionRow& row) {
  std::vector<std::string> spellings;
  if (row.short_name) spellings.push_back(std::string("-") + row.short_name);
  for (const std::string_view name : {row.long_name, row.also})
    if (!name.empty()) spellings.push_back("--" + std::string(name));
  for (const std::string& s : spellings) {
    // Goes on after a hit inside a longer word: in "--colour-depth needs --colour" the first
    // "--colour" is followed by a dash and rejected, and the second one counts.
    for (std::size_t at = message.find(s); at != std::string::npos; at = message.find(s, at + 1)) {
      // The character before must part the words, or "-c" would be found at the second dash of
      // "--centre".
      const bool starts = at == 0 || message[at - 1] == ' ' || message[at - 1] == '(';
      const std::size_t end = at + s.size();
      // A letter, digit or dash would continue the name, while "=", ":" or ")" ends it, so
      // "--colour=always" names --colour. The cast is needed because isalnum is undefined for
      // negative char values.
      const bool ends = end == message.size() ||
                        !(std::isalnum(static_cast<unsigned char>(message[end])) || message[end] == '-');
      if (starts && ends) return true;
    }
  }
  return false;
}

// The rows a row needs (--wait needs -a), so that it can run at all.
std::vector<const OptionRow*> with_needs(std::vector<const OptionRow*> rows) {
  // By index with the size read anew, since rows grows inside the loop: what a needed row needs is
  // added in its turn. The search before push_back keeps two rows that need each other from
  // looping for ever.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (const Need& n : rows[i]->needs) {
      const OptionRow* needed = find_row(n.other);
      // Rows are compared by address, so find_row has to return the very objects that
      // option_rows() holds for a present row to be recognised.
      if (std::find(rows.begin(), rows.end(), needed) == rows.end()) rows.push_back(needed);
    }
  return rows;
}

// Arguments follow the order of rows, so options added by with_needs come after those asked for,
// and the operand is last.
std::vector<std::string> args_of(const std::vector<const OptionRow*>& rows) {
  std::vector<std::string> args;
  for (const OptionRow* row : rows) {
    const auto& s = sample(*row);
    args.insert(args.end(), s.begin(), s.end());
  }
  args.push_back("HI");  // the text, or the file -x writes
  return args;
}

// Wider than forbids on the tested pair alone: it also sees clashes with, or between, rows that
// with_needs added.
bool any_forbidden(const std::vector<const OptionRow*>& rows) {
  for (const OptionRow* a : rows)
    for (const OptionRow* b : rows)
      if (a != b && forbids(*a, *b)) return true;
  return false;
}

// Both names must belong to one forbidden pair. A message naming one option from each of two
// different pairs does not pass.
bool names_a_forbidden_pair(const std::string& message, const std::vector<const OptionRow*>& rows) {
  for (const OptionRow* a : rows)
    for (const OptionRow* b : rows)
      if (a != b && forbids(*a, *b) && names(message, *a) && names(message, *b)) return true;
  return false;
}

// The quotes keep a value with a blank visible as one argument, as in '--prefix' '# '. The text is
// for failure messages and is never run.
std::string shown(const std::vector<std::string>& args) {
  std::string text = "bannerly";
  for (const std::string& a : args) text += " '" + a + "'";
  return text;
}

class OptionTable : public ::testing::Test {
 protected:
  // The file bears the name that args_of gives as the last argument.
  void SetUp() override { dir.write("HI", "HI\r\n"); }
  // GoogleTest builds a new fixture for each test, so the folder is new per test but shared by the
  // runs within it.
  testing_support::TempDir dir;
};

TEST_F(OptionTable, EveryRowHasASampleThatRunsAloneOrIsRefusedByItself) {
  for (const OptionRow& row : option_rows()) {
    if (row.hidden) continue;
    // Fatal, since args_of on the next line would throw for a row without a sample.
    ASSERT_TRUE(kSamples.count(key_of(row))) << "add a sample for " << key_of(row) << " to kSamples";
    const std::vector<std::string> args = args_of(with_needs({&row}));
    const cli_test::Result r = run(args, "");
    SCOPED_TRACE(shown(args));
    if (r.status == 2) {
      // figlet's options that have no place here say what to use instead.
      EXPECT_EQ(r.err.rfind("bannerly: " + sample(row)[0] + ": ", 0), 0u) << r.err;
    } else {
      EXPECT_EQ(r.status, 0) << r.err;
    }
  }
}

TEST_F(OptionTable, EveryForbiddenPairIsRefusedAndEveryAllowedPairRuns) {
  // Rows refused on their own are left out, as their pairs would end in status 2 whatever the
  // table says. Any other failing status keeps the row in, to show up in its pairs.
  std::vector<const OptionRow*> runnable;
  for (const OptionRow& row : option_rows())
    if (!row.hidden && run(args_of(with_needs({&row})), "").status != 2) runnable.push_back(&row);
  int forbidden = 0, allowed = 0;
  for (std::size_t i = 0; i < runnable.size(); ++i) {
    // Starts after i, so a pair runs once, in table order, and the opposite order on the command
    // line is not tried.
    for (std::size_t j = i + 1; j < runnable.size(); ++j) {
      const OptionRow& a = *runnable[i];
      const OptionRow& b = *runnable[j];
      const std::vector<const OptionRow*> rows = with_needs({&a, &b});
      const std::vector<std::string> args = args_of(rows);
      SCOPED_TRACE(shown(args));
      const cli_test::Result r = run(args, "");
      // Asked before the table is: with help or version in the pair the run must succeed even if
      // forbids is true, and the pair adds to neither count.
      const bool help =
          key_of(a) == "help" || key_of(a) == "version" || key_of(b) == "help" || key_of(b) == "version";
      if (help) {
        EXPECT_EQ(r.status, 0) << r.err;
      } else if (forbids(a, b)) {
        ++forbidden;
        EXPECT_EQ(r.status, 2) << r.err;
        // Named both, or, where what one of them needs is refused too, that pair.
        EXPECT_TRUE(names_a_forbidden_pair(r.err, rows)) << r.err;
        if (rows.size() == 2) {
          EXPECT_TRUE(names(r.err, a) && names(r.err, b)) << r.err;
        }
      } else if (any_forbidden(rows)) {
        // What one of them needs forbids the other (--wait needs -a, which takes no --fg).
        EXPECT_EQ(r.status, 2) << r.err;
      } else {
        ++allowed;
        EXPECT_EQ(r.status, 0) << r.err;
      }
    }
  }
  // Floors against an empty pass: if the table shrank or most rows were refused alone, the loops
  // would have little to check and still succeed.
  EXPECT_GT(forbidden, 100);
  EXPECT_GT(allowed, 300);
}

// The options the manual's option list names, one set of spellings per entry.
std::vector<std::set<std::string>> manual_entries() {
  // A file that does not open gives no lines and so an empty list, which the caller's check on the
  // number of entries catches.
  std::ifstream in(testing_support::source_dir() / "docs/bannerly.1");
  std::vector<std::set<std::string>> entries;
  std::string line;
  bool in_options = false, tag_next = false;
  // A name must start the line or follow white space or a quote, so the dashes within
  // "left-to-right" begin no match. The second group is the name without that leading character.
  const std::regex name(R"((^|[\s"])(--?[A-Za-z0-9][A-Za-z0-9-]*))");
  while (std::getline(in, line)) {
    // Any section or subsection heading ends the list, and just the exact line ".SS Options" opens
    // it.
    if (line.rfind(".SS", 0) == 0 || line.rfind(".SH", 0) == 0) in_options = line == ".SS Options";
    if (!in_options) continue;
    if (line == ".TP") {
      tag_next = true;
      continue;
    }
    if (!tag_next) continue;
    // Only the line right after .TP is a tag. Options mentioned in the description below it are
    // not taken as entries.
    tag_next = false;
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Drops the backslash of an escaped dash, so "\-\-left" is read as "--left". Other escapes
      // stay, and one stuck to the front of a name would keep the pattern from matching it.
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '-') continue;
      plain += line[i];
    }
    std::set<std::string> entry;
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), name); it != std::sregex_iterator(); ++it)
      entry.insert((*it)[2]);
    entries.push_back(entry);
  }
  return entries;
}

// The dashes are included, to compare directly with the manual's names, and the set's sorted order
// is what std::includes relies on.
std::set<std::string> spellings(const OptionRow& row) {
  std::set<std::string> names;
  if (row.short_name) names.insert(std::string("-") + row.short_name);
  for (const std::string_view name : {row.long_name, row.also})
    if (!name.empty()) names.insert("--" + std::string(name));
  return names;
}

TEST(OptionManual, ListsTheTablesOptionsWithTheSameNames) {
  const std::vector<std::set<std::string>> entries = manual_entries();
  ASSERT_GT(entries.size(), 30u);
  std::set<std::string> in_manual, in_table;
  for (const auto& entry : entries) in_manual.insert(entry.begin(), entry.end());
  for (const OptionRow& row : option_rows()) {
    if (row.hidden) continue;
    const std::set<std::string> names = spellings(row);
    in_table.insert(names.begin(), names.end());
    // All of a row's names in one entry of the manual.
    const bool together = std::any_of(entries.begin(), entries.end(), [&](const std::set<std::string>& e) {
      return std::includes(e.begin(), e.end(), names.begin(), names.end());
    });
    EXPECT_TRUE(together) << key_of(row) << "'s names are not in one entry of the manual";
  }
  // Equality checks both directions: a name in the manual that no visible row has fails too,
  // including one that belongs to a hidden row.
  EXPECT_EQ(in_manual, in_table);
}

TEST(OptionHelp, ListsEveryRowWithWordsAndNoHiddenOne) {
  const cli_test::Result help = run({"--help"}, "");
  ASSERT_EQ(help.status, 0);
  for (const OptionRow& row : option_rows()) {
    if (row.long_name.empty()) continue;
    const bool listed = help.out.find("--" + std::string(row.long_name)) != std::string::npos;
    EXPECT_EQ(listed, !row.hidden) << row.long_name;
    if (!listed) continue;
    // The names end the line or two blanks at least part them from the words.
    std::string names = row.short_name ? std::string("\n  -") + row.short_name + ", " : "\n      ";
    // Builds the start of the row's help line: "  -l, " is six characters, the indent used where
    // there is no short name, so long names line up. The leading line end keeps mentions inside
    // running text from matching.
    names += "--" + std::string(row.long_name) + std::string(row.value_shown);
    if (!row.also.empty()) names += ", --" + std::string(row.also);
    for (std::size_t at = help.out.find(names); at != std::string::npos; at = help.out.find(names, at + 1)) {
      const std::string after = help.out.substr(at + names.size(), 2);
      // Another character here is a line end, with the words on the next line, or the rest of a
      // longer name, and neither is checked for the gap.
      if (after.front() == ' ') {
        EXPECT_EQ(after, "  ") << names.substr(1) << " runs into its words";
      }
    }
  }
  // NO_COLOR wins over CLICOLOR_FORCE, and the words say so.
  EXPECT_NE(help.out.find("NO_COLOR wins over CLICOLOR_FORCE"), std::string::npos) << help.out;
  std::size_t start = 0;
  // The step moves start past the line end before searching again, so end - start is the line's
  // length without it. It counts bytes, so a character outside ASCII weighs more than one.
  for (std::size_t end = help.out.find('\n'); end != std::string::npos;
       end = help.out.find('\n', start = end + 1))
    EXPECT_LE(end - start, 79u) << help.out.substr(start, end - start);
}

}  // namespace
}  // namespace cli
