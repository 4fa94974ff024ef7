// Banners as comments: each form exactly for a small banner, and every
// language whose tool is installed accepting a banner that holds */ /* -->
// -- \ and ", with live code after it that must still count.
#include "render/forms/comment.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "cli/comment_tools.hpp"
#include "render/stage_fixture.hpp"
#include "support/temp_dir.hpp"

namespace render::forms {
namespace {

// Every mark a comment could trip on, and rows that end in a backslash and in C's trigraph for one.
const std::vector<std::string> kHostile = {"*/ /* --> -- \\ \"", " _  _ \\", "", "|_||_ ?\?/", "  \" \\"};
// Line art without end marks, for the block comments.
const std::vector<std::string> kTame = {" _   _", "| | | |  \\", "| |_| |", " \\___/ ?\?/", ""};

const CommentLanguage& language(std::string_view name) {
  const CommentLanguage* l = find_comment_language(name);
  EXPECT_TRUE(l) << name;
  return *l;
}

TEST(Comments, EachFormForASmallBanner) {
  const std::vector<std::string> rows = {"/\\", "", "\\_\\"};
  struct Case {
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {"c", "/*\n * /\\\n *\n * \\_\\\n */\n"}, {"rust", "// /\\ |\n//\n// \\_\\ |\n"},
      {"python", "# /\\\n#\n# \\_\\\n"},        {"make", "# /\\ |\n#\n# \\_\\ |\n"},
      {"lua", "-- /\\\n--\n-- \\_\\\n"},        {"html", "<!--\n/\\\n\n\\_\\\n-->\n"},
      {"xml", "<!--\n/\\\n\n\\_\\\n-->\n"},     {"tex", "% /\\\n%\n% \\_\\\n"},
      {"lisp", ";; /\\\n;;\n;; \\_\\\n"},       {"vim", "\" /\\\n\"\n\" \\_\\\n"},
      {"bat", "REM /\\\nREM\nREM \\_\\\n"},     {"fortran", "! /\\\n!\n! \\_\\\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const Commented out = commented(rows, language(c.language).form);
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.text, c.text);
  }
}

TEST(Comments, EndMarksInsideTheBanner) {
  // C's block comment gives way to // lines; a trailing backslash or trigraph is closed.
  EXPECT_EQ(commented({"*/ x \\", "?\?/"}, CommentForm::c_block).text, "// */ x \\ |\n// ?\?/ |\n");
  EXPECT_EQ(commented({"/* x"}, CommentForm::c_block).text, "// /* x\n");
  // Only C's family knows the trigraph, which gcc -Wall warns of even in a block comment.
  EXPECT_EQ(commented({"?\?/"}, CommentForm::slashes).text, "// ?\?/\n");
  EXPECT_EQ(commented({"?\?/", "\\"}, CommentForm::c_block).text, "/*\n * ?\?/ |\n * \\\n */\n");
  const Commented html = commented({"a --> b"}, CommentForm::html_block);
  EXPECT_EQ(html.text, "");
  EXPECT_EQ(html.error, "the banner holds '-->', which would end the comment");
  EXPECT_NE(commented({"--!>"}, CommentForm::html_block).error, "");
  EXPECT_EQ(commented({"a -- b"}, CommentForm::html_block).error, "");
  EXPECT_EQ(commented({"a -- b"}, CommentForm::xml_block).error,
            "the banner holds '--', which an XML comment may not hold");
}

// What a language reads in its source before it looks for comments: Java's
// \u escapes, Python's coding declaration on its first two lines, the line
// and paragraph separators that end a line in JavaScript, TypeScript, C# and
// YAML. The message names what the banner holds; "" where the banner is written.
TEST(Comments, WhatEachLanguageReadsBeforeItsComments) {
  struct Case {
    const char* language;
    std::vector<std::string> rows;
    const char* refused;
  };
  const std::string ls = "\xE2\x80\xA8", ps = "\xE2\x80\xA9";
  const Case cases[] = {
      {"java", {"a \\u000a b"}, "'\\u'"},
      {"java", {"*/ \\uuu002a"}, "'\\u'"},
      {"java", {"\\\\\\u"}, "'\\u'"},  // the third backslash begins one
      {"java", {"\\\\u000a", "x\\", "u"}, ""},
      {"c", {"\\u000a"}, ""},
      {"python", {"-*- coding: utf-7 -*-"}, "'coding:'"},
      {"python", {"", "vim: fileencoding=latin-1"}, "'coding='"},
      {"python", {"coding:\tx"}, "'coding:'"},
      {"python", {"x", "y", "coding: utf-7"}, ""},
      {"python", {"coding: !", "coding"}, ""},
      {"ruby", {"coding: utf-7"}, ""},
      {"js", {"a" + ls + "b"}, "U+2028"},
      {"ts", {"x", "*/ " + ps}, "U+2029"},
      {"cs", {ls}, "U+2028"},
      {"yaml", {"a" + ps}, "U+2029"},
      {"java", {ls}, ""},
      {"python", {ls + ps}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.rows.front());
    const Commented out = commented(c.rows, language(c.language).form);
    if (*c.refused) {
      EXPECT_NE(out.error.find(c.refused), std::string::npos) << out.error;
      EXPECT_EQ(out.text, "");
    } else {
      EXPECT_EQ(out.error, "");
      EXPECT_NE(out.text, "");
    }
  }
}

// Rows past what stays in memory go through the spool file: a mark in the
// last row still chooses the form of every row before it.
TEST(Comments, AStreamOfRowsIsWrittenWhole) {
  std::vector<std::string> rows;
  std::string lines;
  for (int i = 0; i < 20000; ++i) {
    rows.push_back(i % 7 == 0 ? "" : "row " + std::to_string(i) + (i % 5 == 0 ? " \\" : ""));
    lines += rows.back().empty() ? "//\n" : "// " + rows.back() + (i % 5 == 0 ? " |" : "") + "\n";
  }
  rows.push_back("*/");
  lines += "// */\n";
  EXPECT_EQ(commented(rows, CommentForm::c_block).text, lines);
  rows.back() = "end";
  const Commented block = commented(rows, CommentForm::c_block);
  EXPECT_TRUE(block.text.starts_with("/*\n *\n * row 1\n")) << block.text.substr(0, 40);
  EXPECT_TRUE(block.text.ends_with(" * row 19998\n *\n * end\n */\n"));
}

TEST(Comments, TheLanguageTable) {
  const char* expected[] = {"c",     "cpp",    "java", "js",     "ts",      "go",     "cs",       "rust",
                            "swift", "kotlin", "sh",   "python", "ruby",    "perl",   "r",        "yaml",
                            "toml",  "make",   "sql",  "lua",    "haskell", "html",   "markdown", "xml",
                            "tex",   "erlang", "lisp", "vim",    "bat",     "fortran"};
  ASSERT_EQ(comment_languages().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(comment_languages()[i].name, expected[i]);
  EXPECT_EQ(find_comment_language("Python"), find_comment_language("python"));
  EXPECT_EQ(find_comment_language("c++"), nullptr);
}

using Tool = comment_test::CommentTool;

class CommentTools : public testing::TestWithParam<Tool> {};

void accepted(const Tool& tool, const std::vector<std::string>& rows) {
  const Commented c = commented(rows, language(tool.language).form);
  ASSERT_EQ(c.error, "");
  testing_support::TempDir dir;
  dir.write(tool.file, c.text + tool.after);
  const stage_test::Ran ran =
      stage_test::shell(std::string("cd '") + dir.path().string() + "' && " + tool.command);
  EXPECT_EQ(ran.status, 0) << c.text << ran.out;
  EXPECT_NE(ran.out.find(tool.prints), std::string::npos) << c.text << ran.out;
}

TEST_P(CommentTools, AcceptHostileAndTameBanners) {
  const Tool& tool = GetParam();
  if (!stage_test::have_tool(tool.needs)) GTEST_SKIP() << tool.needs << " is not installed";
  {
    SCOPED_TRACE("tame");
    accepted(tool, kTame);
  }
  const Commented hostile = commented(kHostile, language(tool.language).form);
  if (language(tool.language).form == CommentForm::html_block ||
      language(tool.language).form == CommentForm::xml_block) {
    // The banner holds the end mark: no comment can hold it.
    EXPECT_NE(hostile.error, "");
    return;
  }
  SCOPED_TRACE("hostile");
  accepted(tool, kHostile);
}

INSTANTIATE_TEST_SUITE_P(Languages, CommentTools, testing::ValuesIn(comment_test::comment_tools()),
                         [](const testing::TestParamInfo<Tool>& info) {
                           return std::string(info.param.language);
                         });

}  // namespace
}  // namespace render::forms
