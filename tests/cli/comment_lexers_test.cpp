// --comment against each language's own reading of its source, not only its
// comment marks: a font that draws the text as itself (as figlet's term.flf
// does) hands a text built to break out of the comment straight to the tool.
// Each banner is either refused, naming what it holds, or written so that
// the tool runs only the code after the comment.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/comment_tools.hpp"
#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "render/stage_fixture.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

constexpr const char* kLineSeparator = "\xE2\x80\xA8";       // U+2028
constexpr const char* kParagraphSeparator = "\xE2\x80\xA9";  // U+2029
// What the code let out prints.
constexpr const char* kBrokeOut = "broke out";
const std::string kJavaClass =
    " class Pwn { public static void main(String[] a) { System.out.println(\"broke out\"); } }";

struct Case {
  const char* name;
  const char* language;
  std::string text;     // lines of standard input, each a row of the banner
  const char* refused;  // what the message names; nullptr when the banner is written
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      // Java reads \uXXXX anywhere in the source, before it looks for comments.
      {"JavaEscapedLineEnd", "java", "*/ \\u000a" + kJavaClass + "\n", "'\\u'"},
      {"JavaEscapedCommentEnd", "java", "\\u002a/" + kJavaClass + " /\\u002a\n", "'\\u'"},
      {"JavaEscapeAfterAnEscapedBackslash", "java", "\\\\\\u000a" + kJavaClass + "\n", "'\\u'"},
      {"JavaEscapeWithManyUs", "java", "*/ \\uuu000a" + kJavaClass + "\n", "'\\u'"},
      {"JavaBackslashBeforeU", "java", "*/ \\\\u000a" + kJavaClass + "\n", nullptr},
      // Python takes a coding declaration from either of the first two lines.
      {"PythonCodingOnTheFirstLine", "python", "-*- coding: utf-7 -*-\n+AAo-print('broke out')\n", "coding:"},
      {"PythonCodingOnTheSecondLine", "python", "x\nvim: set fileencoding=utf-7 :\n+AAo-print('broke out')\n",
       "coding="},
      {"PythonCodingOnTheThirdLine", "python", "x\n\ncoding: utf-7\n+AAo-print('broke out')\n", nullptr},
      // U+2028 and U+2029 end a // comment in JavaScript and TypeScript.
      {"JavaScriptLineSeparator", "js", std::string("*/ ") + kLineSeparator + "console.log('broke out')\n",
       "U+2028"},
      {"JavaScriptParagraphSeparator", "js", std::string("a") + kParagraphSeparator + "b\n", "U+2029"},
      {"TypeScriptLineSeparator", "ts", std::string("*/ ") + kLineSeparator + "console.log('broke out')\n",
       "U+2028"},
      {"JavaScriptLineComments", "js", "*/ console.log('broke out') /*\n", nullptr},
      // They end a C# // comment too, and a YAML 1.1 line (PyYAML, libyaml).
      {"CSharpLineSeparator", "cs", std::string("*/ ") + kLineSeparator + "class Pwn {}\n", "U+2028"},
      {"YamlLineSeparator", "yaml", std::string("a") + kLineSeparator + "kept: broke out\n", "U+2028"},
      // The rules already held: C's end mark, line splices and trigraph, Lua's long brackets.
      {"CEndMarkAndSplice", "c", "*/ int main(void) { return 0; } /* \\\nint kept = 2; ?\?/\n", nullptr},
      {"LuaLongBrackets", "lua", "]] print('broke out') --[[\n[[\nprint('broke out')\n", nullptr},
  };
  return all;
}

class CommentLexers : public testing::TestWithParam<Case> {};

TEST_P(CommentLexers, HoldTheTextInsideTheComment) {
  const Case& c = GetParam();
  TempDir dir;
  dir.write("self.flf", self_font({{0x2028, kLineSeparator}, {0x2029, kParagraphSeparator}}));
  const Result r = run({"-w", "1000", "-f", "./self.flf", "--comment", c.language}, c.text);
  if (c.refused) {
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot write the banner as a comment"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.refused), std::string::npos) << r.err;
    return;
  }
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<comment_test::CommentTool> tools = comment_test::comment_tools_of({c.language});
  ASSERT_EQ(tools.size(), 1U);
  const comment_test::CommentTool& tool = tools.front();
  if (!stage_test::have_tool(tool.needs)) GTEST_SKIP() << tool.needs << " is not installed";
  dir.write(tool.file, r.out + tool.after);
  const stage_test::Ran ran = stage_test::shell("cd '" + dir.path().string() + "' && " + tool.command);
  EXPECT_EQ(ran.status, 0) << r.out << ran.out;
  EXPECT_NE(ran.out.find(tool.prints), std::string::npos) << r.out << ran.out;
  EXPECT_EQ(ran.out.find(kBrokeOut), std::string::npos) << r.out << ran.out;
}

INSTANTIATE_TEST_SUITE_P(Texts, CommentLexers, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// What the refused texts do where nothing refuses them: the tool runs the code
// they let out. This keeps the texts above able to break out.
TEST(CommentLexers, TheRefusedTextsBreakOutOfAPlainComment) {
  struct Plain {
    const char* language;
    std::string comment;
  };
  const std::vector<Plain> plain = {
      {"java", "// */ \\u000a" + kJavaClass + "\n"},
      {"java", "/*\n * \\u002a/" + kJavaClass + " /\\u002a\n */\n"},
      {"python", "# -*- coding: utf-7 -*-\n# +AAo-print('broke out')\n"},
      {"js", std::string("// */ ") + kLineSeparator + "console.log('broke out')\n"},
  };
  for (const Plain& p : plain) {
    SCOPED_TRACE(p.comment);
    const comment_test::CommentTool tool = comment_test::comment_tools_of({p.language}).front();
    if (!stage_test::have_tool(tool.needs)) GTEST_SKIP() << tool.needs << " is not installed";
    TempDir dir;
    dir.write(tool.file, p.comment + tool.after);
    const stage_test::Ran ran = stage_test::shell("cd '" + dir.path().string() + "' && " + tool.command);
    EXPECT_NE(ran.out.find(kBrokeOut), std::string::npos) << ran.out;
  }
}

}  // namespace
}  // namespace cli_test
