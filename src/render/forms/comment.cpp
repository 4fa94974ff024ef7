// The comment forms. A line comment whose line ends in a backslash would
// take the next line into the comment (C's // and make's #), so such a line
// gets a closing " |"; a block comment never holds its own end mark. Java
// reads \uXXXX, Python a coding declaration, and JavaScript, TypeScript, C#
// and YAML the line and paragraph separators, before they look for comments.
#include "render/forms/comment.hpp"

#include <array>

#include "core/ascii.hpp"

namespace render::forms {
namespace {

constexpr std::array<CommentLanguage, 30> kLanguages = {{
    {"c", CommentForm::c_block},
    {"cpp", CommentForm::c_block},
    {"java", CommentForm::java_block},
    {"js", CommentForm::script_block},
    {"ts", CommentForm::script_block},
    {"go", CommentForm::c_block},
    {"cs", CommentForm::script_block},
    {"rust", CommentForm::slashes},
    {"swift", CommentForm::slashes},
    {"kotlin", CommentForm::slashes},
    {"sh", CommentForm::hash},
    {"python", CommentForm::python_hash},
    {"ruby", CommentForm::hash},
    {"perl", CommentForm::hash},
    {"r", CommentForm::hash},
    {"yaml", CommentForm::yaml_hash},
    {"toml", CommentForm::hash},
    {"make", CommentForm::make_hash},
    {"sql", CommentForm::dashes},
    {"lua", CommentForm::dashes},
    {"haskell", CommentForm::dashes},
    {"html", CommentForm::html_block},
    {"markdown", CommentForm::html_block},
    {"xml", CommentForm::xml_block},
    {"tex", CommentForm::percent},
    {"erlang", CommentForm::percent},
    {"lisp", CommentForm::semicolons},
    {"vim", CommentForm::quote},
    {"bat", CommentForm::rem},
    {"fortran", CommentForm::exclamation},
}};

constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";       // U+2028
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";  // U+2029
constexpr std::size_t kPiece = std::size_t{1} << 16;

bool holds(std::string_view row, std::string_view mark) {
  return row.find(mark) != std::string_view::npos;
}

// A backslash after an even number of backslashes begins an escape wherever
// it stands in a Java source, when a u follows it.
bool holds_unicode_escape(std::string_view row) {
  std::size_t backslashes = 0;
  for (const char c : row) {
    if (c == 'u' && backslashes % 2 == 1) return true;
    backslashes = c == '\\' ? backslashes + 1 : 0;
  }
  return false;
}

bool encoding_name_char(char c) {
  const char lower = core::ascii_lower(c);
  return (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

// As Python finds one in a comment line: "coding", ':' or '=', blanks or
// tabs, and a name; the mark found ("coding:"), or "".
std::string coding_declaration(std::string_view row) {
  for (std::size_t at = row.find("coding"); at != std::string_view::npos; at = row.find("coding", at + 1)) {
    std::size_t end = at + 6;
    if (end >= row.size() || (row[end] != ':' && row[end] != '=')) continue;
    const std::string mark(row.substr(at, 7));
    ++end;
    while (end < row.size() && (row[end] == ' ' || row[end] == '\t')) ++end;
    if (end < row.size() && encoding_name_char(row[end])) return mark;
  }
  return "";
}

// A line ending in a backslash continues into the next; in C so does one
// ending in the trigraph for it, which gcc -Wall warns of even inside a block
// comment and where trigraphs are off.
enum class Ends { free, trigraph, backslash, backslash_or_trigraph };

bool continues(std::string_view row, Ends ends) {
  const bool backslash = ends == Ends::backslash || ends == Ends::backslash_or_trigraph;
  const bool trigraph = ends == Ends::trigraph || ends == Ends::backslash_or_trigraph;
  return (backslash && row.ends_with('\\')) || (trigraph && row.ends_with("?\?/"));
}

// How the rows are framed: the lines before and after them (none for line
// comments) and the mark before each.
struct Frame {
  std::string_view open, mark, close;
  Ends ends = Ends::free;
};

bool c_like(CommentForm form) {
  return form == CommentForm::c_block || form == CommentForm::java_block || form == CommentForm::script_block;
}

Frame frame_of(CommentForm form, bool block_marks) {
  if (c_like(form)) {
    // A /* inside a block comment is harmless to the compiler, but -Wcomment warns of it.
    if (block_marks) return {"", "// ", "", Ends::backslash_or_trigraph};
    return {"/*", " * ", " */", Ends::trigraph};
  }
  switch (form) {
    case CommentForm::slashes:
      return {"", "// ", "", Ends::backslash};
    case CommentForm::make_hash:
      return {"", "# ", "", Ends::backslash};
    case CommentForm::dashes:
      return {"", "-- ", ""};
    case CommentForm::html_block:
    case CommentForm::xml_block:
      return {"<!--", "", "-->"};
    case CommentForm::percent:
      return {"", "% ", ""};
    case CommentForm::semicolons:
      return {"", ";; ", ""};
    case CommentForm::quote:
      return {"", "\" ", ""};
    case CommentForm::rem:
      return {"", "REM ", ""};
    case CommentForm::exclamation:
      return {"", "! ", ""};
    default:
      return {"", "# ", ""};
  }
}

}  // namespace

std::span<const CommentLanguage> comment_languages() {
  return kLanguages;
}

const CommentLanguage* find_comment_language(std::string_view name) {
  for (const CommentLanguage& l : comment_languages())
    if (core::equal_ignoring_case(l.name, name)) return &l;
  return nullptr;
}

CommentWriter::CommentWriter(CommentForm form) : form_(form) {}

void CommentWriter::row(std::string_view text) {
  if (refused_.empty()) note(text);
  rows_.write(text);
  rows_.write("\n");
  ++count_;
}

void CommentWriter::note(std::string_view row) {
  if (c_like(form_)) block_marks_ = block_marks_ || holds(row, "*/") || holds(row, "/*");
  switch (form_) {
    case CommentForm::java_block:
      if (holds_unicode_escape(row))
        refused_ = "the banner holds '\\u', which Java reads as an escape even in a comment";
      return;
    case CommentForm::script_block:
    case CommentForm::yaml_hash:
      for (const std::string_view separator : {kLineSeparator, kParagraphSeparator})
        if (holds(row, separator))
          refused_ = std::string("the banner holds ") + (separator == kLineSeparator ? "U+2028" : "U+2029") +
                     ", which ends a comment line in this language";
      return;
    case CommentForm::python_hash:
      if (count_ < 2)
        if (const std::string mark = coding_declaration(row); !mark.empty())
          refused_ =
              "the banner's first two lines hold '" + mark + "', which Python takes for the file's encoding";
      return;
    case CommentForm::html_block:
      html_end_ = html_end_ || holds(row, "-->");
      html_bang_end_ = html_bang_end_ || holds(row, "--!>");
      return;
    case CommentForm::xml_block:
      if (holds(row, "--")) refused_ = "the banner holds '--', which an XML comment may not hold";
      return;
    default:
      return;
  }
}

std::string CommentWriter::finish(const std::function<void(std::string_view)>& write) {
  if (html_end_ || html_bang_end_)
    return std::string("the banner holds '") + (html_end_ ? "-->" : "--!>") +
           "', which would end the comment";
  if (!refused_.empty()) return refused_;
  const Frame frame = frame_of(form_, block_marks_);
  std::string_view bare = frame.mark;
  while (!bare.empty() && bare.back() == ' ') bare.remove_suffix(1);
  std::string text;
  if (!frame.open.empty()) text.append(frame.open).append("\n");
  rows_.read_lines([&](std::string_view row) {
    text.append(row.empty() ? bare : frame.mark).append(row);
    if (continues(row, frame.ends)) text += " |";
    text += '\n';
    if (text.size() >= kPiece) {
      write(text);
      text.clear();
    }
  });
  if (!frame.close.empty()) text.append(frame.close).append("\n");
  write(text);
  return "";
}

Commented commented(const std::vector<std::string>& rows, CommentForm form) {
  CommentWriter writer(form);
  for (const std::string& r : rows) writer.row(r);
  Commented c;
  c.error = writer.finish([&c](std::string_view piece) { c.text += piece; });
  return c;
}

}  // namespace render::forms
