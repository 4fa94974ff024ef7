// Control files: translations by character, range and number pair, stages
// and the first command that applies, the ISO 646-DE letters, and each way
// of reading the input's bytes (ISO 2022 with designations and shifts, HZ,
// Shift-JIS, DBCS, UTF-8).
#include "fonts/control_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fonts::ControlCode;
using fonts::ControlList;

// One ControlInput decodes every line in turn, so a designation or shift made in one line can
// still act in the next, which the cases that span lines rely on.
std::vector<ControlCode> codes_of(const ControlList& list, std::vector<std::string> lines) {
  fonts::ControlInput input(list);
  std::vector<ControlCode> all, codes;
  for (const std::string& line : lines) {
    // The same codes vector is handed in for each line and appended to all afterwards. The
    // expected lists hold only if decode replaces what the previous line left there.
    input.decode(line, codes);
    all.insert(all.end(), codes.begin(), codes.end());
  }
  return all;
}

// Files are added in the order given, which matters because each file's commands act on what the
// files before it produced. A rejected file fails the expectation, but the rest are still added.
ControlList list_of(std::vector<std::string> files, bool deutsch = false) {
  ControlList list;
  for (const std::string& f : files) EXPECT_EQ(list.add(f), "") << f;
  list.set_deutsch(deutsch);
  return list;
}

// In the case with f, q becomes Q in the first stage and Q becomes ~ in the second. Without the f,
// as in the swap of A and B, a character changed by one command is not offered to the next. A
// character that no command matches, such as b in the first case, passes unchanged.
TEST(ControlFile, TranslatesByTheFirstCommandOfEachStage) {
  struct Case {
    std::vector<std::string> files;
    std::string input;
    std::vector<ControlCode> codes;
  };
  const Case cases[] = {
      {{"flc2a\nt # $\nt A-Z a-z\n"}, "#AZb", {'$', 'a', 'z', 'b'}},
      {{"t A B\nt B A\n"}, "AB", {'B', 'A'}},    // a swap: one command per stage
      {{"t A B\nt A C\n"}, "A", {'B'}},          // the second never applies
      {{"t a-z A-Z\nf\nt Q ~\n"}, "q", {'~'}},   // stages run in turn
      {{"t a-z A-Z\n", "t Q ~\n"}, "q", {'~'}},  // so do files
      {{"# a comment\n\n0x41\t0x0105\t# A\n"}, "A", {0x105}},
      {{"t \\65 \\0x100\nt \\  _\nt \\\\ \\-5\nt \\t x\n"}, "A \\\t", {0x100, '_', -5, 'x'}},
      {{"t \\0x41-\\0x43 \\0101-\\0103\n"}, "B", {'B'}},  // octal and hexadecimal
      {{"u\n", "t \\0x0430-\\0x044F \\0x0410-\\0x042F\n"}, "я", {0x42F}},
  };
  for (const Case& c : cases) {
    // front() needs at least one file, so a case with an empty list cannot be added here.
    SCOPED_TRACE(c.files.front());
    EXPECT_EQ(codes_of(list_of(c.files), {c.input}), c.codes);
  }
}

TEST(ControlFile, NamesTheLineOfACommandItCannotRead) {
  ControlList list;
  EXPECT_EQ(list.add("t A B\nt a-c x-y\n"), "line 2: the ranges of a translation differ in size");
  EXPECT_EQ(list.add("# x\nt A\n"), "line 2: a translation needs two characters");
  EXPECT_EQ(list.add("g 5 94 B\n"), "line 1: g takes a set 0 to 3, L or R");
  EXPECT_EQ(list.add("g 1 95 B\n"), "line 1: a set is of 94, 96 or 94x94 characters");
}

