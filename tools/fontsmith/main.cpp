// fontsmith: makes font data files (FONT-xx.DAT) from FIGlet, TOIlet, BDF and
// PSF fonts, checks them, and shows a text in one. Reads its command line here.
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.hpp"
#include "core/cp437.hpp"
#include "core/invocation.hpp"
#include "options.hpp"
#include "printable_stream.hpp"
#include "program_name.hpp"

namespace {

// The help; {program} stands for the name the program was started as.
constexpr std::string_view kHelp = R"(usage:
  {program} convert SOURCE -o FONT-xx.DAT [options]
  {program} twin FONT-xx.DAT -o NAME [--fitting]
  {program} check [--verbose] FILE...
  {program} fix FILE...
  {program} table INDEX FONT-FOLDER MARKDOWN [--brief | --drawings] [--marker NAME] [--check]
  {program} show [--as-typed] FILE TEXT
  {program} header SOURCE
  {program} --help | --version

convert reads a FIGlet (.flf, Latin-1 or UTF-8) or TOIlet (.tlf, also zipped) font, a BDF font or
a PSF console font (also gzipped) and writes a font data file: six rows for each
of the codes 1-157, in code page 437. Characters the source lacks (or draws as
only the character itself in one cell) are composed (accented letters) or drawn
in the font's own technique: line art of our own for text art, bitmaps in a
printable ink or in blocks (half blocks where the capitals use them, on the
font's ground), and for bitmap fonts built-in public-domain bitmaps at the
capitals' height and stroke weight (the pictographs of codes 1-31 and 127,
and signs). Code 155 holds the font's "ABC"
sample. A taller source is fitted into six rows keeping every horizontal
stroke (E's bars, the bar of H, e's crossbar) where some choice of rows
does; convert warns, naming the letters, where none does, and names those
that keep their strokes but give up a row no neighbour repeats. The font made is
checked as check does: one that fails is not written (status 1), and its
faults are listed with the option that mends them where one does.

text-art fonts (FIGlet, TOIlet):
  --window N        keep source rows N to N+5 of a taller font (default: the
                    six rows that hold the capitals)
  --top N           blank rows above a font of fewer than six rows
                    (default: half the rows left over)
  --lines single|double
                    draw heavy box lines as single or double ones
  --quadrants       draw every source column as two half-block columns, so
                    that quadrant blocks can be kept exactly
  --trim            drop the blank columns at both sides of each glyph, so
                    that only the spacing parts letters
bitmap fonts (BDF, PSF):
  --pixels half|full
                    half: 12 pixel rows as half blocks; full: 6 pixel rows as
                    full blocks (default: half for fonts taller than 8 pixels)
  --columns N       text columns a pixel (default 1)
  --ink C           full-block ink: one of full dark medium light square, or
                    the character itself (default full)
  --shadow          a light-shade drop shadow down and right (full blocks)
  --box-shadow      a shadow outlined in double box lines, cast half a row
                    down and one column right; the ink keeps five pixel rows
  --small-capitals  draw lower-case letters as capitals one pixel row lower
  --shift N         move the glyphs N pixel rows down (negative: up) from
                    the font's ascent line (default: 0, or 1 where half
                    blocks would split the baseline)
  --tight           make each glyph as wide as its ink plus one pixel
every font:
  --spacing N       blank columns that end every picture (default 1)
  --space N         width of the blank (default: the source's, at least half
                    an average capital)
  --compose LETTERS
                    compose these accented letters from their base letter and
                    mark even where the source draws them (say, as AE for Ä)
  --drawings FILE   our own pictures of some characters, in the font's own
                    grid, replacing the source's (see the font README)
  --twin NAME       also write the font's FIGfont twin as NAME.flf (ASCII art)
                    or NAME.tlf: the same pictures, every further character of
                    the source, the letters of ISO 8859-1, -2, -9 and -15, and
                    the source's own layout, word space and hardblanks
  --companion BDF   a bitmap font whose Greek and Cyrillic letters the twin
                    of a bitmap font takes where the source lacks them
  --notes           list how each missing character was filled
  --force           write the font even where it fails the check

check validates font data files: 942 readable fields, allowed bytes only, no
quotation mark inside a row, rows at most 79 columns, a character's rows of
equal width, letters that do not touch, and pictures for the capitals, digits,
punctuation, the accented capitals and signs the function keys type, and the
sample; accented capitals ending on the row of their plain capitals, no ASCII
character drawn as only itself in one cell, and every picture in the
capitals' technique (no block characters they do not use, no box lines where
they use none, their ground where they stand on one), and no two of those
characters drawn alike (save 0 and O, and 1, I and l, which a source may
draw alike by design); pixel fonts are compared on their pixels, text art on
its cells. One message per fault (a file with LF line ends gets one); the
exit status is 1 when any file has one. --verbose also lists, as warnings,
letters and digits that differ in only one row or in only two pixels (cells).

