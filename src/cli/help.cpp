// The usage text, with the font folders this run would search.
#include "cli/help.hpp"

#include "cli/look.hpp"

#ifndef BANNERLY_VERSION
#define BANNERLY_VERSION "unknown"
#endif

namespace cli {
namespace {

constexpr const char* kUsage = R"(Usage: bannerly [OPTION]... [TEXT]...
       bannerly [OPTION]... -          (lines from standard input)
       bannerly -L [TEXT]...           (every font)
       bannerly -x [FILE]              (a saved file as text)
       bannerly                        (the full-screen program, on a terminal)
Make banner letters from TEXT, or from each line of standard input.

Rendering:
  -f, --font FONT        the font: a path (holding '/'; else PATH.flf, then
                         PATH.tlf), a file name ending in .flf, .tlf or .DAT,
                         or a name, looked for folder by folder as one of our
                         codes (ST) or names (Standard), then as NAME.flf and
                         NAME.tlf: -f slant is our Slant, -f slant.flf is
                         figlet's (default: ST, Standard). Standard output
                         sets ours from their FIGfont twins (bannerly-NAME.flf
                         or .tlf: the source's layout and letters beyond code
                         page 437); -a and the full-screen program draw
                         FONT-xx.DAT, so the two set a font differently
  -d, --dir DIR          look for fonts in DIR first (may be repeated; -dDIR
                         too)
  -w, --width COLUMNS    banners at most COLUMNS-1 wide (default: the
                         terminal's width, else 80); a wider line breaks at
                         its blanks
  -l, --left             flush left (the default for left-to-right text)
  -c, --centre, --center (COLUMNS - width) / 2 blanks before each row
  -r, --right            rows end at column COLUMNS-1 (the default for
                         right-to-left text)
  -u, --upper            upper-case a-z, as the program does when typing

Layout, as figlet sets letters (standard output; default: the font's own,
our fonts made from FIGlet and TOIlet fonts as their source, our bitmap fonts
at full width):
  -W, --full-width       each letter as wide as it is drawn
  -k, --kern             letters moved together until they touch
  -s, --smush            one column closer where the font's rules join two
                         strokes (a font without rules keeps its layout)
  -S, --smush-force      smushed even where the font asks for no smushing
  -o, --overlap          the later letter's strokes over the earlier's
  -m, --layout N         figlet's layout number: -2 the font's own, -1 full
                         width, 0 fitting, 1 to 63 smushing by those rules
  -R, --right-to-left    text set right to left
      --left-to-right    text set left to right
  -X, --font-direction   text set in the font's own direction (the default)
  -p, --paragraph        a line end inside a paragraph is a blank
  -n, --normal           every line end ends a banner (the default); with -a
      --no-separator     no separator line after each save
      --fit[=FONTS]      the first of FONTS (comma-separated; default: the
                         bundled fonts), tallest and then widest first, in
                         which each line of the text fits one banner
A bitmap font's letters always keep a blank column between their ink.

Output (standard output, UTF-8 by default):
      --cp437            code page 437 bytes instead of UTF-8 (not to a terminal)
      --html             one HTML <pre> block
      --prefix TEXT      begin every line with TEXT, e.g. '# ' or '// '
  -a, --append FILE      append each banner to FILE exactly as the program
                         saves it (code page 437, CR LF, 80 columns, full
                         width, -c as its C key), for example to BL.TXT;
                         nothing on standard output; takes none of -k -s -S
                         -o -m -R -p --fit
      --as-saved         print on standard output, as UTF-8, exactly what -a
                         would save (the font data file's pictures)
      --wait SECONDS     give up a save after waiting SECONDS for FILE while
                         another program holds it (default: wait as long as
                         it takes)

)";

constexpr const char* kColour = R"(
Colour (standard output; escape sequences only where a colour is asked for):
      --fg COLOUR        the ink in COLOUR
      --bg COLOUR        the banner's box on COLOUR, its rows padded to the
                         widest
      --gradient COLOUR,COLOUR[,...]
                         the ink from the first colour at the first column to
                         the last at the last, mixed in OKLab
      --vertical         the gradient from the first row to the last
      --rainbow          the ink's hue turning along the columns and rows
      --metal            the ink greys and white, dark to light and back, down
                         the rows
      --letters COLOUR,COLOUR[,...]
                         each character of the text in the next colour
      --program-colours  white on blue, as the working screen shows a banner
      --colour[=WHEN]    always, never or auto (the default): auto colours
                         only a terminal (TERM set, not dumb), and not when
                         NO_COLOR is set, unless CLICOLOR_FORCE is (not 0);
                         --colour alone is always; also --color
      --colour-depth N   16, 256 or 24 (bits): the colours the terminal shows
                         (default: 24 when COLORTERM is truecolor or 24bit,
                         256 when TERM ends in 256color, else 16)
With --html the colours are inline styles, and with --svg the picture's own,
whatever the terminal; --colour=never takes them away there too.
A COLOUR is #rrggbb, a number 0-255 of the xterm palette, or one of:
)";

constexpr const char* kForms = R"(
Frames, mirrors, a picture, a comment (standard output):
      --border[=STYLE]   a frame around each banner: single (the default),
                         double, rounded or heavy
      --flip             each banner mirrored left to right
      --flop             each banner upside down
      --rotate-180       each banner turned half round; frames and mirrors
                         apply in the order given
      --svg              the whole output as one SVG picture, each cell 10x20
                         pixels; without colour options the ink is the colour
                         of the page's text
      --comment LANG     the whole output as a comment of the language LANG,
                         which its compiler or interpreter accepts with code
                         after it; not with --prefix; LANG is one of:
)";

constexpr const char* kModes = R"(
None of the colour, frame, mirror, picture or comment options go with -a, -L
or -x.

Other modes:
  -L, --list [TEXT]...   every font -f could pick: ours (code, name, height in
                         rows), then each folder's FIGlet and TOIlet fonts,
                         each with TEXT (default: the font's name) drawn in it
  -x, --export [FILE]    write FILE (default BL.TXT), a file the program
                         saved, as UTF-8 text with LF line ends
  -h, --help             this text
  -V, --version          the version

Options may follow TEXT; -- ends them. Without TEXT, each line of standard
input is drawn (a terminal too, until Ctrl+D). figlet's -x is the default
here (-x is --export) and its -L is --left-to-right (-L is --list); its -t
-v -I -C -D -E -N are refused, each saying what to use instead.
)";

constexpr const char* kStatuses = R"(
Exit status:
  0  done (characters without a picture are left out with a warning)
  1  a font or file not found or unreadable, a file that is no font, a save
     that failed, a line longer than 4096 bytes, a banner that the --comment
     language's comment cannot hold, or standard output that could not be
     written
  2  a bad option or value, or --append with a FIGlet or TOIlet font
A closed pipe on standard output ends bannerly quietly, as it does other
filters (by SIGPIPE, status 141 in the shell).
)";

// Words in lines of at most 79 columns, each begun with two blanks.
std::string wrapped(const std::string& words) {
  constexpr std::size_t kWidest = 79;
  std::string text, line = " ";
  for (std::size_t start = 0; start < words.size();) {
    std::size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    const std::string word = words.substr(start, end - start);
    if (line.size() + 1 + word.size() > kWidest) {
      text += line + "\n";
      line = " ";
    }
    line += " " + word;
    start = end + 1;
  }
  return text + line + "\n";
}

}  // namespace

std::string help_text(const std::vector<std::filesystem::path>& folders) {
  std::string text = kUsage;
  text += kColour;
  text += wrapped(colour_names_help());
  text += kForms;
  text += wrapped(comment_languages_help());
  text += kModes;
  text +=
      "\nFont folders, searched in this order (each -d first, FIGlet's last:\n"
      "$FIGLET_FONTDIR, else /usr/share/figlet):\n";
  for (const auto& folder : folders) text += "  " + folder.string() + "\n";
  text += kStatuses;
  return text;
}

std::string version_text() {
  return std::string("bannerly ") + BANNERLY_VERSION + "\n";
}

}  // namespace cli
