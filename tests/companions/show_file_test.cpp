// The demonstration's show file: what a good file gives, and that every
// broken form is refused with the line and reason of its first fault.
#include "ornate/show_file.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/cp437.hpp"

namespace {

using ornate::Effect;
using ornate::read_show;

TEST(ShowFile, GoodShowGivesEveryScene) {
  const std::string text =
      "# the opening\n"
      "ORNATE SHOW 1\n"
      "\n"
      "SCENE title\n"
      "  FONT    font-01\n"
      "  COLOURS 14 12 11\n"
      "  BACKGROUND 1\n"
      "  EFFECT  cycle\n"
      "  SECONDS 2.5\n"
      "  TEXT    BANNERLY\n"
      "  TEXT    \"  ☺ £5  \"\n"
      "  TEXT\n"
      "END\n"
      "scene\n"
      "text plain words  \n"
      "end\n";
  const auto reading = read_show(text);
  // The scenes are reached through reading.show, so the test has to stop here when there is no
  // show.
  ASSERT_TRUE(reading.show) << reading.fault.line << ": " << reading.fault.reason;
  const auto& scenes = reading.show->scenes;
  ASSERT_EQ(scenes.size(), 2u);

  const auto& first = scenes[0];
  // The name was written in lower case: reading turns it into capitals.
  EXPECT_EQ(first.font, "FONT-01");
  EXPECT_EQ(first.colours, (std::vector<int>{14, 12, 11}));
  EXPECT_EQ(first.background, 1);
  EXPECT_EQ(first.effect, Effect::cycle);
  EXPECT_DOUBLE_EQ(first.seconds, 2.5);
  // Quotes keep the blanks at both ends, the text is stored in code page 437 with one byte for
  // each character, and a bare TEXT gives an empty line rather than being dropped.
  EXPECT_EQ(first.lines, (std::vector<std::string>{"BANNERLY", core::cp437("  ☺ £5  "), ""}));
  EXPECT_EQ(first.first_line, 4);

  // A scene without settings: plain text, white on black, still, three seconds.
  const auto& second = scenes[1];
  EXPECT_EQ(second.font, "");
  EXPECT_EQ(second.colours, (std::vector<int>{15}));
  EXPECT_EQ(second.background, 0);
  EXPECT_EQ(second.effect, Effect::still);
  EXPECT_DOUBLE_EQ(second.seconds, 3.0);
  // Without quotes the blanks at the end of the line are cut off.
  EXPECT_EQ(second.lines, (std::vector<std::string>{"plain words"}));
  EXPECT_EQ(second.first_line, 14);
}

TEST(ShowFile, LineEndsCaseAndMarksDoNotChangeTheShow) {
  const std::string plain = "ORNATE SHOW 1\nSCENE\nFONT FONT-02\nCOLOURS 10\nEFFECT SCROLL\nTEXT HI\nEND\n";
  // The first variant ends its lines with CR LF. The second starts with a UTF-8 byte order mark,
  // uses small letters, a tab and the spelling COLORS, and has no line end after END. The third
  // adds comments, blank lines and extra blanks between words.
  const std::string variants[] = {
      "ORNATE SHOW 1\r\nSCENE\r\nFONT FONT-02\r\nCOLOURS 10\r\nEFFECT SCROLL\r\nTEXT HI\r\nEND\r\n",
      "\xEF\xBB\xBFornate show 1\nscene\n\tfont FONT-02\ncolors 10\neffect scroll\ntext HI\nend",
      "  # comment\nORNATE  SHOW\t1\n\n# another\nSCENE\nFONT FONT-02 \nCOLOURS  10\nEFFECT Scroll\nTEXT "
      "HI\nEND\n\n",
  };
  const auto expected = read_show(plain);
  ASSERT_TRUE(expected.show);
  for (const auto& text : variants) {
    const auto reading = read_show(text);
    ASSERT_TRUE(reading.show) << text << "\n" << reading.fault.reason;
    ASSERT_EQ(reading.show->scenes.size(), 1u);
    const auto& a = reading.show->scenes[0];
    const auto& b = expected.show->scenes[0];
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ(a.colours, b.colours);
    EXPECT_EQ(a.effect, b.effect);
    EXPECT_EQ(a.lines, b.lines);
  }
}

struct BrokenCase {
  const char* name;
  std::string text;
  // 0 means the fault belongs to the whole file, as with an empty file or one without scenes;
  // otherwise lines count from 1.
  int line;
  const char* reason;  // a part of the reason given
};

// Prints the case's name in test output instead of the bytes of the struct; it must stay in the
// same namespace as BrokenCase to be found.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

class BrokenShow : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenShow, IsRefusedAtItsFirstFault) {
  const auto& c = GetParam();
  const auto reading = read_show(c.text);
  // A refused file gives no show at all, not the scenes read before the fault.
  ASSERT_FALSE(reading.show);
  EXPECT_EQ(reading.fault.line, c.line);
  EXPECT_NE(reading.fault.reason.find(c.reason), std::string::npos) << reading.fault.reason;
}

const std::string H = "ORNATE SHOW 1\n";  // the heading, line 1

