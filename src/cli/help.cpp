// The usage text, with the font folders this run would search.
#include "cli/help.hpp"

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
                         figlet's (default: ST, Standard)
  -d, --dir DIR          look for fonts in DIR first (may be repeated)
  -w, --width COLUMNS    no row wider than COLUMNS-1 (default: the terminal's
                         width, else 80); a wider line breaks at blanks
  -l, --left             no indentation (default)
  -c, --centre, --center centre each banner as the program's C key does
  -r, --right            rows end at column COLUMNS-1
  -u, --upper            upper-case a-z, as the program does when typing
  -W, --full-width       letters side by side, each as wide as it is drawn
                         (figlet's -W; a FIGlet or TOIlet font is always set so)
  -n, --no-separator     no empty line after each banner

Output (standard output, UTF-8 by default):
      --cp437            code page 437 bytes instead of UTF-8 (not to a terminal)
      --html             one HTML <pre> block
      --prefix TEXT      begin every line with TEXT, e.g. '# ' or '// '
  -a, --append FILE      append each banner to FILE exactly as the program
                         saves it (code page 437, CR LF, 80 columns), for
                         example to BL.TXT; nothing on standard output
      --wait SECONDS     give up a save after waiting SECONDS for FILE while
                         another program holds it (default: wait as long as
                         it takes)

Other modes:
  -L, --list [TEXT]...   every font -f could pick: ours (code, name, height in
                         rows), then each folder's FIGlet and TOIlet fonts,
                         each with TEXT (default: the font's name) drawn in it
  -x, --export [FILE]    write FILE (default BL.TXT), a file the program
                         saved, as UTF-8 text with LF line ends
  -h, --help             this text
  -V, --version          the version

Options may follow TEXT; -- ends them. Without TEXT, each line of standard
input is drawn (a terminal too, until Ctrl+D).
)";

constexpr const char* kStatuses = R"(
Exit status:
  0  done (characters without a picture are left out with a warning)
  1  a font or file not found or unreadable, a file that is no font, a save
     that failed, a line longer than 4096 bytes, or standard output that
     could not be written
  2  a bad option or value, or --append with a FIGlet or TOIlet font
A closed pipe on standard output ends bannerly quietly, as it does other
filters (by SIGPIPE, status 141 in the shell).
)";

}  // namespace

std::string help_text(const std::vector<std::filesystem::path>& folders) {
  std::string text = kUsage;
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
