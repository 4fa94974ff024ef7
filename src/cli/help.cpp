// The usage text, its option list written from the option table, with the
// font folders this run would search.
#include "cli/help.hpp"

#include "cli/look.hpp"
#include "cli/option_table.hpp"

#ifndef BANNERLY_VERSION
// Used only when the build sets no version. A version set by the build must be a quoted string,
// since version_text() joins it to a std::string.
#define BANNERLY_VERSION "unknown"
#endif

namespace cli {
namespace {

// This raw text is printed as typed and does not pass through wrapped(), so its line breaks and
// widths are kept by hand.
constexpr const char* kUsage = R"(Usage: bannerly [OPTION]... [TEXT]...
       bannerly [OPTION]... -          (lines from standard input)
       bannerly -L [TEXT]...           (every font)
       bannerly -x [FILE]              (a saved file as text)
       bannerly                        (the full-screen program, on a terminal)
Make banner letters from TEXT, or from each line of standard input.
)";

// Each section of the option list: its heading, then its rows, then its note.
struct Part {
  Section section;
  const char* heading;
  const char* note;
};

// Parts are printed in this order, and a row whose section has no entry here would not be listed
// at all. option_list() ends a heading with LF, but a note has to bring its own. The colour and
// forms notes end in "one of:" because a generated list follows them directly.
constexpr Part kParts[] = {
    {Section::rendering, "Rendering:", ""},
    {Section::layout,
     "Layout, as figlet sets letters (standard output; default: the font's own,\n"
     "our fonts made from FIGlet and TOIlet fonts as their source, our bitmap fonts\n"
     "at full width):",
     "A bitmap font's letters always keep a blank column between their ink.\n"},
    {Section::output, "Output (standard output, UTF-8 by default):", ""},
    {Section::colour, "Colour (standard output; escape sequences only where a colour is asked for):",
     "With --html the colours are inline styles, and with --svg the picture's own,\n"
     "whatever the terminal; --colour=never takes them away there too.\n"
     "A COLOUR is #rrggbb, a number 0-255 of the xterm palette, or one of:\n"},
    {Section::forms, "Frames, mirrors, a picture, a comment (standard output):", "LANG is one of:\n"},
    {Section::modes,
     "None of the colour, frame, mirror, picture or comment options go with -a, -L\n"
     "or -x.\n"
     "\n"
     "Other modes:",
     ""},
};

// The line break right after the opening bracket belongs to the text: it gives the blank line that
// sets this off from the option list.
constexpr const char* kAfterOptions = R"(
Options may follow TEXT; -- ends them. Without TEXT, each line of standard
input is drawn (a terminal too, until Ctrl+D). figlet's -x is the default
here (-x is --export) and its -L is --left-to-right (-L is --list); started
under the name figlet (a link), bannerly reads -L and -x as figlet does.
)";

constexpr const char* kStatuses = R"(
Exit status:
  0  done (characters without a picture are left out with a warning)
  1  a font or file not found or unreadable, a file that is no font, a save
     that failed, a line longer than 4096 bytes for -a or --fit, a banner
     that the --comment language's comment cannot hold, or standard output
     that could not be written
  2  a bad option or value, or --append with a FIGlet or TOIlet font
A closed pipe on standard output ends bannerly quietly, as it does other
filters (by SIGPIPE, status 141 in the shell).
)";

constexpr std::size_t kWidest = 79;   // columns of a line of --help
// A name of up to 23 characters, its two leading blanks included, shares the line with its words
// (23 + 2 = 25). One of 24 gets a line of its own.
constexpr std::size_t kWordsAt = 25;  // the column where an option's words begin

// Words in lines of at most kWidest columns, each begun with `indent`
// blanks; `first`, when given, stands before the first line's words, two
// blanks at least between, or on a line of its own when it leaves no room.
std::string wrapped(std::string_view words, std::size_t indent, const std::string& first = "") {
  std::string text;
  std::string line = first;
  if (!first.empty() && first.size() + 2 > indent) {
    text += first + "\n";
    line.clear();
  }
  // This only pads: a `first` longer than indent - 2 was already moved to its own line above, so
  // nothing of it is cut off.
  line.resize(indent, ' ');
  bool empty = true;
  for (std::size_t start = 0; start < words.size();) {
    std::size_t end = words.find(' ', start);
    if (end == std::string_view::npos) end = words.size();
    const std::string_view word = words.substr(start, end - start);
    // The 1 is the blank before the word: on a line of 70 columns a word of 8 still fits (79), one
    // of 9 starts a new line. The first word of a line skips the test, so an overlong word stays
    // whole instead of looping or leaving an empty line. Sizes are bytes, so they equal columns
    // for ASCII text only.
    if (!empty && line.size() + 1 + word.size() > kWidest) {
      text += line + "\n";
      line.assign(indent, ' ');
      empty = true;
    }
    if (!empty) line += ' ';
    line += word;
    empty = false;
    start = end + 1;
  }
  return text + line + "\n";
}

// "  -c, --centre, --center" and the like.
std::string names(const OptionRow& row) {
  std::string text = "  ";
  // The four blanks stand where "-c, " would, so long names line up whether or not there is a
  // short one.
  text += row.short_name ? std::string("-") + row.short_name + (row.long_name.empty() ? "" : ", ") : "    ";
  if (!row.long_name.empty()) text += "--" + std::string(row.long_name);
  // Joined with nothing between, so the table's text must bring its own "=" or blank.
  text += row.value_shown;
  if (!row.also.empty()) text += ", --" + std::string(row.also);
  return text;
}

std::string option_list() {
  std::string text;
  for (const Part& part : kParts) {
    text += std::string("\n") + part.heading + "\n";
    // The whole table is walked again for each part, so rows keep the table's order within their
    // section, wherever they stand in it.
    for (const OptionRow& row : option_rows())
      if (row.section == part.section && !row.hidden && !row.help.empty())
        text += wrapped(row.help, kWordsAt, names(row));
    text += part.note;
    if (part.section == Section::colour) text += wrapped(colour_names_help(), 2);
    if (part.section == Section::forms) text += wrapped(comment_languages_help(), 2);
  }
  return text;
}

}  // namespace

// Puts the parts together in a fixed order. The folders are listed in the order received, which
// the caller must make the search order, as the heading promises it.
std::string help_text(const std::vector<std::filesystem::path>& folders) {
  std::string text = kUsage;
  text += option_list();
  text += kAfterOptions;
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