INSTANTIATE_TEST_SUITE_P(
    Forms, BrokenShow,
    ::testing::Values(
        BrokenCase{"Empty", "", 0, "empty"}, BrokenCase{"OnlyComments", "# nothing\n\n", 0, "empty"},
        BrokenCase{"NoHeading", "SCENE\nTEXT A\nEND\n", 1, "not a show file"},
        BrokenCase{"OtherVersion", "ORNATE SHOW 2\n", 1, "version 2"},
        BrokenCase{"NoScenes", H, 0, "no scenes"},
        BrokenCase{"KeywordOutsideScene", H + "TEXT A\n", 2, "outside a scene"},
        BrokenCase{"EndWithoutScene", H + "END\n", 2, "END without SCENE"},
        BrokenCase{"SceneNotEnded", H + "SCENE\nTEXT A\nEND\n\nSCENE\nTEXT B\n", 6, "SCENE without END"},
        BrokenCase{"SceneInScene", H + "SCENE\nSCENE\n", 3, "before the END"},
        BrokenCase{"EndWithWords", H + "SCENE\nEND now\n", 3, "nothing after"},
        BrokenCase{"UnknownKeyword", H + "SCENE\nSPEED 3\nEND\n", 3, "unknown keyword SPEED"},
        BrokenCase{"FontWithPath", H + "SCENE\nFONT ../FONT-01\nEND\n", 3, "font name"},
        BrokenCase{"FontWithSlash", H + "SCENE\nFONT FONT-/x\nEND\n", 3, "font name"},
        BrokenCase{"FontWithExtension", H + "SCENE\nFONT FONT-01.DAT\nEND\n", 3, "font name"},
        BrokenCase{"FontOnlyPrefix", H + "SCENE\nFONT FONT-\nEND\n", 3, "font name"},
        BrokenCase{"FontTwice", H + "SCENE\nFONT FONT-01\nFONT FONT-02\nEND\n", 4, "twice"},
        BrokenCase{"NoColours", H + "SCENE\nCOLOURS\nEND\n", 3, "COLOURS"},
        BrokenCase{"ColourTooHigh", H + "SCENE\nCOLOURS 3 16\nEND\n", 3, "COLOURS"},
        BrokenCase{"ColourNotANumber", H + "SCENE\nCOLOURS red\nEND\n", 3, "COLOURS"},
        BrokenCase{"ColourNegative", H + "SCENE\nCOLOURS -1\nEND\n", 3, "COLOURS"},
        BrokenCase{"ColoursTwice", H + "SCENE\nCOLOURS 1\nCOLORS 2\nEND\n", 4, "twice"},
        BrokenCase{"BackgroundBright", H + "SCENE\nBACKGROUND 8\nEND\n", 3, "BACKGROUND"},
        BrokenCase{"TwoBackgrounds", H + "SCENE\nBACKGROUND 1 2\nEND\n", 3, "BACKGROUND"},
        BrokenCase{"UnknownEffect", H + "SCENE\nEFFECT spin\nEND\n", 3, "EFFECT"},
        BrokenCase{"SecondsZero", H + "SCENE\nSECONDS 0\nEND\n", 3, "SECONDS"},
        BrokenCase{"SecondsTooMany", H + "SCENE\nSECONDS 61\nEND\n", 3, "SECONDS"},
        BrokenCase{"SecondsWord", H + "SCENE\nSECONDS two\nEND\n", 3, "SECONDS"},
        BrokenCase{"SecondsNotANumber", H + "SCENE\nSECONDS nan\nEND\n", 3, "SECONDS"},
        BrokenCase{"SecondsWithUnit", H + "SCENE\nSECONDS 3s\nEND\n", 3, "SECONDS"},
        BrokenCase{"FourTexts", H + "SCENE\nTEXT A\nTEXT B\nTEXT C\nTEXT D\nEND\n", 6, "more than 3"},
        BrokenCase{"QuoteNotClosed", H + "SCENE\nTEXT \"OPEN\nEND\n", 3, "not closed"},
        BrokenCase{"LoneQuote", H + "SCENE\nTEXT \"\nEND\n", 3, "not closed"},
        BrokenCase{"TabInText", H + "SCENE\nTEXT A\tB\nEND\n", 3, "cannot be shown"},
        BrokenCase{"CharacterOutsideTheSet", H + "SCENE\nTEXT 5 €\nEND\n", 3, "cannot be shown"},
        BrokenCase{"TextTooLong", H + "SCENE\nTEXT " + std::string(201, 'A') + "\nEND\n", 3,
                   "longer than 200"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the TextTooLong case: 200 characters pass and 201 are refused, so a change of
// the limit has to touch both tests.
TEST(ShowFile, LongestTextIsAccepted) {
  const auto reading = read_show(H + "SCENE\nTEXT " + std::string(200, 'A') + "\nEND\n");
  ASSERT_TRUE(reading.show);
  EXPECT_EQ(reading.show->scenes[0].lines[0].size(), 200u);
}

TEST(ShowFile, FontNames) {
  // A good name is FONT- in either case followed by at least one more character; letters, digits,
  // hyphens and underscores pass here. Dots, slashes and blanks are refused, so a name can carry
  // neither an extension nor a path to another folder.
  const std::pair<const char*, bool> cases[] = {
      {"FONT-01", true},      {"font-ab", true},    {"FONT-big_2", true},
      {"FONT-a-b", true},     {"FONT-", false},     {"FONT01", false},
      {"FONT-01.DAT", false}, {"FONT-../x", false}, {"/FONT-01", false},
      {"FONT-0 1", false},    {"", false},
  };
  for (const auto& [name, good] : cases) EXPECT_EQ(ornate::is_font_name(name), good) << name;
}

}  // namespace