TEST(ControlFile, TheGermanLettersComeBeforeTheFiles) {
  EXPECT_EQ(codes_of(list_of({}, true), {"A[\\]{|}~"}),
            (std::vector<ControlCode>{'A', 0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF}));
  // -D alone keeps UTF-8; with a file, bytes.
  EXPECT_EQ(list_of({}, true).reading(), fonts::InputReading::utf8);
  // The { turns into 0xE4 through the German letters and then into 0xC4 through the file. The raw
  // byte 0xE4 reaches the same command directly, which works only because the input is read as
  // bytes.
  EXPECT_EQ(codes_of(list_of({"t \\0xE4 \\0xC4\n"}, true), {"{\xE4"}),
            (std::vector<ControlCode>{0xC4, 0xC4}));
}

TEST(ControlFile, ReadsTheInputAsTheFilesSay) {
  struct Case {
    std::string name;
    std::vector<std::string> files;
    // Literals are split where a letter or digit after a hex escape would otherwise be taken into
    // the escape, as in "\x0E" "A".
    std::vector<std::string> lines;
    std::vector<ControlCode> codes;
  };
  // A set's final letter times this, plus the character, gives the code: J with A is 74 * 65536 +
  // 65. ASCII and Latin-1 add no such part.
  const ControlCode plane = 65536;
  const Case cases[] = {
      // ISO 2022: G0 ASCII on the left, G1 Latin-1 on the right.
      {"bytes", {"flc2a\n"}, {"A\xB1 \x7F\x85"}, {'A', 0xB1, ' ', 0x7F, 0x85}},
      {"shift out and in",
       {"\n"},
       {"\x0E"
        "A\x0F"
        "A"},
       {0xC1, 'A'}},
      {"94x94 in G0", {"\n"}, {"\x1B$B\x30\x21\x1B(BA"}, {0x423021, 'A'}},
      {"94x94 in G1",
       {"\n"},
       {"A\x1B$)B\xB0\xA1"
        "A"},
       {'A', 66 * plane + 0xB0A1, 'A'}},
      {"a 94 set", {"\n"}, {"\x1B(JA"}, {'J' * plane + 'A'}},
      {"96 set in G2, left half", {"\n"}, {"a\x1B.A\x1Bnc"}, {'a', 0xE3}},
      {"single shift",
       {"\n"},
       {"\x1B.B\x8E"
        "a\x1BN"
        "ab"},
       {'B' * plane + 0xE1, 'B' * plane + 0xE1, 'b'}},
      {"unassigned G2 reads as ASCII", {"\n"}, {"\x8E\xB1"}, {'1'}},
      {"designations hold across lines", {"\n"}, {"\x1B(J", "A"}, {'J' * plane + 'A'}},
      {"g commands", {"g 0 94 J\ng1 94 I\ngL0\ng R 1\n"}, {"A\xB1"}, {'J' * plane + 'A', 'I' * plane + 0x31}},
      {"g R to a 94x94 set",
       {"g R 2\ng 2 94x94 A\n"},
       {"a\xB0\xA1"
        "c"},
       {'a', 'A' * plane + 0xB0A1, 'c'}},
      // HZ: ~{ and ~} around two-byte characters, ~~ a tilde, other ~x dropped.
      {"hz", {"h\n"}, {"A~~B~xC~{\x30\x21~}D"}, {'A', '~', 'B', 'C', 0x3021, 'D'}},
      {"hz across lines", {"h\n"}, {"~{\x30\x21", "\x30\x22~}"}, {0x3021, 0x3022}},
      {"shift-jis",
       {"j\n"},
       {"\x88\x9F"
        "A\xB1\xE0\x40"},
       {0x889F, 'A', 0xB1, 0xE040}},
      {"dbcs",
       {"b\n"},
       {"\x81\x40"
        "A\xB1\x42"},
       {0x8140, 'A', 0xB142}},
      {"utf-8, a bad sequence as 128",
       {"u\n"},
       {"A\xC4\x85\xFF\xC4"
        "B"},
       {'A', 0x105, 128, 128, 'B'}},
      {"the last reading counts", {"u\n", "j\n"}, {"\x88\x9F"}, {0x889F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(codes_of(list_of(c.files), c.lines), c.codes);
  }
}

}  // namespace
