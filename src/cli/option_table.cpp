// The option table. To add an option, add one row where --help is to show
// it: its names, its value, its section and words for --help (wrapped for
// you), what it cannot be used with (a Conflict names the other row by its
// long name and says why; declare a pair on one of its two rows) and the
// function that takes it into Options (option_takes.hpp, look.hpp). The
// manual lists every row that is not hidden, and tests/cli/options gives
// each row a sample value: the tests check both. The shell completions are
// written from the table.
#include "cli/option_table.hpp"

#include <algorithm>
#include <array>

#include "cli/look.hpp"
#include "cli/option_takes.hpp"
#include "cli/picture_takes.hpp"

namespace cli {
namespace {

// Builds one conflict list out of two at compile time, so that rows can share a list and add their
// own entries. The entries of a come first, then those of b, and the length follows from the
// types: kLook with 3 entries and one more give kColour 4.
template <typename T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> joined(const std::array<T, A>& a, const std::array<T, B>& b) {
  // The elements are value-initialised and then overwritten, so T must be default-constructible
  // and assignable in a constant expression; Conflict is both.
  std::array<T, A + B> all{};
  std::copy(a.begin(), a.end(), all.begin());
  // Starts right behind the last entry of a. With A = 3 and B = 1 the first copy fills 0 to 2 and
  // this one fills 3, which is exactly the end of the array.
  std::copy(b.begin(), b.end(), all.begin() + A);
  return all;
}

// One message for each of the other rows.
template <std::size_t N>
constexpr std::array<Conflict, N> each(std::string_view message,
                                       const std::array<std::string_view, N>& others) {
  // Each entry copies the views, not the array they came in, so others may be a temporary. The
  // characters behind the views must last as long as the table does, which string literals do.
  std::array<Conflict, N> all{};
  // Entry i pairs name i with the one shared message, so the order of the names is kept and the
  // message must read well for every one of them; %b in it stands for the name that differs.
  for (std::size_t i = 0; i < N; ++i) all[i] = Conflict{others[i], message};
  return all;
}

// The conflicts the rows share.
constexpr std::array kNotInASave = {Conflict{
    "append", "%a cannot be used with --append (BL.TXT holds full-width banners as the program saves them)"}};
// Shared by the rows for font, folder, placement, case and separator, and joined into kWidth. In
// the messages %a is the option of the row that holds the conflict and %b the other one, so one
// text can serve many rows.
constexpr std::array kNotInAnExport = {Conflict{
    "export",
    "%a cannot be used with --export, which takes no font, folder, width, placement, case or separator "
    "options"}};
// Goes with --html and --prefix, and through kCp437 with --cp437. The message names all three
// options instead of using %a, so it reads the same whichever of them was given.
constexpr std::array kSaveFormat = {Conflict{
    "append", "--cp437, --html and --prefix cannot be used with --append (saves are the program's format)"}};
// Colours, frames, mirrors and the other forms are for banners on standard output.
constexpr std::array kLook = {
    Conflict{"append", "%a cannot be used with --append (saves are the program's format)"},
    Conflict{"list", "%a cannot be used with --list (it is for banners drawn to standard output)"},
    Conflict{"export", "%a cannot be used with --export (it is for banners drawn to standard output)"}};
// The three entries of kLook plus the clash with --comment, for options that put colour into the
// banners. The pair is declared on this side alone, so kComment does not repeat it. --vertical,
// --gradient-direction, --colour and --colour-depth carry plain kLook: they choose no colour
// themselves, and LookStages picks the comment form before it looks at colour.
constexpr std::array kColour =
    joined(kLook, std::array{Conflict{"comment",
                                      "--comment cannot be used with colour options such as %a (a comment is "
                                      "source text)"}});

// Has its own wording for --append, since the reason there is the fixed 80 columns of a save, and
// takes the entry for --export from the shared list. --terminal-width has no such conflicts.
constexpr std::array kWidth =
    joined(std::array{Conflict{"append", "--width cannot be used with --append (saves are 80 columns wide)"}},
           kNotInAnExport);
// Four conflicts: --append from the shared list, then --font, --list and --export. --fit chooses a
// font, so a font given beside it would leave two answers to the same question; %b in that message
// is the font option, and the text points to the list form of --fit instead.
constexpr std::array kFit =
    joined(kNotInASave, std::array{Conflict{"font",
                                            "--fit picks the font itself; give the fonts to choose from as "
                                            "--fit=FONT,FONT,..., not %b"},
                                   Conflict{"list", "--fit cannot be used with --list"},
                                   Conflict{"export", "--fit cannot be used with --export"}});
// The only place where the pair of --cp437 and --html is declared: the row of --html carries
// kSaveFormat alone. Taking the entry out here would therefore let both through, not just change
// the message.
constexpr std::array kCp437 =
    joined(std::array{Conflict{"html", "--cp437 and --html cannot be used together"}}, kSaveFormat);
// Seven conflicts, three from kLook and four of its own. The entries for --cp437, --html and
// --prefix repeat one text that names all three, so any of them gives the same answer. The pair
// with --comment stands here and not in kComment; the pair with --png stands in kPng.
constexpr std::array kSvg = joined(
    kLook,
    std::array{
        Conflict{"cp437", "--svg cannot be used with --cp437, --html or --prefix (it writes a picture)"},
        Conflict{"html", "--svg cannot be used with --cp437, --html or --prefix (it writes a picture)"},
        Conflict{"prefix", "--svg cannot be used with --cp437, --html or --prefix (it writes a picture)"},
        Conflict{"comment", "--svg and --comment cannot be used together"}});
// Five conflicts. Those with the colourings, --bg, --svg and --png are declared on the other rows.
// --cp437 is not among them on either side: LookStages writes the comment's rows in whichever
// encoding text_of() gives, so a comment in code page 437 is allowed.
constexpr std::array kComment =
    joined(kLook, std::array{Conflict{"prefix", "--comment and --prefix cannot be used together"},
                             Conflict{"html", "--comment and --html cannot be used together"}});
// --bg is not in the colourings group, because a background goes with any ink. --program-colours
// is the exception: scheme() would write its background into the same field as take_bg(), and the
// one taken last would win, so the pair is ruled out here.
constexpr std::array kBackground = joined(
    kColour, std::array{Conflict{"program-colours", "--bg cannot be used with %b (which is white on blue)"}});
// Holds the pairs of --list that no other list declares. Those with the look options are in kLook
// and the one with --fit is in kFit, so a new option that cannot go with --list can name it on its
// own row.
constexpr std::array kList = {
    Conflict{"export", "--list and --export cannot be used together"},
    Conflict{"append", "--list cannot be used with --append"},
    Conflict{"font", "--font cannot be used with --list (the list shows every font)"}};
// Only --append is left to name: --list, the look options and the font, folder, width, placement,
// case and separator rows each declare their pair with --export themselves.
constexpr std::array kExport = {Conflict{"append", "--export cannot be used with --append"}};

// --as-saved shows what a save would hold: it takes only what -a takes.
constexpr std::string_view kAsSaved =
    "%b cannot be used with --as-saved, which prints what --append would save and takes only the options a "
    "save takes";
// The 40 options a save does not take, each with the same message. The length is deduced, so a
// name can be added without a count to keep in step. A new option that --append refuses has to be
// added by hand as well: the check below catches a misspelt name but cannot notice an absent one.
// --wait needs no entry, because it needs --append, which is listed.
constexpr auto kAsSavedConflicts = each(kAsSaved, std::to_array<std::string_view>({"append",
                                                                                   "list",
                                                                                   "export",
                                                                                   "fit",
                                                                                   "width",
                                                                                   "kern",
                                                                                   "smush",
                                                                                   "smush-force",
                                                                                   "overlap",
                                                                                   "layout",
                                                                                   "vertical-layout",
                                                                                   "right-to-left",
                                                                                   "paragraph",
                                                                                   "control-file",
                                                                                   "deutsch",
                                                                                   "cp437",
                                                                                   "html",
                                                                                   "prefix",
                                                                                   "fg",
                                                                                   "bg",
                                                                                   "gradient",
                                                                                   "vertical",
                                                                                   "rainbow",
                                                                                   "metal",
                                                                                   "letters",
                                                                                   "program-colours",
                                                                                   "colour",
                                                                                   "colour-depth",
                                                                                   "border",
                                                                                   "flip",
                                                                                   "flop",
                                                                                   "rotate-180",
                                                                                   "svg",
                                                                                   "comment",
                                                                                   "letter-spacing",
                                                                                   "line-gap",
                                                                                   "gradient-direction",
                                                                                   "png",
                                                                                   "cell",
                                                                                   "page-bg"}));

// A Need is the reverse of a Conflict: the named option must be given too. Without --append there
// is no file to wait for, so --wait alone would ask for nothing.
constexpr std::array kWaitNeeds = {
    Need{"append", "--wait goes with --append (how long a save waits for the file)"}};
// take_vertical() sets only the direction and leaves the ink alone, so without --gradient the
// option would turn on no colouring at all. Needing --gradient also keeps it from being paired
// with another member of the colourings group.
constexpr std::array kVerticalNeeds = {Need{"gradient", "--vertical goes with --gradient"}};
// Separate from kVerticalNeeds only for the wording: both rows need the same option, but each
// message names the option that was typed.
constexpr std::array kDirectionNeeds = {Need{"gradient", "--gradient-direction goes with --gradient"}};
// Eight conflicts, three from kLook and five of its own. It mirrors kSvg and adds the pair with
// --svg, which is declared on this side only. --cell and --page-bg are left out, since they shape
// the SVG and the PNG picture alike.
constexpr std::array kPng = joined(
    kLook,
    std::array{
        Conflict{"cp437", "--png cannot be used with --cp437, --html or --prefix (it writes a picture)"},
        Conflict{"html", "--png cannot be used with --cp437, --html or --prefix (it writes a picture)"},
        Conflict{"prefix", "--png cannot be used with --cp437, --html or --prefix (it writes a picture)"},
        Conflict{"svg", "--png and --svg cannot be used together (run bannerly once for each)"},
        Conflict{"comment", "--png and --comment cannot be used together"}});

// Marks rows that are alternatives to each other: --fg, --gradient, --rainbow, --metal, --letters
// and --program-colours. Each of them sets the scheme's ink, so a second one would overwrite the
// first. With one tag there is no need for a Conflict per pair, which for six options would be 15.
// A new option that sets the ink belongs in the group; one that only changes the background,
// direction or depth does not. Rows use this constant, not a literal, so the tag cannot be
// misspelt.
constexpr std::string_view kColourings = "colourings";

using S = Section;
using V = Value;
using C = Completion;

// Designated initialisers must follow the order of the fields in OptionRow, and a field left out
// keeps its default: no letter, no value, no conflicts. value_shown alone does not make an option
// take a value, as --list and --preview show: their text is displayed but no value is declared. A
// take function may read *arg.value without a test only if its row says V::required; with
// V::optional, as for --border and --colour, it must handle the absent case. Long names have to
// stay unique, since the searches below stop at the first equal one.
constexpr std::array kRows = {
    // Rendering
    OptionRow{
        .short_name = 'f',
        .long_name = "font",
        .value = V::required,
        .value_shown = " FONT",
        .completion = C::font,
        .section = S::rendering,
        .help = "the font: a path (holding '/'; else PATH.flf, then PATH.tlf), a file name ending in .flf, "
                ".tlf or .DAT, or a name, looked for folder by folder as one of our codes (ST) or names "
                "(Standard), then as NAME.flf and NAME.tlf: -f slant is our Slant, -f slant.flf is figlet's "
                "(default: ST, Standard). Standard output sets ours from their FIGfont twins "
                "(bannerly-NAME.flf or .tlf: the source's layout and letters beyond code page 437); -a and "
                "the full-screen program draw FONT-xx.DAT, so the two set a font differently",
        .conflicts = kNotInAnExport,
        .take = take_font},
    OptionRow{.short_name = 'd',
              .long_name = "dir",
              .value = V::required,
              .value_shown = " DIR",
              .completion = C::folder,
              .section = S::rendering,
              .help = "look for fonts in DIR first (may be repeated; -dDIR too)",
              .conflicts = kNotInAnExport,
              .take = take_dir},
    OptionRow{.short_name = 'w',
              .long_name = "width",
              .value = V::required,
              .value_shown = " COLUMNS",
              .section = S::rendering,
              .help = "banners at most COLUMNS-1 wide (default: the terminal's width, else 80); a wider line "
                      "breaks at its blanks",
              .conflicts = kWidth,
              .take = take_width},
    OptionRow{.short_name = 't',
              .long_name = "terminal-width",
              .section = S::rendering,
              .help = "the terminal's width, even when standard output is a pipe (that of any standard "
                      "stream on one, else of the controlling terminal); a later -w wins",
              .take = take_terminal_width},
    OptionRow{.short_name = 'l',
              .long_name = "left",
              .section = S::rendering,
              .help = "flush left (the default for left-to-right text)",
              .conflicts = kNotInAnExport,
              .take = take_left},
    OptionRow{.short_name = 'c',
              .long_name = "centre",
              .also = "center",
              .section = S::rendering,
              .help = "(COLUMNS - width) / 2 blanks before each row",
              .conflicts = kNotInAnExport,
              .take = take_centre},
    OptionRow{.short_name = 'r',
              .long_name = "right",
              .section = S::rendering,
              .help = "rows end at column COLUMNS-1 (the default for right-to-left text)",
              .conflicts = kNotInAnExport,
              .take = take_right},
    OptionRow{.short_name = 'u',
              .long_name = "upper",
              .section = S::rendering,
              .help = "upper-case a-z, as the program does when typing",
              .conflicts = kNotInAnExport,
              .take = take_upper},
    OptionRow{.short_name = 'C',
              .long_name = "control-file",
              .value = V::required,
              .value_shown = " FILE",
              .completion = C::file,
              .section = S::rendering,
              .help = "a figlet control file (a path, else FILE.flc in the font folders) that maps the "
                      "text's characters before they are drawn; may be repeated",
              .conflicts = kNotInASave,
              .take = take_control_file},
    OptionRow{.short_name = 'N',
              .long_name = "no-control-files",
              .section = S::rendering,
              .help = "forget the control files given before",
              .take = take_no_control_files},
    OptionRow{.short_name = 'D',
              .long_name = "deutsch",
              .section = S::rendering,
              .help = "figlet's German letters: [ \\ ] { | } ~ drawn as the umlauts and sharp s",
              .conflicts = kNotInASave,
              .take = take_deutsch},
    OptionRow{.short_name = 'E',
              .long_name = "no-deutsch",
              .section = S::rendering,
              .help = "the German letters off again (the default)",
              .take = take_no_deutsch},

    // Layout
    OptionRow{.short_name = 'W',
              .long_name = "full-width",
              .section = S::layout,
              .help = "each letter as wide as it is drawn",
              .take = take_full_width},
    OptionRow{.short_name = 'k',
              .long_name = "kern",
              .section = S::layout,
              .help = "letters moved together until they touch",
              .conflicts = kNotInASave,
              .take = take_kern},
    OptionRow{.short_name = 's',
              .long_name = "smush",
              .section = S::layout,
              .help = "one column closer where the font's rules join two strokes (a font without rules keeps "
                      "its layout)",
              .conflicts = kNotInASave,
              .take = take_smush},
    OptionRow{.short_name = 'S',
              .long_name = "smush-force",
              .section = S::layout,
              .help = "smushed even where the font asks for no smushing",
              .conflicts = kNotInASave,
              .take = take_smush_force},
    OptionRow{.short_name = 'o',
              .long_name = "overlap",
              .section = S::layout,
              .help = "the later letter's strokes over the earlier's",
              .conflicts = kNotInASave,
              .take = take_overlap},
    OptionRow{.short_name = 'm',
              .long_name = "layout",
              .value = V::required,
              .value_shown = " N",
              .section = S::layout,
              .help = "figlet's layout number: -2 the font's own, -1 full width, 0 fitting, 1 to 63 smushing "
                      "by those rules",
              .conflicts = kNotInASave,
              .take = take_layout_number},
    OptionRow{.long_name = "vertical-layout",
              .value = V::required,
              .value_shown = " MODE",
              .completion = C::vertical,
              .section = S::layout,
              .help = "how the rows of banners stack, as figlet's fonts say: full (the default), fit, smush, "
                      "smush-force or font (the font's own)",
              .conflicts = kNotInASave,
              .take = take_vertical_layout},
    OptionRow{.short_name = 'R',
              .long_name = "right-to-left",
              .section = S::layout,
              .help = "text set right to left",
              .conflicts = kNotInASave,
              .take = take_right_to_left},
    OptionRow{.long_name = "left-to-right",
              .section = S::layout,
              .help = "text set left to right",
              .take = take_left_to_right},
    OptionRow{.short_name = 'X',
              .long_name = "font-direction",
              .section = S::layout,
              .help = "text set in the font's own direction (the default)",
              .take = take_font_direction},
    OptionRow{.short_name = 'p',
              .long_name = "paragraph",
              .section = S::layout,
              .help = "a line end inside a paragraph is a blank",
              .conflicts = kNotInASave,
              .take = take_paragraph},
    OptionRow{
        .short_name = 'n',
        .long_name = "normal",
        .also = "no-separator",
        .section = S::layout,
        .help = "every line end ends a banner (the default); with -a, no separator line after each save",
        .conflicts = kNotInAnExport,
        .take = take_normal},
    OptionRow{.long_name = "fit",
              .value = V::optional,
              .value_shown = "[=FONTS]",
              .completion = C::font,
              .section = S::layout,
              .help = "the first of FONTS (comma-separated; default: the bundled fonts), tallest and then "
                      "widest first, in which each line of the text fits one banner",
              .conflicts = kFit,
              .take = take_fit},
    OptionRow{.long_name = "letter-spacing",
              .value = V::required,
              .value_shown = " N",
              .section = S::layout,
              .help = "N more blank columns between letters, after the layout has set them (counted by "
                      "--fit and the width)",
              .conflicts = kNotInASave,
              .take = take_letter_spacing},
    OptionRow{.long_name = "line-gap",
              .value = V::required,
              .value_shown = " N",
              .section = S::layout,
              .help = "N blank rows between one banner and the next, outside their frames",
              .conflicts = kLook,
              .take = take_line_gap},

    // Output
    OptionRow{.long_name = "cp437",
              .section = S::output,
              .help = "code page 437 bytes instead of UTF-8 (not to a terminal)",
              .conflicts = kCp437,
              .take = take_cp437},
    OptionRow{.long_name = "html",
              .section = S::output,
              .help = "one HTML <pre> block",
              .conflicts = kSaveFormat,
              .take = take_html},
    OptionRow{.long_name = "prefix",
              .value = V::required,
              .value_shown = " TEXT",
              .section = S::output,
              .help = "begin every line with TEXT, e.g. '# ' or '// '",
              .conflicts = kSaveFormat,
              .take = take_prefix},
    OptionRow{.short_name = 'a',
              .long_name = "append",
              .value = V::required,
              .value_shown = " FILE",
              .completion = C::file,
              .section = S::output,
              .help = "append each banner to FILE exactly as the program saves it (code page 437, CR LF, 80 "
                      "columns, full width, -c as its C key), for example to BL.TXT; nothing on standard "
                      "output; takes none of -k -s -S -o -m -R -p --fit",
              .take = take_append},
    OptionRow{
        .long_name = "as-saved",
        .section = S::output,
        .help =
            "print on standard output, as UTF-8, exactly what -a would save (the font data file's pictures)",
        .conflicts = kAsSavedConflicts,
        .take = take_as_saved},
    OptionRow{.long_name = "wait",
              .value = V::required,
              .value_shown = " SECONDS",
              .section = S::output,
              .help = "give up a save after waiting SECONDS for FILE while another program holds it "
                      "(default: wait as long as it takes)",
              .needs = kWaitNeeds,
              .take = take_wait},

    // Colour
    OptionRow{.long_name = "fg",
              .value = V::required,
              .value_shown = " COLOUR",
              .completion = C::colour,
              .section = S::colour,
              .help = "the ink in COLOUR",
              .conflicts = kColour,
              .one_of = kColourings,
              .take = take_fg},
    OptionRow{.long_name = "bg",
              .value = V::required,
              .value_shown = " COLOUR",
              .completion = C::colour,
              .section = S::colour,
              .help = "the banner's box on COLOUR, its rows padded to the widest",
              .conflicts = kBackground,
              .take = take_bg},
    OptionRow{
        .long_name = "gradient",
        .value = V::required,
        .value_shown = " NAME|COLOUR,COLOUR[,...]",
        .completion = C::gradient,
        .section = S::colour,
        .help = "the ink from the first colour at the first column to the last at the last, mixed in OKLab; "
                "or a named palette: sunset, ocean, forest, fire, mono, pastel, neon, rainbow, aurora "
                "(--help --palettes lists their stops)",
        .conflicts = kColour,
        .one_of = kColourings,
        .take = take_gradient},
    OptionRow{.long_name = "vertical",
              .section = S::colour,
              .help = "the gradient from the first row to the last",
              .conflicts = kLook,
              .needs = kVerticalNeeds,
              .take = take_vertical},
    OptionRow{.long_name = "gradient-direction",
              .value = V::required,
              .value_shown = " WAY",
              .completion = C::direction,
              .section = S::colour,
              .help =
                  "which way the gradient runs through each banner: horizontal (the default), vertical "
                  "(as --vertical), diagonal (top left to bottom right, a row as two columns) or per-line "
                  "(each banner in one colour, the stops in turn)",
              .conflicts = kLook,
              .needs = kDirectionNeeds,
              .take = take_gradient_direction},
    OptionRow{.long_name = "rainbow",
              .section = S::colour,
              .help = "the ink's hue turning along the columns and rows",
              .conflicts = kColour,
              .one_of = kColourings,
              .take = take_rainbow},
    OptionRow{.long_name = "metal",
              .section = S::colour,
              .help = "the ink greys and white, dark to light and back, down the rows",
              .conflicts = kColour,
              .one_of = kColourings,
              .take = take_metal},
    OptionRow{.long_name = "letters",
              .value = V::required,
              .value_shown = " COLOUR,COLOUR[,...]",
              .completion = C::colours,
              .section = S::colour,
              .help = "each character of the text in the next colour",
              .conflicts = kColour,
              .one_of = kColourings,
              .take = take_letters},
    OptionRow{.long_name = "program-colours",
              .also = "program-colors",
              .section = S::colour,
              .help = "white on blue, as the working screen shows a banner",
              .conflicts = kColour,
              .one_of = kColourings,
              .take = take_program_colours},
    OptionRow{.long_name = "colour",
              .also = "color",
              .value = V::optional,
              .value_shown = "[=WHEN]",
              .completion = C::when,
              .section = S::colour,
              .help = "always, never or auto (the default): auto colours a terminal (TERM set, not dumb), or "
                      "any output when CLICOLOR_FORCE is set (not 0), but nothing when NO_COLOR is set: "
                      "NO_COLOR wins over CLICOLOR_FORCE; --colour alone is always",
              .conflicts = kLook,
              .take = take_colour},
    OptionRow{.long_name = "colour-depth",
              .also = "color-depth",
              .value = V::required,
              .value_shown = " N",
              .completion = C::depth,
              .section = S::colour,
              .help = "16, 256 or 24 (bits): the colours the terminal shows (default: 24 when COLORTERM is "
                      "truecolor or 24bit, 256 when TERM ends in 256color, else 16)",
              .conflicts = kLook,
              .take = take_colour_depth},

    // Frames, mirrors, a picture, a comment
    OptionRow{.long_name = "border",
              .value = V::optional,
              .value_shown = "[=STYLE]",
              .completion = C::border,
              .section = S::forms,
              .help = "a frame around each banner: single (the default), double, rounded or heavy",
              .conflicts = kLook,
              .take = take_border},
    OptionRow{.long_name = "flip",
              .section = S::forms,
              .help = "each banner mirrored left to right",
              .conflicts = kLook,
              .take = take_flip},
    OptionRow{.long_name = "flop",
              .section = S::forms,
              .help = "each banner upside down",
              .conflicts = kLook,
              .take = take_flop},
    OptionRow{.long_name = "rotate-180",
              .section = S::forms,
              .help = "each banner turned half round; frames and mirrors apply in the order given",
              .conflicts = kLook,
              .take = take_rotate_180},
    OptionRow{.long_name = "svg",
              .section = S::forms,
              .help = "the whole output as one SVG picture, each cell 10x20 pixels; without colour options "
                      "the ink is the colour of the page's text",
              .conflicts = kSvg,
              .take = take_svg},
    OptionRow{.long_name = "png",
              .value = V::required,
              .value_shown = " FILE",
              .completion = C::file,
              .section = S::forms,
              .help = "the whole output as a PNG picture in FILE, drawn from the SVG picture by librsvg "
                      "(bannerly-png): the same cells and colours, transparent where nothing is drawn; "
                      "nothing on standard output",
              .conflicts = kPng,
              .take = take_png},
    OptionRow{.long_name = "cell",
              .value = V::required,
              .value_shown = " WxH",
              .section = S::forms,
              .help = "each cell of the SVG or PNG picture W pixels wide and H high (default 10x20)",
              .conflicts = kLook,
              .take = take_cell},
    OptionRow{.long_name = "page-bg",
              .value = V::required,
              .value_shown = " COLOUR|auto",
              .completion = C::page,
              .section = S::forms,
              .help = "the SVG or PNG picture on a page of COLOUR, its plain ink the black or white that "
                      "stands out from it; auto: black under light ink, white under dark, chosen by contrast",
              .conflicts = kLook,
              .take = take_page_bg},
    OptionRow{.long_name = "comment",
              .value = V::required,
              .value_shown = " LANG",
              .completion = C::language,
              .section = S::forms,
              .help = "the whole output as a comment of the language LANG, which its compiler or interpreter "
                      "accepts with code after it; not with --prefix",
              .conflicts = kComment,
              .take = take_comment},

    // Other modes
    OptionRow{.short_name = 'L',
              .long_name = "list",
              .value_shown = " [TEXT]...",
              .section = S::modes,
              .help = "every font -f could pick: ours (code, name, height in rows), then each folder's "
                      "FIGlet and TOIlet fonts, each with TEXT (default: the font's name) drawn in it",
              .conflicts = kList,
              .take = take_list},
    OptionRow{
        .short_name = 'x',
        .long_name = "export",
        .value = V::optional,
        .value_shown = " [FILE]",
        .completion = C::file,
        .section = S::modes,
        .help = "write FILE (default BL.TXT), a file the program saved, as UTF-8 text with LF line ends",
        .conflicts = kExport,
        .take = take_export},
    OptionRow{.short_name = 'v',
              .long_name = "figlet-version",
              .section = S::modes,
              .help = "the version, as figlet words it (-I 0)",
              .take = take_figlet_version},
    OptionRow{.short_name = 'I',
              .long_name = "info",
              .value = V::required,
              .value_shown = " N",
              .section = S::modes,
              .help = "figlet's information code N instead of a banner: 0 the version, 1 the FIGlet level, 2 "
                      "the font folder, 3 the font, 4 the width, 5 the font formats; -1 draws as usual",
              .take = take_info},
    OptionRow{.long_name = "preview",
              .value_shown = " [TEXT]",
              .section = S::modes,
              .help =
                  "a full-screen preview of TEXT (default: Hello) in every font -f could pick: Up/Down or "
                  "j/k the font, Left/Right the layout, Tab the colouring, / a filter of the fonts' names, "
                  "any other key edits the text; Enter prints the command line that draws what is shown, "
                  "Esc or q prints nothing; takes only -d",
              .take = take_preview},
    OptionRow{
        .short_name = 'h', .long_name = "help", .section = S::modes, .help = "this text", .take = take_help},
    OptionRow{.long_name = "palettes",
              .section = S::modes,
              .help = "with --help or alone: the named palettes of --gradient and their stops",
              .take = take_palettes},
    OptionRow{.short_name = 'V',
              .long_name = "version",
              .section = S::modes,
              .help = "the version",
              .take = take_version},
    OptionRow{
        .long_name = "complete-fonts", .section = S::modes, .take = take_complete_fonts, .hidden = true},
};

// Under figlet's name, -L and -x are figlet's: left to right, and the font's
// own justification.
constexpr std::array kFigletLetters = {
    OptionRow{.short_name = 'L', .take = take_left_to_right},
    OptionRow{.short_name = 'x', .take = take_font_justification},
};

// Every conflict and need names a row.
constexpr bool names_rows(std::string_view name) {
  // Compares with long_name alone, in full and by case. "centre" is found but its second spelling
  // "center" is not, and neither is a letter such as "c", so conflicts and needs have to use the
  // main name.
  return std::any_of(kRows.begin(), kRows.end(), [&](const OptionRow& r) { return r.long_name == name; });
}
// Conflicts and needs refer to rows by text, so a typo or a renamed option would otherwise give an
// entry that matches nothing and silently stops working. Walking all the links in a constant
// expression turns that into a build error.
constexpr bool links_hold() {
  // The rows of kFigletLetters are not walked; they carry neither conflicts nor needs. If they
  // ever do, this check has to cover them too.
  for (const OptionRow& row : kRows) {
    // A row without conflicts passes through with no turn of the loop. The lists made by joined()
    // and each() are seen here in their final form, so all 40 names of kAsSavedConflicts are
    // checked one by one.
    for (const Conflict& c : row.conflicts)
      if (!names_rows(c.other)) return false;
    // Needs get the same test as conflicts. The tag in one_of gets none, as it names a group and
    // not a row.
    for (const Need& n : row.needs)
      if (!names_rows(n.other)) return false;
  }
  // Reached only when every name was found; the first unknown one has already returned false.
  return true;
}
// The message cannot say which name failed, so after a rename look for the old name in the
// conflict and need lists above, kAsSavedConflicts included.
static_assert(links_hold(), "a conflict or need names no row's long name");

}  // namespace

// A view of the static table, valid for the whole run and in the order --help shows. It includes
// the hidden row, so a caller that lists options must test hidden itself, and it leaves out the
// two rows of kFigletLetters.
std::span<const OptionRow> option_rows() {
  return kRows;
}

// Finds the row for a one-letter option, by case: 'l' is --left while 'L' is --list, or left to
// right under figlet's name. A row from kFigletLetters has no long name and no help, so a caller
// that shows the option must be ready for an empty long_name.
const OptionRow* find_short(char name, Dialect dialect) {
  // The figlet rows are searched first so that they shadow -L and -x of the main table. Every
  // other letter falls through to the loop below: 'c' is --centre in both dialects. Long names do
  // not depend on the dialect, so --list and --export stay within reach.
  if (dialect == Dialect::figlet)
    for (const OptionRow& row : kFigletLetters)
      if (row.short_name == name) return &row;
  // Rows with only a long name have a short_name of 0. Without the first test a zero character
  // would match the first such row, --vertical-layout, instead of counting as unknown.
  for (const OptionRow& row : kRows)
    if (row.short_name != 0 && row.short_name == name) return &row;
  // No row has the letter, as for 'z'; the caller has to test for null before it uses the row.
  return nullptr;
}

// An exact search by main name, with no shortening and no second spelling: "color" gives null
// here, while find_long() takes it to the row of --colour. It suits the names inside conflicts and
// needs, which links_hold() has proved to be main names, so for those the result is never null.
const OptionRow* find_row(std::string_view long_name) {
  // A plain walk from the top; the table is small, and with unique long names the first match is
  // the only one.
  for (const OptionRow& row : kRows)
    if (row.long_name == long_name) return &row;
  // Null means no row has this main name; a second spelling or a shortened name ends here as well.
  return nullptr;
}

// Resolves what follows the two dashes: a full name, a second spelling or the unambiguous
// beginning of either. "gradient-" can only be --gradient-direction, while "pre" fits both
// --prefix and --preview. Hidden rows take part, so "com" is ambiguous between --comment and the
// hidden --complete-fonts, but "comm" is not. The result tells three cases apart: a row; no row
// and ambiguous; no row and not ambiguous, which means unknown.
LongMatch find_long(std::string_view name) {
  // The loop reads match.row before anything has been stored in it, so it relies on LongMatch
  // starting with a null row and ambiguous false.
  LongMatch match;
  // The whole table is walked even after a match, because a later row may be a second candidate or
  // the exact name.
  for (const OptionRow& row : kRows) {
    // Both spellings are tried for each row, the main one first. For "cen" both "centre" and
    // "center" fit, and match.name ends up as the one tried last, "center".
    for (const std::string_view spelling : {row.long_name, row.also}) {
      // Most rows have no second spelling. Without this line an empty name would equal the empty
      // spelling of the first row and pick --font; with it, an empty name is the beginning of
      // every option and comes out as ambiguous.
      if (spelling.empty()) continue;
      // A full name wins at once, whatever was gathered before. For "vertical" the row of
      // --vertical-layout comes earlier and is already stored as a candidate, but the exact
      // --vertical replaces it; "colour" likewise never competes with --colour-depth. The new
      // LongMatch also drops an ambiguity noted on the way.
      if (spelling == name) return {&row, spelling, false};
      // substr() cuts at the end of the spelling, so a name longer than the spelling is compared
      // with all of it and differs: "svgx" does not match "svg". Starting at 0 it cannot throw.
      if (spelling.substr(0, name.size()) != name) continue;
      // Only a different row makes the name ambiguous. "pro" fits "program-colours" and
      // "program-colors", but both belong to one row, so it is accepted; "gra" fits two rows and
      // is not.
      if (match.row && match.row != &row) match.ambiguous = true;
      // Keeps the latest candidate, against which the next match is compared. The flag set above
      // is not taken back by later matches, so a third candidate changes nothing but the row and
      // name held here.
      match.row = &row;
      // Holds the spelling that fitted, not always the main name, so a caller that needs the main
      // name has to take it from the row.
      match.name = spelling;
    }
  }
  // Cleared only after the loop: inside it the row is needed for the comparison with later ones,
  // and an exact name could still turn up. From here on a row that is not null can be used without
  // a look at ambiguous.
  if (match.ambiguous) match.row = nullptr;
  // For an ambiguous name, match.name still holds the last candidate's spelling; it is no answer,
  // and row and ambiguous are what to test.
  return match;
}

}  // namespace cli
