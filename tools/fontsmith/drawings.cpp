// Reading a drawings file: notes, then "== C" headers each followed by the
// rows of one drawing, checked as they are read.
#include "drawings.hpp"

#include <fstream>
#include <sstream>

#include "core/cp437.hpp"
#include "error.hpp"

namespace fontsmith {
namespace {

// Splits a drawings file into notes and one list of rows per character, in a single pass over its
// lines. parse_drawings holds the open drawing in rows and current: until the first header sets
// them lines are notes, and from then on a line is a header, a blank or a row. read_drawings loads
// the file and puts its path before the parser's messages.
Row decoded(std::string_view line) {
  Row r;
  std::size_t pos = 0;
  while (pos < line.size()) r += core::next_utf8(line, pos);
  return r;
}

std::string utf8(char32_t c) {
  std::string s;
  core::append_utf8(s, c);
  return s;
}

}  // namespace

Drawings parse_drawings(std::string_view text, std::optional<DrawingKind> kind) {
  Drawings out;
  // Null until the first header. It points into the map, whose entries stay in place as others are
  // added.
  std::vector<Row>* rows = nullptr;
  char32_t current = 0;
  int number = 0, blank_run = 0;
  // Runs at the next header and once more after the loop, because the last drawing has no header
  // to close it.
  auto finish = [&] {
    if (!rows) return;
    if (rows->empty()) throw Error("the drawing of " + utf8(current) + " has no rows");
    for (const Row& r : *rows)
      if (kind == DrawingKind::pixels && r.size() != rows->front().size())
        throw Error("the rows of the drawing of " + utf8(current) + " differ in width");
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = "line " + std::to_string(number);
    if (line.substr(0, 3) == "== ") {
      finish();
      Row head = decoded(line.substr(3));
      if (head.empty() || head[0] == U' ') throw Error(where + ": \"==\" needs the character drawn");
      current = head[0];
      // Looked up before the [] below, which would itself create the entry.
      if (out.by_character.count(current)) throw Error(where + ": " + utf8(current) + " is drawn twice");
      rows = &out.by_character[current];
      blank_run = 0;
      continue;
    }
    if (!rows) {
      out.notes.emplace_back(line);
      continue;
    }
    if (line.empty()) {
      ++blank_run;
      continue;
    }
    // Blank lines are judged only when a row follows them, so those at the end of a drawing pass,
    // while one between header and first row is refused.
    if (blank_run > 0) throw Error(where + ": a blank line inside the drawing of " + utf8(current));
    Row row = decoded(line);
    if (!kind) {
      // Listed, not drawn: the rows stay as written.
    } else if (kind == DrawingKind::text) {
      // The mark keeps trailing spaces countable, and a row of @ alone becomes an empty row.
      if (row.empty() || row.back() != U'@') throw Error(where + ": a text row ends with the end mark @");
      row.pop_back();
    } else if (row.find_first_not_of(U"#.") != Row::npos) {
      throw Error(where + ": a pixel row holds only # (ink) and . (blank)");
    }
    rows->push_back(std::move(row));
  }
  finish();
  return out;
}

Drawings read_drawings(const std::filesystem::path& path, std::optional<DrawingKind> kind) {
  // Binary mode leaves line ends as stored; the parser strips the CR itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error("cannot read the drawings " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return parse_drawings(text.str(), kind);
  } catch (const Error& e) {
    throw Error(path.string() + ": " + e.what());
  }
}

std::optional<std::string> drawings_option(const std::string& options) {
  std::istringstream words(options);
  std::string word;
  while (words >> word)
    if (word == "--drawings" && words >> word) return word;
  return std::nullopt;
}

}  // namespace fontsmith
