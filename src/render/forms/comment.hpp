// Banners as code comments: the whole output framed as a comment that the
// language's own tool accepts, with code after it still live. A banner is
// checked against the language's reading of its source, not only against its
// comment marks, and is refused when no comment of it can hold the banner.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/spool_file.hpp"

namespace render::forms {

enum class CommentForm {
  c_block,       // /* ... */ with " * " rows; // lines when the banner holds */ or /*
  java_block,    // the same, refused when the banner holds a \u that Java reads as an escape
  script_block,  // the same, refused when the banner holds U+2028 or U+2029, which end a // line
  slashes,       // // lines
  hash,          // # lines
  python_hash,   // # lines, refused when the first two hold a coding declaration
  yaml_hash,     // # lines, refused when the banner holds U+2028 or U+2029, which end a line
  make_hash,     // # lines, in which a final backslash would continue the comment
  dashes,        // -- lines
  html_block,    // <!-- ... -->, refused when the banner holds --> or --!>
  xml_block,     // <!-- ... -->, refused when the banner holds --
  percent,       // %
  semicolons,    // ;;
  quote,         // "
  rem,           // REM
  exclamation,   // !
};

struct CommentLanguage {
  std::string_view name;
  CommentForm form;
};

// Every language --comment takes, in the order --help lists them.
std::span<const CommentLanguage> comment_languages();
// A language by name, without regard to case; nullptr when there is none.
const CommentLanguage* find_comment_language(std::string_view name);

// The comment of a stream of rows. Whether a C comment is a block or lines,
// and whether it can be at all, is known only after the last row: the rows
// wait in a spool file, and what they hold is noted as they come.
class CommentWriter {
 public:
  explicit CommentWriter(CommentForm form);
  // The next row (in the output's encoding, trailing blanks removed).
  void row(std::string_view text);
  // Hands the comment to `write` in pieces and returns ""; or, when the
  // banner cannot be such a comment, returns why and writes nothing.
  std::string finish(const std::function<void(std::string_view)>& write);

 private:
  void note(std::string_view row);
  CommentForm form_;
  core::SpoolFile rows_;
  std::size_t count_ = 0;
  bool block_marks_ = false;                       // */ or /*: C's block gives way to lines
  bool html_end_ = false, html_bang_end_ = false;  // --> and --!>
  std::string refused_;                            // the first reason found
};

struct Commented {
  std::string text;   // the comment, LF-ended lines
  std::string error;  // why the banner cannot be such a comment
};

// The rows (UTF-8, trailing blanks removed) as a comment of the language.
Commented commented(const std::vector<std::string>& rows, CommentForm form);

}  // namespace render::forms
