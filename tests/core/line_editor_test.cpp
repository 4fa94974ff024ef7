// The line editor: key sequences and the line, position, insert mode and
// beeps they leave.
#include "core/line_editor.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/keyboard.hpp"
#include "support/key_names.hpp"

namespace {

using core::extended_key;
namespace scan = core::scan;

// Each of these is a zero character followed by a scan code. They are kept as std::string because
// a plain C string would end at the zero, and keys() tells them from typed text by that first
// character.
const std::string kUp = extended_key(scan::up), kDown = extended_key(scan::down),
                  kLeft = extended_key(scan::left), kRight = extended_key(scan::right),
                  kHome = extended_key(scan::home), kEnd = extended_key(scan::end),
                  kIns = extended_key(scan::ins), kDel = extended_key(scan::del),
                  kCtrlLeft = extended_key(scan::ctrl_left), kCtrlRight = extended_key(scan::ctrl_right),
                  kCtrlEnd = extended_key(scan::ctrl_end), kCtrlHome = extended_key(scan::ctrl_home),
                  kPgUp = extended_key(scan::page_up), kPgDn = extended_key(scan::page_down),
                  kShiftTab = extended_key(scan::shift_tab), kAltA = extended_key(scan::alt_a),
                  kF1 = extended_key(scan::f1), kF10 = extended_key(scan::f10),
                  kF11 = extended_key(scan::f11), kF12 = extended_key(scan::f12);

// A part that starts with "\0" is one extended key; any other part is typed
// one character at a time.
std::vector<std::string> keys(std::initializer_list<std::string> parts) {
  // For example, {"abc", kHome, "X"} becomes five keys: a, b, c, Home and X.
  std::vector<std::string> out;
  for (const std::string& part : parts) {
    // Indexing an empty std::string at 0 also yields '\0', so without the first test an empty part
    // would be passed on as an empty key. As it stands, it adds nothing.
    if (!part.empty() && part[0] == '\0') {
      out.push_back(part);
    } else {
      // The arguments are a count and a character: this builds a text of one c.
      for (const char c : part) out.emplace_back(1, c);
    }
  }
  return out;
}

// What remains after a key sequence, in the same terms as the expectations of a Case, so the two
// can be compared field by field.
struct Outcome {
  std::string line;
  std::size_t position = 0;
  bool insert = false;
  int beeps = 0;
};

// Each run starts with a new editor, so a sequence has to bring about any insert mode or text it
// relies on.
Outcome run(const std::vector<std::string>& sequence) {
  core::LineEditor editor;
  Outcome r;
  // A key adds at most one beep, however many characters it failed to place. The other parts of
  // the result, ended and changed, are covered by a test of their own below.
  for (const std::string& key : sequence) r.beeps += editor.handle(key).beep ? 1 : 0;
  r.line = editor.line();
  r.position = editor.position();
  r.insert = editor.insert_mode();
  return r;
}

struct Case {
  // Free text with blanks and signs is fine here, because it is only printed with a failure and
  // never becomes part of a test's name.
  const char* name;
  std::vector<std::string> keys;
  std::string line;
  // Counted from 0. A position equal to the line's length means that the cursor stands just past
  // the last character.
  std::size_t position;
  bool insert;
  // The total over the whole sequence, not only for the last key.
  int beeps;
};

// Shows the case by its name; the framework would otherwise print the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class LineEditorKeys : public testing::TestWithParam<Case> {};

TEST_P(LineEditorKeys, LeaveLinePositionInsertModeAndBeeps) {
  const Case& c = GetParam();
  const Outcome r = run(c.keys);
  EXPECT_EQ(r.line, c.line);
  EXPECT_EQ(r.position, c.position);
  EXPECT_EQ(r.insert, c.insert);
  EXPECT_EQ(r.beeps, c.beeps);
}

// A line at the editor's limit, used to see what is still accepted when nothing more fits.
const std::string k255(255, 'a');
// Five characters short of the limit, which is fewer than the tab in the last case needs.
const std::string k250(250, 'a');

// Word moves treat commas and blanks alike as gaps: in "one, two  three" the words start at 0, 5
// and 10, so Ctrl+Left from the end at 15 goes to 10 and then 5. A tab is typed as blanks, hence
// it overwrites or inserts like other text. At position 250 the next stop is 256; five of the six
// blanks fit and the whole key beeps once. On a full line, overwriting still works, since the
// length stays at 255.
INSTANTIATE_TEST_SUITE_P(
    Editing, LineEditorKeys,
    testing::Values(
        Case{"typing appends", keys({"ab c"}), "ab c", 4, false, 0},
        Case{"blanks and commas are kept", keys({"  a,b  "}), "  a,b  ", 7, false, 0},
        Case{"overwrite replaces", keys({"abc", kHome, "X"}), "Xbc", 1, false, 0},
        Case{"insert inserts", keys({"abc", kHome, kIns, "X"}), "Xabc", 1, true, 0},
        Case{"ctrl+r switches insert", keys({"abc", kHome, "\x12", "X"}), "Xabc", 1, true, 0},
        Case{"ins twice is overwrite", keys({"abc", kHome, kIns, kIns, "X"}), "Xbc", 1, false, 0},
        Case{"typed control characters", keys({"\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a"}),
             "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a", 11, false, 0},
        Case{"codes above 127 are typed", keys({"\x7f\x8e\xff"}), "\x7f\x8e\xff", 3, false, 0},
        Case{"backspace deletes left", keys({"abc", kLeft, "\b"}), "ac", 1, false, 0},
        Case{"backspace at 0 deletes under", keys({"abc", kHome, "\b"}), "bc", 0, false, 0},
        Case{"backspace on empty line", keys({"\b"}), "", 0, false, 0},
        Case{"del deletes under", keys({"abc", kHome, kRight, kDel}), "ac", 1, false, 0},
        Case{"del at the end", keys({"abc", kDel}), "abc", 3, false, 0},
        Case{"left stops at the start", keys({"ab", kLeft, kLeft, kLeft}), "ab", 0, false, 0},
        Case{"ctrl+] is left", keys({"ab", "\x1d"}), "ab", 1, false, 0},
        Case{"right moves", keys({"abc", kHome, kRight}), "abc", 1, false, 0},
        Case{"right at the end types a blank", keys({"ab", kRight}), "ab ", 3, false, 0},
        Case{"ctrl+\\ at the end types a blank", keys({"ab", "\x1c"}), "ab ", 3, false, 0},
        Case{"home and end", keys({"abc", kHome, kEnd, kLeft}), "abc", 2, false, 0},
        Case{"ctrl+k home, ctrl+n end", keys({"abc", "\x0b", "X", "\x0e", "Y"}), "XbcY", 4, false, 0},
        Case{"ctrl+left to the word before", keys({"one, two  three", kCtrlLeft}), "one, two  three", 10,
             false, 0},
        Case{"ctrl+left twice", keys({"one, two  three", kCtrlLeft, kCtrlLeft}), "one, two  three", 5, false,
             0},
        Case{"ctrl+left from inside a word", keys({"one two", kLeft, "\x02"}), "one two", 4, false, 0},
        Case{"ctrl+left at the start", keys({"  ab", kHome, kCtrlLeft}), "  ab", 0, false, 0},
        Case{"ctrl+right to the next word", keys({"one, two", kHome, kCtrlRight}), "one, two", 5, false, 0},
        Case{"ctrl+right past the last word", keys({"one, two", kHome, "\x06", "\x06"}), "one, two", 8, false,
             0},
        Case{"ctrl+end deletes to the end", keys({"abcdef", kHome, kRight, kRight, kCtrlEnd}), "ab", 2, false,
             0},
        Case{"ctrl+e is ctrl+end", keys({"abcdef", kLeft, kLeft, "\x05"}), "abcd", 4, false, 0},
        Case{"esc erases", keys({"abc", kLeft, "\x1b"}), "", 0, false, 0},
        Case{"ctrl+u erases", keys({"abc", "\x15", "d"}), "d", 1, false, 0},
        Case{"tab to the next multiple of 8", keys({"ab", "\t"}), "ab      ", 8, false, 0},
        Case{"tab at a multiple of 8", keys({"abcdefgh", "\t"}), "abcdefgh        ", 16, false, 0},
        Case{"tab overwrites", keys({"abcdefghij", kHome, "\t"}), "        ij", 8, false, 0},
        Case{"tab inserts", keys({"ab", kHome, kIns, "\t"}), "        ab", 8, true, 0},
        Case{"ignored keys", keys({"ab", kF1, kF10, kF11, kF12, "\n", "\x14"}), "ab", 2, false, 0},
        Case{"beeping keys",
             keys({"ab", kUp, kDown, kPgUp, kPgDn, kCtrlHome, kShiftTab, kAltA, "\x07", "\x0c", "\x1e",
                   "\x1f"}),
             "ab", 2, false, 11},
        Case{"the 256th character beeps", keys({k255, "b"}), k255, 255, false, 1},
        Case{"a full line can be overwritten", keys({k255, kHome, "b"}), "b" + k255.substr(1), 1, false, 0},
        Case{"a full line refuses an insert", keys({k255, kHome, kIns, "b"}), k255, 0, true, 1},
        Case{"a full line refuses right's blank", keys({k255, kRight}), k255, 255, false, 1},
        Case{"tab stops at the limit", keys({k250, "\t"}), k250 + "     ", 255, false, 1}));

// Which keys end insert mode.
struct ModeCase {
  // A single typed or control character, or an extended key of two characters.
  std::string key;
  // Whether insert mode, switched on beforehand, is still on once the key has been handled.
  bool insert_after;
};

// Control and extended keys have no readable form of their own, so they are shown by name.
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << testing_support::key_name(c.key) << (c.insert_after ? " keeps insert" : " ends insert");
}