twin writes the FIGfont twin of a font data file (a font of your own too), as
NAME.flf when it is drawn in ASCII, else as the TOIlet font NAME.tlf: its
pictures, and the accented letters of ISO 8859-1, -2, -9 and -15 composed from
its own letters, set at full width (--fitting: kerned), so that figlet and
toilet draw it. A NAME that ends in .flf or .tlf is written as it is.

fix rewrites font data files whose lines end with LF alone (as an editor or a
copy in text mode may leave them) with the CR LF line ends the program needs.

table writes the font table made from the font-name index (font-names.tsv)
and the font files into a markdown file, between its <!-- font-table --> and
<!-- /font-table --> lines (--marker NAME: <!-- NAME --> and <!-- /NAME -->):
file, "ABC" sample, name and look, average capital width, source, licence and
options; --brief: code, name and look, and the name drawn in the font.
--check only tells whether the file is up to date (status 1 when not).

show prints TEXT in the font, as the program draws it (upper-cased; with
--as-typed, small letters as typed, as the command line draws them), in UTF-8.

header prints the source font's own comment header (the comment lines of a
FIGlet or TOIlet font; the comments, copyright and notice of a BDF font), which
its licence may ask to keep beside a converted font.
)";

// Builds the help afresh on each call: the constant is copied into a string first, because the
// replacement changes its length. Besides the synopsis lines, a {program} anywhere else in the
// text would be filled in too.
std::string help_text() {
  constexpr std::string_view kName = "{program}";
  std::string help(kHelp);
  const std::string& name = fontsmith::program_name();
  // The search resumes behind the inserted name, so a name that itself held {program} could not
  // make the loop run forever. With the name "fs", the first marker is found at 9, its nine
  // characters shrink to two and the next search starts at 11.
  for (std::size_t at = 0; (at = help.find(kName, at)) != std::string::npos; at += name.size())
    help.replace(at, kName.size(), name);
  return help;
}

// Reports a mistake in the command line and gives the exit status for it, so callers can write
// return usage(...). The 2 stays apart from the 1 that the help promises for fonts that fail a
// check.
int usage(const std::string& message) {
  const std::string& name = fontsmith::program_name();
  std::cerr << name << ": " << message << "\nTry '" << name << " --help'.\n";
  return 2;
}

// Reads a whole decimal number from -100 to 100 and leaves value untouched on failure. The callers
// narrow the range further, so an option that needs a limit beyond 100 must widen this one as
// well.
bool to_int(const std::string& text, int& value) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  // An empty text has to be refused by name, since strtol stops at its end and would pass it as 0.
  // The test on end refuses trailing characters ("12x" stops at the x) and texts without digits. A
  // number too big for long comes back as the largest or smallest long, which the range test
  // refuses.
  if (text.empty() || *end != '\0' || v < -100 || v > 100) return false;
  value = static_cast<int>(v);
  return true;
}

// The words after "convert", one by one, with the value an option takes.
class ArgReader {
 public:
  // Keeps a reference to the list, not a copy, so the list must outlive the reader and stay
  // unchanged while it is read.
  explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}
  bool done() const { return at_ >= args_.size(); }
  // Has no check of its own: call it only while done() is false. The reference points into the
  // list and so stays good after later calls.
  const std::string& next() { return args_[at_++]; }
  // Takes the next word whatever it looks like, dash or not; that is how "--shift -2" gets its
  // negative number. At the end of the line it returns false and leaves out as it was.
  bool value(std::string& out) {
    if (done()) return false;
    out = next();
    return true;
  }
  // Both limits are included. The word is used up even when it is no number, and a number outside
  // the limits has already been stored in out when false comes back, so the caller must give up
  // then, as set_valued does by returning its message.
  bool number(int& out, int low, int high) {
    std::string v;
    return value(v) && to_int(v, out) && out >= low && out <= high;
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t at_ = 0;
};

// The options that stand alone; false when `a` is none of them.
bool set_flag(const std::string& a, fontsmith::ConvertOptions& o) {
  // These options take no further word, which is why no reader is passed in. The two shadow
  // options write the same field, so the later one on the command line wins.
  if (a == "--quadrants") {
    o.quadrants = true;
  } else if (a == "--trim") {
    o.trim = true;
  } else if (a == "--shadow") {
    o.shadow = fontsmith::Shadow::light;
  } else if (a == "--box-shadow") {
    o.shadow = fontsmith::Shadow::lines;
  } else if (a == "--small-capitals") {
    o.small_capitals = true;
  } else if (a == "--tight") {
    o.tight = true;
  } else {
    return false;
  }
  return true;
}

