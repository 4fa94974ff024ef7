// Terminal key bytes to PC key texts: every form of every key, and the timing
// that tells a lone Esc from the start of a sequence.
#include "core/key_decoder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/cp437.hpp"
#include "core/keyboard.hpp"

using core::DecodedKey;
using core::Key;
using core::KeyDecoder;
using core::KeyEvent;

namespace {

// Taking an unsigned char lets codes above 127, such as 156 for the pound sign, be written as
// plain numbers.
DecodedKey ch(unsigned char c) {
  return Key{std::string(1, static_cast<char>(c))};
}
DecodedKey ext(int scan_code) {
  return Key{core::extended_key(scan_code)};
}
const DecodedKey kRefused{KeyEvent::refused};
const DecodedKey kInterrupt{KeyEvent::interrupt};
const DecodedKey kEscKey = ch(27);
// lost is true when part of what was pasted had to be left out of the line.
DecodedKey pasted(std::string text, bool lost = false) {
  return Key{core::Paste{std::move(text), lost}};
}

// Renders keys as readable text, so a failed comparison prints codes such as <27> or [refused]
// instead of raw bytes. A refused key or an interrupt holds no Key, so it adds its label and the
// loop moves on.
std::string show(const std::vector<DecodedKey>& keys) {
  std::string out;
  for (const DecodedKey& k : keys) {
    if (k == kRefused) out += "[refused]";
    if (k == kInterrupt) out += "[interrupt]";
    const Key* key = std::get_if<Key>(&k);
    if (!key) continue;
    const core::Paste* paste = std::get_if<core::Paste>(key);
    if (paste) out += paste->lost ? "[paste, lost]" : "[paste]";
    // Without the cast, codes above 127 would print as negative numbers where char is signed.
    for (const char c : paste ? paste->line : std::get<std::string>(*key))
      out += "<" + std::to_string(static_cast<unsigned char>(c)) + ">";
  }
  return out;
}

// Reads until the decoder has nothing more to give at this time. Bytes that may still grow into a
// sequence stay inside it for a later call.
std::vector<DecodedKey> drain(KeyDecoder& d, double now) {
  std::vector<DecodedKey> keys;
  while (auto k = d.next(now)) keys.push_back(*k);
  return keys;
}

struct BytesCase {
  const char* name;
  std::string bytes;
  std::vector<DecodedKey> keys;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyBytes : public ::testing::TestWithParam<BytesCase> {};

// All bytes arrive at once; whatever still waits is decided after the Esc wait.
TEST_P(KeyBytes, DecodeToPcKeys) {
  const BytesCase& c = GetParam();
  KeyDecoder d;
  d.feed(c.bytes, 0.0);
  // The first drain takes what is certain at once, the second what the wait has settled. A lone
  // Esc gives nothing at 0.0 and the Esc key at 1.0; an arrow sequence comes out in the first.
  std::vector<DecodedKey> keys = drain(d, 0.0);
  for (const DecodedKey& k : drain(d, 1.0)) keys.push_back(k);
  EXPECT_EQ(show(keys), show(c.keys));
  EXPECT_FALSE(d.has_pending());
}

using namespace core::scan;
// A separate string ends the hex escape: in one literal, "\x1ba" would be read as a single number.
// It also lets the cases join sequences with +.
const std::string E = "\x1b";

// CR and LF each count as Enter, so a typed "\r\n" gives two. The zero byte is built with a count
// because the literal "\0" would convert to an empty string.
INSTANTIATE_TEST_SUITE_P(
    ControlBytes, KeyBytes,
    ::testing::Values(
        BytesCase{"letters", "aZ5 ", {ch('a'), ch('Z'), ch('5'), ch(' ')}},
        BytesCase{"enter_cr_or_lf", "\r\n", {ch(13), ch(13)}},
        BytesCase{"backspace_del_or_ctrl_h", "\x7f\b", {ch(8), ch(8)}}, BytesCase{"tab", "\t", {ch(9)}},
        BytesCase{"ctrl_letters_reach_the_program", "\x13\x11\x1a\x01", {ch(19), ch(17), ch(26), ch(1)}},
        BytesCase{"ctrl_backslash_and_bracket", "\x1c\x1d", {ch(28), ch(29)}},
        BytesCase{"ctrl_space", std::string(1, '\0'), {ext(3)}},
        BytesCase{"ctrl_c_interrupts",
                  "a\x03"
                  "b",
                  {ch('a'), kInterrupt, ch('b')}}),
    [](const auto& info) { return std::string(info.param.name); });

// A bad character costs one refusal and nothing beyond it: in "\xc3(" the bracket is still
// delivered, and the three bytes of the overlong form are refused together. The two stray bytes
// belong to no common character and are refused one by one.
INSTANTIATE_TEST_SUITE_P(Utf8, KeyBytes,
                         ::testing::Values(BytesCase{"pound_is_156", "£", {ch(156)}},
                                           BytesCase{"umlauts", "ÄÖÜ", {ch(142), ch(153), ch(154)}},
                                           BytesCase{"pictograph_below_32", "☺", {ch(1)}},
                                           BytesCase{"box_and_block", "╔█", {ch(201), ch(219)}},
                                           BytesCase{"no_cp437_code_refused", "€x", {kRefused, ch('x')}},
                                           BytesCase{"stray_bytes_refused", "\xff\x80", {kRefused, kRefused}},
                                           BytesCase{
                                               "broken_character_refused", "\xc3(", {kRefused, ch('(')}},
                                           BytesCase{"overlong_form_refused", "\xe0\x80\xa3", {kRefused}},
                                           BytesCase{"cut_character_refused", "\xe2\x95", {kRefused}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Terminals send different bytes for the same key, and each form must give the same code. The
// number after the semicolon is the modifier: with 2 (Shift) [1;2A stays plain up, with 3 (Alt)
// [1;3D becomes 155, and with 5 (Ctrl) [1;5D becomes ctrl_left.
INSTANTIATE_TEST_SUITE_P(
    CursorKeys, KeyBytes,
    ::testing::Values(
        BytesCase{"arrows_csi",
                  E + "[A" + E + "[B" + E + "[C" + E + "[D",
                  {ext(up), ext(down), ext(right), ext(left)}},
        BytesCase{"arrows_ss3",
                  E + "OA" + E + "OB" + E + "OC" + E + "OD",
                  {ext(up), ext(down), ext(right), ext(left)}},
        BytesCase{"home_forms",
                  E + "[1~" + E + "[H" + E + "OH" + E + "[7~",
                  {ext(home), ext(home), ext(home), ext(home)}},
        BytesCase{"end_forms",
                  E + "[4~" + E + "[F" + E + "OF" + E + "[8~",
                  {ext(end), ext(end), ext(end), ext(end)}},
        BytesCase{"page_ins_del",
                  E + "[5~" + E + "[6~" + E + "[2~" + E + "[3~",
                  {ext(page_up), ext(page_down), ext(ins), ext(del)}},
        BytesCase{"ctrl_left_forms",
                  E + "[1;5D" + E + "Od" + E + "O5D",
                  {ext(ctrl_left), ext(ctrl_left), ext(ctrl_left)}},
        BytesCase{"ctrl_right_forms", E + "[1;5C" + E + "Oc", {ext(ctrl_right), ext(ctrl_right)}},
        BytesCase{"ctrl_end_forms",
                  E + "[1;5F" + E + "[4;5~" + E + "[8^",
                  {ext(ctrl_end), ext(ctrl_end), ext(ctrl_end)}},
        BytesCase{
            "ctrl_page_down_forms", E + "[6;5~" + E + "[6^", {ext(ctrl_page_down), ext(ctrl_page_down)}},
        BytesCase{"ctrl_home_forms", E + "[1;5H" + E + "[7^", {ext(ctrl_home), ext(ctrl_home)}},
        BytesCase{"shift_keeps_grey_keys", E + "[1;2A" + E + "[a" + E + "[7$", {ext(up), ext(up), ext(home)}},
        BytesCase{"alt_arrow", E + "[1;3D", {ext(155)}}, BytesCase{"shift_tab", E + "[Z", {ext(shift_tab)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A modifier moves F1 to another code: 84 with Shift, 94 with Ctrl and 104 with Alt. The range F6
// to F10 is tested at its two ends.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, KeyBytes,
    ::testing::Values(
        BytesCase{"f1_forms", E + "OP" + E + "[11~" + E + "[[A", {ext(f1), ext(f1), ext(f1)}},
        BytesCase{"f2_to_f4_ss3", E + "OQ" + E + "OR" + E + "OS", {ext(60), ext(61), ext(62)}},
        BytesCase{"f5_forms", E + "[15~" + E + "[[E", {ext(63), ext(63)}},
        BytesCase{"f6_to_f10", E + "[17~" + E + "[21~", {ext(64), ext(f10)}},
        BytesCase{"f11_f12", E + "[23~" + E + "[24~", {ext(f11), ext(f12)}},
        BytesCase{"modified_f1", E + "[1;2P" + E + "[1;5P" + E + "[1;3P", {ext(84), ext(94), ext(104)}},
        BytesCase{"modified_f12", E + "[24;5~", {ext(138)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Esc with O or [ could be the start of a longer sequence, so the end of the wait decides. A lone
// Esc O becomes Alt+O, code 24, while Esc [ falls apart into two keys, as does Esc with a full
// stop.
INSTANTIATE_TEST_SUITE_P(
    EscAndAlt, KeyBytes,
    ::testing::Values(
        BytesCase{"lone_esc", E, {kEscKey}}, BytesCase{"two_esc", E + E, {kEscKey, kEscKey}},
        BytesCase{"alt_letters_either_case", E + "a" + E + "A" + E + "x", {ext(alt_a), ext(alt_a), ext(45)}},
        BytesCase{"alt_o_is_not_a_cut_sequence", E + "O", {ext(24)}},
        BytesCase{"alt_digit", E + "1", {ext(120)}},
        BytesCase{"esc_then_punctuation", E + ".", {kEscKey, ch('.')}},
        BytesCase{"esc_bracket_cut_short", E + "[", {kEscKey, ch('[')}},
        BytesCase{"keypad_application_mode", E + "OM" + E + "Op" + E + "Ok", {ch(13), ch('0'), ch('+')}}),
    [](const auto& info) { return std::string(info.param.name); });

// Complete but unknown sequences and terminal replies are swallowed whole, so their tail is not
// typed as text: after [99~ just the z arrives. A control byte inside a sequence ends it and still
// counts as a key.
INSTANTIATE_TEST_SUITE_P(
    Unknown, KeyBytes,
    ::testing::Values(BytesCase{"unknown_tilde_dropped", E + "[99~z", {ch('z')}},
                      BytesCase{"paste_markers_type_nothing", E + "[200~hi" + E + "[201~", {pasted("hi")}},
                      BytesCase{"terminal_reply_dropped", E + "[?1;2c" + E + "[A", {ext(up)}},
                      BytesCase{"broken_sequence_types_nothing", E + "[1;5", {}},
                      BytesCase{"control_byte_inside_sequence", E + "[1\x01", {ch(1)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes fed at given times; keys read at those times (or not read at all).
using Keys = std::vector<DecodedKey>;
struct Moment {
  double at;
  std::string bytes;
  std::optional<std::vector<DecodedKey>> read;  // nothing: the program is busy
};
struct TimingCase {
  const char* name;
  std::vector<Moment> moments;
};

void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(KeyTiming, SeparatesEscFromSequences) {
  KeyDecoder d;
  for (const Moment& m : GetParam().moments) {
    // Empty bytes simply let time pass. In a busy moment the bytes are fed without reading, so the
    // decoder has to judge by arrival times: Esc at 0.0 and x at 0.5 are two keys, not Alt+X.
    d.feed(m.bytes, m.at);
    if (m.read) {
      EXPECT_EQ(show(drain(d, m.at)), show(*m.read)) << "at " << m.at;
    }
  }
}

// The first case brackets the wait: an Esc is still undecided after 0.02 seconds and settled after
// 0.026. A sequence cut at [1;5 is dropped without typing anything, and the letter that arrives at
// 0.2 is an ordinary key.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTiming,
    ::testing::Values(
        TimingCase{"lone_esc_after_the_wait",
                   {{0.0, E, Keys{}}, {0.02, "", Keys{}}, {0.026, "", Keys{kEscKey}}}},
        TimingCase{"sequence_split_between_reads",
                   {{0.0, E, Keys{}}, {0.01, "[", Keys{}}, {0.02, "A", Keys{ext(up)}}}},
        TimingCase{"esc_then_letter_later_while_busy",
                   {{0.0, E, std::nullopt}, {0.5, "x", Keys{kEscKey, ch('x')}}}},
        TimingCase{"alt_letter_in_one_burst", {{0.0, E + "x", Keys{ext(45)}}}},
        TimingCase{"cut_sequence_then_a_key",
                   {{0.0, E + "[1;5", Keys{}}, {0.1, "", Keys{}}, {0.2, "a", Keys{ch('a')}}}},
        TimingCase{"cut_utf8_refused_after_the_wait", {{0.0, "\xc2", Keys{}}, {0.03, "", Keys{kRefused}}}},
        TimingCase{"utf8_split_between_reads", {{0.0, "\xc2", Keys{}}, {0.01, "\xa3", Keys{ch(156)}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDecoder, DeadlineIsTheEndOfTheEscWait) {
  KeyDecoder d;
  EXPECT_FALSE(d.deadline());
  d.feed(E, 10.0);
  EXPECT_FALSE(d.next(10.0));
  // A deadline exists while an undecided Esc is held, so a caller knows how long it may sleep
  // before asking again.
  ASSERT_TRUE(d.deadline());
  EXPECT_DOUBLE_EQ(*d.deadline(), 10.0 + core::kEscapeWait);
  // The wait ends exactly at the deadline, not after it: asking at that very time already gives
  // the Esc key, and the deadline is then gone.
  EXPECT_EQ(d.next(*d.deadline()), kEscKey);
  EXPECT_FALSE(d.deadline());
}

// Bracketed pastes: one pasted first line, never keys, however the bytes
// arrive; the keys after the paste decode as ever.
struct PasteCase {
  const char* name;
  std::vector<std::pair<double, std::string>> reads;  // arrival time, bytes
  std::vector<DecodedKey> keys;                       // all decoded, a second after the last read
};
void PrintTo(const PasteCase& c, std::ostream* os) {
  *os << c.name;
}

class Pastes : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Pastes, BecomeOnePastedLine) {
  const PasteCase& c = GetParam();
  KeyDecoder d;
  std::vector<DecodedKey> keys;
  double last = 0;
  for (const auto& [at, bytes] : c.reads) {
    d.feed(bytes, at);
    // Reading after each arrival checks that a half-received marker or paste is not handed out
    // early as keys.
    for (const DecodedKey& k : drain(d, at)) keys.push_back(k);
    last = at;
  }
  // Three seconds after the last read, even a paste whose end marker did not come is handed over
  // as it stands, so "abc" is not held back for good.
  for (const DecodedKey& k : drain(d, last + 3.0)) keys.push_back(k);
  EXPECT_EQ(show(keys), show(c.keys));
  EXPECT_FALSE(d.has_pending());
}

const std::string kStart = "\x1b[200~", kEnd = "\x1b[201~";
// A further line counts as lost text when it holds more than blanks, so "S" sets the flag and "  "
// or a tab does not. Control bytes are dropped but a tab is kept, so Esc [ A leaves "[A". The
// smiling face becomes code 1 and stays, because it was pasted as a character. A near miss of the
// end marker likewise loses its Esc and remains text.
INSTANTIATE_TEST_SUITE_P(
    KeyDecoder, Pastes,
    ::testing::Values(
        PasteCase{"one_line", {{0.0, kStart + "hello" + kEnd}}, {pasted("hello")}},
        PasteCase{"line_end_dropped_quietly", {{0.0, kStart + "hello\r\n" + kEnd}}, {pasted("hello")}},
        PasteCase{"second_line_is_lost_text", {{0.0, kStart + "hello\rS\r" + kEnd}}, {pasted("hello", true)}},
        PasteCase{"blank_lines_after_are_not", {{0.0, kStart + "hi\n  \n\t\n" + kEnd}}, {pasted("hi")}},
        PasteCase{"control_keys_inside_are_no_keys",
                  {{0.0, kStart +
                             "a\x03"
                             "b\x1b[Ac\x7f\td" +
                             kEnd}},
                  {pasted("ab[Ac\td")}},
        PasteCase{
            "utf8_to_cp437_and_unknown_lost", {{0.0, kStart + "£☺€" + kEnd}}, {pasted("\x9c\x01", true)}},
        PasteCase{"split_over_reads_and_markers",
                  {{0.0, "\x1b[20"}, {0.005, "0~HEL"}, {0.5, "LO\x1b[2"}, {0.51, "01~q"}},
                  {pasted("HELLO"), ch('q')}},
        PasteCase{"marker_lookalike_is_text", {{0.0, kStart + "x\x1b[201" + kEnd}}, {pasted("x[201")}},
        PasteCase{"keys_around", {{0.0, "a" + kStart + "b" + kEnd + "c"}}, {ch('a'), pasted("b"), ch('c')}},
        PasteCase{"end_that_never_comes", {{0.0, kStart + "abc"}}, {pasted("abc")}},
        PasteCase{"empty", {{0.0, kStart + kEnd}}, {pasted("")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDecoder, MarkersOfTheTerminalEntry) {
  KeyDecoder d;
  // The markers are set before the bytes arrive. Once the second one is seen the paste is
  // complete, so it can be read at time 0.0 without any wait.
  d.set_paste_markers("\x1b[P", "\x1b[E");
  d.feed("\x1b[Pok\x1b[E", 0.0);
  EXPECT_EQ(d.next(0.0), pasted("ok"));
  EXPECT_FALSE(d.has_pending());
}

}  // namespace