class InsertModeAfter : public testing::TestWithParam<ModeCase> {};

TEST_P(InsertModeAfter, Key) {
  core::LineEditor editor;
  // Ins has to come last, because Left itself ends insert mode. The cursor then stands on the c,
  // with text on both sides, so moving and deleting keys have something to act on.
  for (const std::string& k : keys({"abc", kLeft, kIns})) editor.handle(k);
  // Without this check, the cases that expect insert mode to be off would pass even if it had
  // never been switched on.
  ASSERT_TRUE(editor.insert_mode());
  editor.handle(GetParam().key);
  EXPECT_EQ(editor.insert_mode(), GetParam().insert_after);
}

// Keys that move the cursor, delete to the end, erase the line or enter it end insert mode, and
// the control codes match the keys they stand for. Backspace, Del, Tab and typed text keep it, as
// do the refused up arrow and the ignored F1. "\\n" is the odd one: it leaves the line alone and
// makes no sound, yet it ends insert mode.
INSTANTIATE_TEST_SUITE_P(
    Keys, InsertModeAfter,
    testing::Values(ModeCase{"\r", false}, ModeCase{kLeft, false}, ModeCase{"\x1d", false},
                    ModeCase{kRight, false}, ModeCase{"\x1c", false}, ModeCase{kHome, false},
                    ModeCase{"\x0b", false}, ModeCase{kEnd, false}, ModeCase{"\x0e", false},
                    ModeCase{kCtrlLeft, false}, ModeCase{"\x02", false}, ModeCase{kCtrlRight, false},
                    ModeCase{"\x06", false}, ModeCase{kCtrlEnd, false}, ModeCase{"\x05", false},
                    ModeCase{"\x1b", false}, ModeCase{"\x15", false}, ModeCase{"\n", false},
                    ModeCase{"\b", true}, ModeCase{kDel, true}, ModeCase{"\t", true}, ModeCase{"x", true},
                    ModeCase{kUp, true}, ModeCase{kF1, true}));