// The options with a value: nothing when `a` is none of them, else an empty
// text when it was set or what is wrong with its value.
std::optional<std::string> set_valued(const std::string& a, ArgReader& in, fontsmith::ConvertOptions& o) {
  // An ink can be given by name or as the character itself, so each one has two keys. The keys are
  // compared byte by byte, so the character must arrive in the encoding this source file is
  // compiled to. The map is built once, at the first call.
  static const std::map<std::string, char32_t> kInks = {
      {"full", U'\u2588'},   {"█", U'\u2588'}, {"dark", U'\u2593'},  {"▓", U'\u2593'},
      {"medium", U'\u2592'}, {"▒", U'\u2592'}, {"light", U'\u2591'}, {"░", U'\u2591'},
      {"square", U'\u25A0'}, {"■", U'\u25A0'}};
  std::string v;
  // Numbers for the optional fields pass through n, so that a field stays unset unless its option
  // was given with a good value. Fields that are plain integers are filled directly.
  int n = 0;
  if (a == "-o") {
    if (!in.value(v)) return "-o needs a file name";
    o.output = v;
  } else if (a == "--window") {
    // Rows are counted from 1 here, as the help counts them, and the number is handed on without
    // turning it into an index.
    if (!in.number(n, 1, 40)) return "--window needs a row number";
    o.window = n;
  } else if (a == "--top") {
    if (!in.number(n, 0, 5)) return "--top needs 0 to 5";
    o.top = n;
  } else if (a == "--lines") {
    // The value is read before it is compared, so a missing word and a wrong one end in the same
    // message.
    if (!in.value(v) || (v != "single" && v != "double")) return "--lines needs single or double";
    o.lines = v == "single" ? fontsmith::HeavyLines::single : fontsmith::HeavyLines::twin;
  } else if (a == "--pixels") {
    if (!in.value(v) || (v != "half" && v != "full")) return "--pixels needs half or full";
    o.pixels = v == "half" ? fontsmith::PixelMode::half : fontsmith::PixelMode::full;
  } else if (a == "--columns") {
    if (!in.number(o.columns, 1, 4)) return "--columns needs 1 to 4";
  } else if (a == "--ink") {
    if (!in.value(v) || !kInks.count(v)) return "--ink needs one of full dark medium light square";
    // Cannot throw, because the line above has already turned away words that are not in the map.
    o.ink = kInks.at(v);
  } else if (a == "--shift") {
    if (!in.number(n, -12, 12)) return "--shift needs -12 to 12";
    o.shift = n;
  } else if (a == "--spacing") {
    if (!in.number(o.spacing, 0, 8)) return "--spacing needs 0 to 8";
  } else if (a == "--space") {
    if (!in.number(n, 1, 40)) return "--space needs 1 to 40";
    o.space = n;
  } else if (a == "--twin") {
    if (!in.value(v)) return "--twin needs a file name";
    o.twin = v;
  } else if (a == "--companion") {
    if (!in.value(v)) return "--companion needs a BDF font";
    o.companion = v;
  } else if (a == "--drawings") {
    if (!in.value(v)) return "--drawings needs a file of drawings";
    o.drawings = v;
  } else if (a == "--compose") {
    if (!in.value(v)) return "--compose needs the letters to compose";
    // Splits the word into characters, relying on next_utf8 to move pos forward each time. The
    // letters are appended, so several --compose options add up, whereas a repeated option of the
    // other kinds replaces the earlier value.
    std::size_t pos = 0;
    while (pos < v.size()) o.compose += core::next_utf8(v, pos);
  } else {
    // Tells convert that the word is not an option with a value; nothing has been taken from the
    // reader at this point, so the word can still be tried as a source.
    return std::nullopt;
  }
  // The empty text must not be confused with nullopt: it means that the option was known and its
  // value stored.
  return std::string();
}

