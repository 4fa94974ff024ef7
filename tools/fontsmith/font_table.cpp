// The font table: each font's sample read back through the program's font
// loader, in <pre> cells with every character that markdown or HTML could
// read as markup written as an entity; the index lines give the rest.
#include "font_table.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/ascii.hpp"
#include "core/cp437.hpp"
#include "drawings.hpp"
#include "error.hpp"
#include "fonts/font_loading.hpp"
#include "fonts/glyph_table.hpp"

namespace fontsmith {
namespace {

// Reads the font index and writes markdown tables from it. read_font_index splits the text into
// lines and tab-parted fields and checks them; font_table then walks the entries, loads each font
// file into a fresh glyph table, draws a few letters with it and escapes the rows into a table
// cell. The drawings table takes another path: it reads the drawings files named in the entries'
// options and loads no font. with_table puts a finished table into a document between its markers.
std::vector<std::string> split(std::string_view line, char by) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (true) {
    std::size_t end = line.find(by, pos);
    parts.emplace_back(line.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    if (end == std::string_view::npos) return parts;
    pos = end + 1;
  }
}

// The rows of a text drawn in the font, as the program draws a line, without
// the blank rows above and below and without trailing blanks.
std::vector<std::string> drawn(const fonts::GlyphTable& table, const std::string& cp437_text) {
  // Every lookup here uses slot 1, the one font_table loads the font into.
  std::vector<std::string> rows;
  for (int row = 1; row <= 6; ++row) {
    std::string line;
    for (unsigned char c : cp437_text) line += table.entry(1, c, row);
    // On an all-blank line the search gives npos, and npos + 1 wraps to 0, so the whole line goes.
    // The trimming below relies on such rows being empty; blank rows between inked ones stay.
    line.erase(line.find_last_not_of(' ') + 1);
    rows.push_back(line);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  while (!rows.empty() && rows.front().empty()) rows.erase(rows.begin());
  return rows;
}

// Adds up the first rows only, so it holds for fonts whose characters each have six rows of equal
// width, which check_font demands.
std::size_t width_of(const fonts::GlyphTable& table, const std::string& cp437_text) {
  std::size_t w = 0;
  for (unsigned char c : cp437_text) w += table.entry(1, c, 1).size();
  return w;
}

// A <pre> cell: rows joined by <br>, markup characters as entities.
std::string pre_cell(const std::vector<std::string>& rows) {
  // The rows are joined into one line because a markdown table row cannot hold a line break.
  std::string cell = "<pre>";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i) cell += "<br>";
    // Escaping works on the bytes after conversion to UTF-8. The characters in the list are all
    // ASCII, so the bytes of a multi-byte character, all 0x80 or above, pass through whole.
    for (char c : core::cp437_to_utf8(rows[i])) {
      if (std::string_view("&<>\"'`*_\\|-~[]#+!=:{}^$%@?").find(c) != std::string_view::npos)
        cell += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
      else
        cell += c;
    }
  }
  return cell + "</pre>";
}

// Characters in a markdown cell, each that markdown could read as markup an entity.
std::string markdown_characters(const std::u32string& chars) {
  std::string cell;
  for (char32_t c : chars) {
    if (!cell.empty()) cell += ' ';
    // The range test must come before the cast: U+017C cut to one byte is 0x7C, the vertical bar,
    // and would be written as the wrong character.
    if (c < 0x80 &&
        std::string_view("&<>\"'`*_\\|-~[]#+!=:{}^$%@?").find(static_cast<char>(c)) != std::string_view::npos)
      cell += "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
    else
      core::append_utf8(cell, c);
  }
  return cell;
}

// The drawings a font is made with: which characters, from which file, and why.
std::string drawings_row(const IndexEntry& e, const std::filesystem::path& font_dir) {
  const std::optional<std::string> file = drawings_option(e.options);
  // A font made without drawings gets no row at all, not an empty one.
  if (!file) return "";
  const Drawings d = read_drawings(font_dir / *file, std::nullopt);
  std::u32string chars;
  for (const auto& [ch, rows] : d.by_character) chars += ch;
  std::string why;
  for (const std::string& note : d.notes) {
    // The first empty note ends the reason, so later paragraphs of notes stay out of the table.
    if (note.empty()) break;
    why += (why.empty() ? "" : " ") + note;
  }
  // A bare bar would start a new cell. The replacement is six characters long, so a step of 5
  // lands on its final semicolon and the search goes on from there.
  for (std::size_t at = 0; (at = why.find('|', at)) != std::string::npos; at += 5)
    why.replace(at, 1, "&#124;");
  return "| `FONT-" + e.code + ".DAT` | " + markdown_characters(chars) + " | [" + *file + "](" + *file +
         ") | " + why + " |\n";
}

std::string average_capital_width(const fonts::GlyphTable& table) {
  double sum = 0;
  for (int c = 'A'; c <= 'Z'; ++c)
    sum += static_cast<double>(table.entry(1, static_cast<unsigned char>(c), 1).size());
  // A sum of 169 columns gives 169 / 26 = 6.5.
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", sum / 26);
  return text;
}

}  // namespace