// One editor goes through all the steps, so their order matters: each expectation depends on the
// line and cursor that the keys before it left.
TEST(LineEditor, EnterEndsTheInputAndReportsChanges) {
  core::LineEditor editor;
  EXPECT_FALSE(editor.handle("\b").changed);  // nothing to delete
  // Erasing a line that is already empty counts as no change.
  EXPECT_FALSE(editor.handle("\x1b").changed);
  EXPECT_TRUE(editor.handle("a").changed);
  EXPECT_FALSE(editor.handle(kLeft).changed);
  // Left has put the cursor back on the a, so Del has a character to remove and the line is empty
  // again.
  EXPECT_TRUE(editor.handle(kDel).changed);
  EXPECT_FALSE(editor.handle(kF11).ended);
  const core::EditResult enter = editor.handle("\r");
  EXPECT_TRUE(enter.ended);
  // Ending the input and changing the line are reported separately, and Enter does only the first.
  EXPECT_FALSE(enter.changed);
  EXPECT_EQ(editor.line(), "");
}

// A pasted line is typed as if keyed, insert mode respected, and beeps only
// when real text was dropped.
struct PasteCase {
  // This becomes part of the test's name, which the framework limits to letters, digits and
  // underscores, so it has no blanks.
  const char* name;
  // Keys handled one by one before the paste, to set up the text, the cursor and the insert mode.
  std::vector<std::string> keys_before;
  std::string pasted;
  // Handed over with the paste: text was already dropped before the editor received it. That alone
  // calls for a beep, even if everything that did arrive fits.
  bool lost;
  std::string line;
  std::size_t position;
  // One flag for the whole paste, however many characters were dropped.
  bool beep;
};
void PrintTo(const PasteCase& c, std::ostream* os) {
  *os << c.name;
}

