// Banners as code comments: the whole output framed as a comment that the
// language's own tool accepts, with code after it still live.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace render::forms {

enum class CommentForm {
  c_block,      // /* ... */ with " * " rows; // lines when the banner holds */ or /*
  slashes,      // // lines
  hash,         // # lines
  make_hash,    // # lines, in which a final backslash would continue the comment
  dashes,       // -- lines
  html_block,   // <!-- ... -->, refused when the banner holds --> or --!>
  xml_block,    // <!-- ... -->, refused when the banner holds --
  percent,      // %
  semicolons,   // ;;
  quote,        // "
  rem,          // REM
  exclamation,  // !
};

struct CommentLanguage {
  std::string_view name;
  CommentForm form;
};

// Every language --comment takes, in the order --help lists them.
std::span<const CommentLanguage> comment_languages();
// A language by name, without regard to case; nullptr when there is none.
const CommentLanguage* find_comment_language(std::string_view name);

struct Commented {
  std::string text;   // the comment, LF-ended lines
  std::string error;  // why the banner cannot be such a comment
};

// The rows (UTF-8, trailing blanks removed) as a comment of the language.
Commented commented(const std::vector<std::string>& rows, CommentForm form);

}  // namespace render::forms
