// The comment forms. A line comment whose line ends in a backslash would
// take the next line into the comment (C's // and make's #), so such a line
// gets a closing " |"; a block comment never holds its own end mark.
#include "render/forms/comment.hpp"

#include <array>

#include "core/ascii.hpp"

namespace render::forms {
namespace {

constexpr std::array<CommentLanguage, 30> kLanguages = {{
    {"c", CommentForm::c_block},
    {"cpp", CommentForm::c_block},
    {"java", CommentForm::c_block},
    {"js", CommentForm::c_block},
    {"ts", CommentForm::c_block},
    {"go", CommentForm::c_block},
    {"cs", CommentForm::c_block},
    {"rust", CommentForm::slashes},
    {"swift", CommentForm::slashes},
    {"kotlin", CommentForm::slashes},
    {"sh", CommentForm::hash},
    {"python", CommentForm::hash},
    {"ruby", CommentForm::hash},
    {"perl", CommentForm::hash},
    {"r", CommentForm::hash},
    {"yaml", CommentForm::hash},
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

bool holds(const std::vector<std::string>& rows, std::string_view mark) {
  for (const std::string& r : rows)
    if (r.find(mark) != std::string::npos) return true;
  return false;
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

// Each row behind a mark; a blank row gets the mark without its trailing blank.
std::string marked(const std::vector<std::string>& rows, std::string_view mark, Ends ends) {
  std::string text;
  std::string_view bare = mark;
  while (!bare.empty() && bare.back() == ' ') bare.remove_suffix(1);
  for (const std::string& r : rows) {
    text += r.empty() ? bare : mark;
    text += r;
    if (continues(r, ends)) text += " |";
    text += '\n';
  }
  return text;
}

std::string block(const std::vector<std::string>& rows, std::string_view open, std::string_view row_mark,
                  std::string_view close, Ends ends = Ends::free) {
  return std::string(open) + "\n" + marked(rows, row_mark, ends) + std::string(close) + "\n";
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

Commented commented(const std::vector<std::string>& rows, CommentForm form) {
  switch (form) {
    case CommentForm::c_block:
      // A /* inside a block comment is harmless to the compiler, but -Wcomment warns of it.
      if (holds(rows, "*/") || holds(rows, "/*"))
        return {marked(rows, "// ", Ends::backslash_or_trigraph), ""};
      return {block(rows, "/*", " * ", " */", Ends::trigraph), ""};
    case CommentForm::slashes:
      return {marked(rows, "// ", Ends::backslash), ""};
    case CommentForm::hash:
      return {marked(rows, "# ", Ends::free), ""};
    case CommentForm::make_hash:
      return {marked(rows, "# ", Ends::backslash), ""};
    case CommentForm::dashes:
      return {marked(rows, "-- ", Ends::free), ""};
    case CommentForm::html_block:
      for (const std::string_view end : {"-->", "--!>"})
        if (holds(rows, end))
          return {"", "the banner holds '" + std::string(end) + "', which would end the comment"};
      return {block(rows, "<!--", "", "-->"), ""};
    case CommentForm::xml_block:
      if (holds(rows, "--")) return {"", "the banner holds '--', which an XML comment may not hold"};
      return {block(rows, "<!--", "", "-->"), ""};
    case CommentForm::percent:
      return {marked(rows, "% ", Ends::free), ""};
    case CommentForm::semicolons:
      return {marked(rows, ";; ", Ends::free), ""};
    case CommentForm::quote:
      return {marked(rows, "\" ", Ends::free), ""};
    case CommentForm::rem:
      return {marked(rows, "REM ", Ends::free), ""};
    case CommentForm::exclamation:
      return {marked(rows, "! ", Ends::free), ""};
  }
  return {};
}

}  // namespace render::forms
