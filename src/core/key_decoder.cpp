// Decoding terminal key bytes: control bytes, UTF-8 characters and the escape
// sequences of the common terminals (xterm CSI and SS3 forms with modifiers,
// rxvt and Linux console forms), each mapped to the PC key it stands for; and
// bracketed pastes, which never turn into keys.
#include "core/key_decoder.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "core/cp437.hpp"
#include "core/keyboard.hpp"
#include "core/utf8.hpp"

namespace core {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::size_t kLongestSequence = 32;
// Raw bytes of a pasted first line worth keeping: more than the 255
// characters a line holds take, in any UTF-8 form.
constexpr std::size_t kPasteLineBytes = 1024;

bool is_blank_or_line_end(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The keys that escape sequences name.
enum class Named { up, down, right, left, home, end, page_up, page_down, ins, del, shift_tab, f1 };

struct Modifiers {
  bool shift = false, alt = false, ctrl = false;
};

// xterm's modifier parameter: 1 + (shift 1, alt 2, ctrl 4).
Modifiers from_parameter(int value) {
  const int bits = value > 1 ? value - 1 : 0;
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// PC scan codes of the extended keys: plain, with Shift, with Ctrl, with Alt.
// Shift leaves the grey keys unchanged, as on the PC keyboard.
struct ScanCodes {
  int plain, shift, ctrl, alt;
};
constexpr ScanCodes kCursorKeys[] = {
    {scan::up, scan::up, 141, 152},
    {scan::down, scan::down, 145, 160},
    {scan::right, scan::right, scan::ctrl_right, 157},
    {scan::left, scan::left, scan::ctrl_left, 155},
    {scan::home, scan::home, scan::ctrl_home, 151},
    {scan::end, scan::end, scan::ctrl_end, 159},
    {scan::page_up, scan::page_up, 132, 153},
    {scan::page_down, scan::page_down, scan::ctrl_page_down, 161},
    {scan::ins, scan::ins, 146, 162},
    {scan::del, scan::del, 147, 163},
};

ScanCodes function_key_codes(int n) {  // n = 1..12
  if (n <= 10) return {scan::f1 + n - 1, 84 + n - 1, 94 + n - 1, 104 + n - 1};
  return n == 11 ? ScanCodes{scan::f11, 135, 137, 139} : ScanCodes{scan::f12, 136, 138, 140};
}

DecodedKey extended(int scan_code) {
  return Key{extended_key(scan_code)};
}
DecodedKey plain(char c) {
  return Key{std::string(1, c)};
}

DecodedKey named_key(Named key, int function_number, Modifiers m) {
  if (key == Named::shift_tab) return extended(scan::shift_tab);
  const ScanCodes codes =
      key == Named::f1 ? function_key_codes(function_number) : kCursorKeys[static_cast<int>(key)];
  if (m.ctrl) return extended(codes.ctrl);
  if (m.alt) return extended(codes.alt);
  return extended(m.shift ? codes.shift : codes.plain);
}

// Alt with a letter or digit: the scan code of the key that carries it.
std::optional<int> alt_scan_code(char c) {
  static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr int kRowStart[] = {16, 30, 44};
  const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (int r = 0; r < 3; ++r) {
    const std::size_t at = kRows[r].find(lower);
    if (at != std::string_view::npos) return kRowStart[r] + static_cast<int>(at);
  }
  if (c >= '1' && c <= '9') return 120 + (c - '1');
  if (c == '0') return 129;
  return std::nullopt;
}

// How a run of bytes at the head of the input decodes.
struct Parsed {
  bool unfinished = false;
  std::size_t length = 0;         // bytes taken
  std::optional<DecodedKey> key;  // nothing: the bytes are dropped
};

Parsed done(std::size_t length, std::optional<DecodedKey> key) {
  return {false, length, std::move(key)};
}
Parsed unfinished() {
  return {true, 0, std::nullopt};
}

std::vector<int> numbers(std::string_view params) {
  std::vector<int> out;
  std::size_t start = 0;
  while (start <= params.size()) {
    std::size_t stop = params.find(';', start);
    if (stop == std::string_view::npos) stop = params.size();
    std::string_view field = params.substr(start, stop - start);
    field = field.substr(0, field.find(':'));  // sub-parameters are not used
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    out.push_back(value);
    start = stop + 1;
  }
  return out;
}

struct NamedKey {
  Named key;
  int function_number = 0;  // 1..12 for Named::f1
};

// ESC [ n ~ by its number, rxvt's 7 and 8 for Home and End included.
constexpr std::pair<int, NamedKey> kTildeKeys[] = {
    {1, {Named::home}},    {2, {Named::ins}},       {3, {Named::del}},     {4, {Named::end}},
    {5, {Named::page_up}}, {6, {Named::page_down}}, {7, {Named::home}},    {8, {Named::end}},
    {11, {Named::f1, 1}},  {12, {Named::f1, 2}},    {13, {Named::f1, 3}},  {14, {Named::f1, 4}},
    {15, {Named::f1, 5}},  {17, {Named::f1, 6}},    {18, {Named::f1, 7}},  {19, {Named::f1, 8}},
    {20, {Named::f1, 9}},  {21, {Named::f1, 10}},   {23, {Named::f1, 11}}, {24, {Named::f1, 12}},
};

// The final letters that name keys, in CSI and SS3 forms alike.
constexpr std::pair<char, NamedKey> kLetterKeys[] = {
    {'A', {Named::up}},    {'B', {Named::down}},  {'C', {Named::right}},     {'D', {Named::left}},
    {'H', {Named::home}},  {'F', {Named::end}},   {'P', {Named::f1, 1}},     {'Q', {Named::f1, 2}},
    {'R', {Named::f1, 3}}, {'S', {Named::f1, 4}}, {'Z', {Named::shift_tab}},
};

template <typename Code, std::size_t N>
std::optional<DecodedKey> look_up(const std::pair<Code, NamedKey> (&table)[N], Code code, Modifiers m) {
  for (const auto& [c, named] : table)
    if (c == code) return named_key(named.key, named.function_number, m);
  return std::nullopt;
}

// ESC [ n ~ and its rxvt forms (^ Ctrl, $ Shift, @ Ctrl+Shift).
std::optional<DecodedKey> tilde_key(int code, Modifiers m) {
  return look_up(kTildeKeys, code, m);
}
std::optional<DecodedKey> letter_key(char final_byte, Modifiers m) {
  return look_up(kLetterKeys, final_byte, m);
}

Parsed parse_csi(std::string_view in) {
  if (in.size() < 3) return unfinished();
  if (in[2] == '[') {  // Linux console F1..F5: ESC [ [ A..E
    if (in.size() < 4) return unfinished();
    const char c = in[3];
    if (c >= 'A' && c <= 'E') return done(4, named_key(Named::f1, c - 'A' + 1, {}));
    return done(4, std::nullopt);
  }
  std::size_t i = 2;
  while (i < in.size() && in[i] >= 0x30 && in[i] <= 0x3f) ++i;
  const std::string_view params = in.substr(2, i - 2);
  // rxvt ends Shift forms with '$', which is otherwise an intermediate byte.
  while (i < in.size() && in[i] >= 0x20 && in[i] <= 0x2f && in[i] != '$') ++i;
  if (i >= in.size()) return in.size() > kLongestSequence ? done(in.size(), std::nullopt) : unfinished();
  const char final_byte = in[i];
  if (final_byte != '$' && (final_byte < 0x40 || final_byte > 0x7e)) return done(i, std::nullopt);
  Parsed dropped = done(i + 1, std::nullopt);
  if (i != 2 + params.size()) return dropped;                                   // intermediates: not a key
  if (!params.empty() && (params[0] < '0' || params[0] > ';')) return dropped;  // private replies
  const std::vector<int> n = numbers(params);
  const Modifiers xterm = from_parameter(n.size() > 1 ? n[1] : 1);
  switch (final_byte) {
    case '~':
      return done(i + 1, tilde_key(n[0], xterm));
    case '^':
      return done(i + 1, tilde_key(n[0], {false, false, true}));
    case '$':
      return done(i + 1, tilde_key(n[0], {true, false, false}));
    case '@':
      return done(i + 1, tilde_key(n[0], {true, false, true}));
    case 'a':
    case 'b':
    case 'c':
    case 'd':  // rxvt Shift+arrows
      return done(i + 1, letter_key(static_cast<char>(final_byte - 'a' + 'A'), {true, false, false}));
    default:
      return done(i + 1, letter_key(final_byte, xterm));
  }
}

// The keypad in application mode sends ESC O and a letter for each key.
std::optional<DecodedKey> keypad_key(char c) {
  static constexpr std::string_view kKeypad = "*+,-./0123456789";  // ESC O j .. ESC O y
  if (c >= 'j' && c <= 'y') return plain(kKeypad[c - 'j']);
  if (c == 'M') return plain('\r');
  if (c == 'X') return plain('=');
  return std::nullopt;
}

Parsed parse_ss3(std::string_view in) {
  if (in.size() < 3) return unfinished();
  std::size_t i = 2;
  while (i < in.size() && in[i] >= '0' && in[i] <= '9') ++i;  // old xterm: ESC O 5 D
  if (i >= in.size()) return unfinished();
  const char c = in[i];
  const int modifier = i > 2 ? in[i - 1] - '0' : 1;
  if (c >= 'a' && c <= 'd')  // rxvt Ctrl+arrows
    return done(i + 1, letter_key(static_cast<char>(c - 'a' + 'A'), {false, false, true}));
  if (auto key = letter_key(c, from_parameter(modifier)); key && c != 'Z') return done(i + 1, key);
  return done(i + 1, keypad_key(c));
}

Parsed parse_escape(std::string_view in) {
  if (in.size() < 2) return unfinished();
  const char c = in[1];
  if (c == '[') return parse_csi(in);
  if (c == 'O') return parse_ss3(in);
  if (auto code = alt_scan_code(c)) return done(2, extended(*code));
  return done(1, plain(kEsc));  // Esc, and the next byte is a key of its own
}

// A character typed or pasted in UTF-8, as its CP437 code; a cut one waits
// for the rest, and one that is not UTF-8, or not in CP437, is refused whole.
Parsed parse_utf8(std::string_view in) {
  const Utf8Step step = next_code_point(in, 0);
  if (step.status == Utf8Status::incomplete) return unfinished();
  const DecodedKey refused{KeyEvent::refused};
  const auto code = step.status == Utf8Status::ok ? unicode_to_cp437(step.ch) : std::nullopt;
  if (!code) return done(step.length, refused);
  return done(step.length, plain(static_cast<char>(*code)));
}

Parsed parse(std::string_view in) {
  const auto b = static_cast<unsigned char>(in[0]);
  if (b == kEsc) return parse_escape(in);
  if (b == 3) return done(1, DecodedKey{KeyEvent::interrupt});
  if (b == 127 || b == 8) return done(1, plain('\b'));
  if (b == '\n' || b == '\r') return done(1, plain('\r'));
  if (b == 0) return done(1, extended(3));  // Ctrl+2 / Ctrl+Space
  if (b < 0x80) return done(1, plain(static_cast<char>(b)));
  return parse_utf8(in);
}

// The rest of a sequence never came: decide it as it stands.
Parsed give_up(std::string_view in) {
  if (in[0] != kEsc) return done(in.size(), DecodedKey{KeyEvent::refused});  // a cut UTF-8 character
  if (in.size() == 1) return done(1, plain(kEsc));
  if (in.size() == 2) {
    if (auto code = alt_scan_code(in[1])) return done(2, extended(*code));  // Alt+O, or ESC O cut short
    return done(1, plain(kEsc));
  }
  return done(in.size(), std::nullopt);  // a broken sequence types nothing
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, double now) {
  bytes_.append(bytes);
  arrivals_.insert(arrivals_.end(), bytes.size(), now);
}

void KeyDecoder::take(std::size_t count) {
  bytes_.erase(0, count);
  arrivals_.erase(arrivals_.begin(), arrivals_.begin() + static_cast<std::ptrdiff_t>(count));
}

std::optional<DecodedKey> KeyDecoder::next(double now) {
  while (!bytes_.empty() || in_paste_) {
    if (in_paste_) return take_paste(now);
    if (!paste_start_.empty() && std::string_view(bytes_).starts_with(paste_start_)) {
      paste_last_byte_ = arrivals_[paste_start_.size() - 1];
      take(paste_start_.size());
      in_paste_ = true;
      continue;
    }
    // A sequence is the bytes that came in one burst: a key pressed well after
    // an ESC is a key of its own, even when both wait to be read.
    std::size_t burst = 1;
    while (burst < bytes_.size() && arrivals_[burst] - arrivals_[burst - 1] <= kEscapeWait) ++burst;
    const std::string_view head = std::string_view(bytes_).substr(0, burst);
    Parsed p = parse(head);
    if (p.unfinished) {
      if (burst == bytes_.size() && now < arrivals_[burst - 1] + kEscapeWait) return std::nullopt;
      p = give_up(head);
    }
    take(p.length);
    if (p.key) return p.key;
  }
  return std::nullopt;
}

// Pasted bytes up to the end marker; what could be the marker's beginning
// waits for the next bytes.
std::optional<DecodedKey> KeyDecoder::take_paste(double now) {
  if (!arrivals_.empty()) paste_last_byte_ = std::max(paste_last_byte_, arrivals_.back());
  const std::size_t end = bytes_.find(paste_end_);
  if (end != std::string::npos) {
    add_to_paste(std::string_view(bytes_).substr(0, end));
    take(end + paste_end_.size());
    return end_paste();
  }
  std::size_t keep = std::min(bytes_.size(), paste_end_.size() - 1);
  while (keep > 0 &&
         !std::string_view(paste_end_).starts_with(std::string_view(bytes_).substr(bytes_.size() - keep)))
    --keep;
  if (now >= paste_last_byte_ + kPasteWait) keep = 0;  // the end never came
  add_to_paste(std::string_view(bytes_).substr(0, bytes_.size() - keep));
  take(bytes_.size() - keep);
  if (now >= paste_last_byte_ + kPasteWait) return end_paste();
  return std::nullopt;
}

void KeyDecoder::add_to_paste(std::string_view bytes) {
  for (const char c : bytes) {
    // Past the first line end, or past what a line can hold: only blanks are no loss.
    if (!paste_line_ended_ && (c == '\r' || c == '\n')) {
      paste_line_ended_ = true;
    } else if (!paste_line_ended_ && paste_line_.size() < kPasteLineBytes) {
      paste_line_ += c;
    } else {
      paste_lost_ = paste_lost_ || !is_blank_or_line_end(c);
    }
  }
}

// The first line in CP437: control bytes other than Tab are no text and go;
// a character without a CP437 code is text lost.
DecodedKey KeyDecoder::end_paste() {
  Paste out{{}, paste_lost_};
  const std::string_view line = paste_line_;
  for (std::size_t at = 0; at < line.size();) {
    const auto b = static_cast<unsigned char>(line[at]);
    if (b < 0x80) {
      if (b >= 32 && b != 127) out.line += line[at];
      if (b == '\t') out.line += '\t';
      ++at;
      continue;
    }
    const Parsed p = parse_utf8(line.substr(at));
    if (p.unfinished) {
      out.lost = true;
      break;
    }
    const Key* key = p.key ? std::get_if<Key>(&*p.key) : nullptr;
    if (const std::string* typed = key ? std::get_if<std::string>(key) : nullptr) {
      out.line += *typed;
    } else {
      out.lost = true;
    }
    at += p.length;
  }
  in_paste_ = false;
  paste_line_.clear();
  paste_line_ended_ = false;
  paste_lost_ = false;
  return Key{std::move(out)};
}

std::optional<double> KeyDecoder::deadline() const {
  if (in_paste_) {
    const double last = arrivals_.empty() ? paste_last_byte_ : std::max(paste_last_byte_, arrivals_.back());
    return last + kPasteWait;
  }
  if (arrivals_.empty()) return std::nullopt;
  return arrivals_.back() + kEscapeWait;
}

void KeyDecoder::clear() {
  bytes_.clear();
  arrivals_.clear();
  in_paste_ = false;
  paste_line_.clear();
  paste_line_ended_ = false;
  paste_lost_ = false;
}

void KeyDecoder::set_paste_markers(std::string_view start, std::string_view end) {
  if (start.empty() || end.empty()) return;
  paste_start_ = start;
  paste_end_ = end;
}

}  // namespace core