class LineEditorPaste : public testing::TestWithParam<PasteCase> {};

// The paste goes in as a single call with a single result, unlike keys, which are handled one at a
// time.
TEST_P(LineEditorPaste, TypesTheLine) {
  const PasteCase& c = GetParam();
  core::LineEditor editor;
  for (const std::string& key : c.keys_before) editor.handle(key);
  // Remembered here and compared at the end, since a paste must leave insert mode as it found it,
  // whether on or off.
  const bool insert_before = editor.insert_mode();
  const core::EditResult result = editor.handle(core::Paste{c.pasted, c.lost});
  EXPECT_EQ(editor.line(), c.line);
  EXPECT_EQ(editor.position(), c.position);
  EXPECT_EQ(result.beep, c.beep);
  // A paste may fill the line but must leave it open; the input still waits for Enter.
  EXPECT_FALSE(result.ended);
  EXPECT_EQ(editor.insert_mode(), insert_before);
}

// After "abc" only 252 of the 255 pasted characters fit, so text is lost and it beeps. After 250
// characters, "12345" fits and only blanks are dropped, so it stays quiet. A pasted tab fills up
// to the next stop: two characters, six blanks and the c make nine. Backspace and Esc are dropped
// with a beep instead of editing the line, while code 1 is typed. The literals are split before
// the b because it would otherwise be read as a further hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    LineEditor, LineEditorPaste,
    testing::Values(PasteCase{"into_empty", {}, "HELLO", false, "HELLO", 5, false},
                    PasteCase{"overwrites", keys({"abcdef", kHome}), "XY", false, "XYcdef", 2, false},
                    PasteCase{"inserts", keys({"abcdef", kHome, kIns}), "XY", false, "XYabcdef", 2, false},
                    PasteCase{"tab_as_tab", keys({"ab"}), "\tc", false, "ab      c", 9, false},
                    PasteCase{"lost_text_beeps", {}, "HI", true, "HI", 2, true},
                    PasteCase{"past_255_beeps", keys({"abc"}), k255, false, "abc" + k255.substr(3), 255,
                              true},
                    PasteCase{"blanks_past_255_quietly", keys({k255.substr(5)}), "12345     ", false,
                              k255.substr(5) + "12345", 255, false},
                    PasteCase{"editing_controls_not_typed",
                              {},
                              "a\x08\x1b\x01"
                              "b",
                              false,
                              "a\x01"
                              "b",
                              3,
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