std::vector<IndexEntry> read_font_index(std::string_view text) {
  std::vector<IndexEntry> entries;
  std::set<std::string> codes, names;
  int number = 0;
  for (std::string line : split(text, '\n')) {
    // Counted before any line is skipped, so messages give the line's place in the file, comments
    // and blank lines included.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = split(line, '\t');
    // Pads a short line with empty fields, so f[3] to f[6] can be read below even when the line
    // stops after the look. Fields past the seventh are kept here but not used.
    f.resize(std::max<std::size_t>(f.size(), 7));
    const std::string where = "font index line " + std::to_string(number);
    if (f[0].size() != 2 || f[1].empty() || f[2].empty())
      throw Error(where + ": needs a two-character code, a name and a look, parted by tabs");
    if (!codes.insert(f[0]).second) throw Error(where + ": the code " + f[0] + " is listed twice");
    // Names are compared in lower case, so two that differ only in the case of ASCII letters count
    // as a repeat; codes are compared as written.
    if (!names.insert(core::ascii_lower(f[1])).second)
      throw Error(where + ": the name " + f[1] + " is listed twice");
    entries.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
  }
  return entries;
}

std::string font_table(const std::vector<IndexEntry>& fonts, const std::filesystem::path& font_dir,
                       TableKind kind) {
  if (kind == TableKind::drawings) {
    std::string out = "| file | characters | drawings | why |\n|---|---|---|---|\n";
    for (const IndexEntry& e : fonts) out += drawings_row(e, font_dir);
    return out;
  }
  std::string out = kind == TableKind::full
                        ? "| file | \"ABC\" | name and look | W | source: package version, font | licence | "
                          "fontsmith options |\n|---|---|---|---|---|---|---|\n"
                        : "| code | name and look | sample |\n|---|---|---|\n";
  for (const IndexEntry& e : fonts) {
    const std::string file = "FONT-" + e.code + ".DAT";
    fonts::GlyphTable table;
    if (!fonts::load_font_file(table, 1, font_dir / file))
      throw Error("cannot read " + (font_dir / file).string());
    if (kind == TableKind::brief) {
      // The font's name in the font, where a line holds it; else its sample letters.
      std::string name = core::cp437(e.name);
      // The width is measured in the font itself, so a long name in a narrow font may still fit;
      // exactly 79 columns does.
      std::string sample = width_of(table, name) <= 79 ? name : "ABC";
      out +=
          "| `" + e.code + "` | " + e.name + ": " + e.look + " | " + pre_cell(drawn(table, sample)) + " |\n";
      continue;
    }
    // The same 42 columns as the sample box; "AB" is not measured again.
    std::string letters = width_of(table, "ABC") <= 42 ? "ABC" : "AB";
    std::string options = e.options.empty() ? "(none)" : "`" + e.options + "`";
    // The order of the cells must match the seven columns of the full header above.
    for (const std::string& cell : {"`" + file + "`", pre_cell(drawn(table, letters)), e.name + ": " + e.look,
                                    average_capital_width(table), e.source, e.licence, options})
      out.append("| ").append(cell).append(" ");
    out += "|\n";
  }
  return out;
}

std::string with_table(const std::string& document, const std::string& marker, const std::string& table) {
  const std::string open = "<!-- " + marker + " -->", close = "<!-- /" + marker + " -->";
  std::size_t start = document.find(open), end = document.find(close);
  if (start == std::string::npos || end == std::string::npos || end < start)
    throw Error("the document has no " + open + " ... " + close + " markers");
  // Moving past the opening marker keeps both markers in the result, so the table can be replaced
  // again later. A closing marker that stands before the opening one is refused above.
  start += open.size();
  return document.substr(0, start) + "\n" + table + document.substr(end);
}

}  // namespace fontsmith