// Sorts each word by trying the known options first, then anything else with a leading dash as an
// error, and what is left as the source font. That order matters: with the dash test earlier,
// "--trim" would be refused as unknown. Options and source may come in any order.
int convert(const std::vector<std::string>& args) {
  fontsmith::ConvertOptions o;
  bool notes = false, force = false;
  ArgReader in(args);
  while (!in.done()) {
    const std::string& a = in.next();
    if (a == "--notes") {
      notes = true;
    } else if (a == "--force") {
      force = true;
    } else if (set_flag(a, o)) {
      continue;
    } else if (const auto wrong = set_valued(a, in, o)) {
      // The branch is entered whenever the option was recognised, because the condition tests
      // whether the optional holds a text, not whether that text is empty. An empty one means
      // success, and the loop goes on.
      if (!wrong->empty()) return usage(*wrong);
    } else if (!a.empty() && a[0] == '-') {
      // A source file whose name begins with a dash ends up here too; it can be given with a
      // folder in front, as in ./-name.
      return usage("unknown option " + a);
    } else if (o.source.empty()) {
      o.source = a;
    } else {
      return usage("one source font at a time");
    }
  }
  // Both names can only be checked after the last word, since -o may stand before or behind the
  // source.
  if (o.source.empty()) return usage("convert needs a source font");
  if (o.output.empty()) return usage("convert needs -o FONT-xx.DAT");
  return fontsmith::run_convert(o, notes, force, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before anything is printed, because the help, the version and the usage messages
  // all ask for the program name. argv[0] may be absent when argc is 0, hence the test.
  fontsmith::set_program_name(core::invoked_name(argc > 0 ? argv[0] : nullptr, "fontsmith"));
  // Every message and report names files, fonts and glyphs the user gave.
  const fontsmith::PrintableStream shown_out(std::cout), shown_err(std::cerr);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage("no command given");
  // A copy, not a reference: the erase that follows moves the remaining words down, and a
  // reference would then show the word after the command.
  const std::string command = args[0];
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << help_text();
    return 0;
  }
  if (command == "--version" || command == "-V") {
    std::cout << core::version_line(fontsmith::program_name(), BANNERLY_VERSION);
    return 0;
  }
  if (command == "convert") return convert(args);
  if (command == "twin") {
    // Removes every --fitting wherever it stands and counts them, so the test that follows sees
    // only the positional words.
    const bool fitted = std::erase(args, "--fitting") > 0;
    // Unlike convert, twin expects a fixed order: font file, -o, name.
    if (args.size() != 3 || args[1] != "-o") return usage("twin needs a font file, -o and a name");
    return fontsmith::run_twin(args[0], args[2], fitted, std::cout, std::cerr);
  }
  if (command == "check") {
    // The sum makes both removals run. Joined with ||, a --verbose would skip the second one, and
    // a -v beside it would stay in the list and be taken for a font file.
    const bool verbose = std::erase(args, "--verbose") + std::erase(args, "-v") > 0;
    if (args.empty()) return usage("check needs font files");
    return fontsmith::run_check({args.begin(), args.end()}, verbose, std::cout, std::cerr);
  }
  if (command == "fix") {
    if (args.empty()) return usage("fix needs font files");
    return fontsmith::run_fix({args.begin(), args.end()}, std::cout, std::cerr);
  }
  if (command == "header") {
    if (args.size() != 1) return usage("header needs a source font");
    return fontsmith::run_header(args[0], std::cout, std::cerr);
  }
  if (command == "table") {
    fontsmith::TableRequest r;
    std::vector<std::string> paths;
    // Walks by index because --marker also uses up the word behind it. Options may stand between
    // the three paths, which keep their own order.
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (args[i] == "--brief") {
        r.brief = true;
      } else if (args[i] == "--drawings") {
        r.drawings = true;
      } else if (args[i] == "--check") {
        r.check_only = true;
      } else if (args[i] == "--marker") {
        // Checked before the index moves on, so that a --marker at the very end is reported and
        // not read past the list.
        if (i + 1 >= args.size()) return usage("--marker needs a name");
        r.marker = args[++i];
      } else if (!args[i].empty() && args[i][0] == '-') {
        return usage("unknown option " + args[i]);
      } else {
        paths.push_back(args[i]);
      }
    }
    // The paths are told apart by position alone: index, font folder, markdown file.
    if (paths.size() != 3) return usage("table needs the font index, the font folder and a markdown file");
    r.index = paths[0];
    r.font_dir = paths[1];
    r.document = paths[2];
    return fontsmith::run_table(r, std::cout, std::cerr);
  }
  if (command == "show") {
    const bool as_typed = std::erase(args, "--as-typed") > 0;
    // The text must be a single argument: show FONT HELLO WORLD leaves three words and is refused,
    // while "HELLO WORLD" in quotes leaves two.
    if (args.size() != 2) return usage("show needs a font file and a text");
    return fontsmith::run_show(args[0], args[1], as_typed, std::cout, std::cerr);
  }
  return usage("unknown command " + command);
}
