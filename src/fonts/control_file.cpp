// Reading control files line by line into stages of translation, and reading
// input bytes by the list's reading: ISO 2022 with its designations and
// shifts, HZ, Shift-JIS, DBCS or UTF-8.
#include "fonts/control_file.hpp"

#include <optional>

namespace fonts {
namespace {

constexpr char kEscape = 27;
constexpr unsigned char kShiftOut = 14;  // the left half read in G1
constexpr unsigned char kShiftIn = 15;   // and in G0 again
constexpr unsigned char kSingleShift2 = 142;
constexpr unsigned char kSingleShift3 = 143;
// Multiplied by a set's designator, this lifts the set's codes above all one-byte and two-byte
// values, so equal bytes from different sets stay different codes for the mappings.
constexpr ControlCode kSetPlane = 65536;
constexpr ControlCode kBadUtf8 = 128;

// CR counts as blank because add splits at LF only; the CR of a CR LF file would otherwise remain
// at the line's end.
bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

void skip_blanks(std::string_view s, std::size_t& i) {
  while (i < s.size() && blank(s[i])) ++i;
}

// 99 is above every base in use, so the one test "less than the base" rejects both non-digits and
// digits too large for the base.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// A number as C reads one with base 0: a sign, then 0x for hexadecimal, a
// leading 0 for octal, else decimal.
std::optional<ControlCode> number(std::string_view s, std::size_t& i) {
  // The scan runs on a copy of i, which moves only on success, so a caller can try another reading
  // from the same place.
  std::size_t at = i;
  bool negative = false;
  if (at < s.size() && (s[at] == '-' || s[at] == '+')) negative = s[at++] == '-';
  int base = 10;
  // The prefix counts only with a hexadecimal digit after it: "0x41" gives 65, while "0xg" is read
  // as the octal number 0 and leaves the x unread.
  if (at + 1 < s.size() && s[at] == '0' && (s[at + 1] == 'x' || s[at + 1] == 'X') && at + 2 < s.size() &&
      digit_value(s[at + 2]) < 16) {
    base = 16;
    at += 2;
  } else if (at < s.size() && s[at] == '0') {
    // The leading 0 is not skipped, so a plain "0" still has one digit and gives 0 instead of
    // nullopt.
    base = 8;
  }
  const std::size_t first = at;
  ControlCode value = 0;
  constexpr ControlCode kLargest = ControlCode{1} << 40;
  while (at < s.size() && digit_value(s[at]) < base) {
    // Once the value reaches 2^40, further digits are read past but not added. It thus stays below
    // about 2^44, and later sums and differences of codes fit in 64 bits.
    if (value < kLargest) value = value * base + digit_value(s[at]);
    ++at;
  }
  if (at == first) return std::nullopt;
  i = at;
  return negative ? -value : value;
}

// A character as control files write one: a Latin-1 byte standing for
// itself, or a backslash with a number or one of C's letters.
std::optional<ControlCode> character(std::string_view s, std::size_t& i) {
  if (i >= s.size()) return std::nullopt;
  // A backslash that ends the text stands for itself. The cast keeps bytes from 128 up from
  // turning negative where char is signed.
  if (s[i] != '\\' || i + 1 >= s.size()) return static_cast<unsigned char>(s[i++]);
  ++i;
  // Numbers are tried before letters, and a sign belongs to the number, so \-5 is the code -5 and
  // \065 is octal, 53.
  if (const auto n = number(s, i)) return n;
  constexpr std::string_view kLetters = "abefnrtv";
  // Parallel to kLetters: the position of the letter is the position of its code.
  constexpr char kCodes[] = {7, 8, 27, 12, 10, 13, 9, 11};
  const char c = s[i++];
  if (const std::size_t k = kLetters.find(c); k != std::string_view::npos) return kCodes[k];
  return static_cast<unsigned char>(c);  // a backslash, a blank or any other
}

// A character or a range of them (first-last).
std::optional<std::pair<ControlCode, ControlCode>> characters(std::string_view s, std::size_t& i) {
  const auto first = character(s, i);
  if (!first) return std::nullopt;
  // A hyphen needs something after it to make a range; as the last byte it is left unread.
  if (i + 1 < s.size() && s[i] == '-') {
    ++i;
    const auto last = character(s, i);
    if (!last) return std::nullopt;
    return std::pair{*first, *last};
  }
  return std::pair{*first, *first};
}

}  // namespace

std::string ControlList::add(std::string_view text) {
  // Set even for an empty text: from here on reading() no longer answers UTF-8 but ISO 2022,
  // unless a command names another.
  has_files_ = true;
  // Each file opens its own stage, so its mappings work on the results of earlier files, and
  // command always finds a stage at stages_.back().
  stages_.emplace_back();
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Reading stops at the first bad line; what earlier lines set up stays in the list.
    if (std::string problem = command(line); !problem.empty())
      return "line " + std::to_string(number) + ": " + problem;
  }
  return "";
}

std::string ControlList::command(std::string_view line) {
  std::size_t i = 0;
  skip_blanks(line, i);
  if (i == line.size() || line[i] == '#') return "";
  const char c = line[i];
  // A digit or a minus sign opens a number pair, so negative codes can be mapped without t.
  if (c == 't' || (c >= '0' && c <= '9') || c == '-') {
    // "t IN OUT" with characters or ranges, or "NUMBER NUMBER".
    std::optional<std::pair<ControlCode, ControlCode>> in, out;
    if (c == 't') {
      ++i;
      skip_blanks(line, i);
      in = characters(line, i);
      skip_blanks(line, i);
      out = characters(line, i);
    } else if (const auto from = number(line, i)) {
      skip_blanks(line, i);
      if (const auto to = number(line, i)) {
        in = std::pair{*from, *from};
        out = std::pair{*to, *to};
      }
    }
    if (!in || !out) return "a translation needs two characters";
    // Both ranges must span the same distance, since only the start of the output range is stored.
    // "t a-z A-Z" passes with 25 on each side and is kept as 97, 122, 65.
    if (in->second - in->first != out->second - out->first || in->second < in->first)
      return "the ranges of a translation differ in size";
    stages_.back().push_back({in->first, in->second, out->first});
    return "";
  }
  switch (c) {
    case 'f':
      stages_.emplace_back();
      return "";
    case 'h':
    case 'j':
    case 'b':
    case 'u':
      // A later reading command replaces an earlier one, across files too, as the list holds a
      // single reading.
      reading_given_ = true;
      reading_ = c == 'h'   ? InputReading::hz
                 : c == 'j' ? InputReading::shift_jis
                 : c == 'b' ? InputReading::dbcs
                            : InputReading::utf8;
      return "";
    case 'g':
      return set_command(line.substr(i + 1));
    default:
      return "";  // no command of the standard's; read past, as figlet does
  }
}

// "g N SIZE [D]" designates a set; "g L N" and "g R N" say which set a half is read in.
std::string ControlList::set_command(std::string_view rest) {
  std::size_t i = 0;
  skip_blanks(rest, i);
  if (i == rest.size()) return "g needs a set";
  const char which = rest[i++];
  skip_blanks(rest, i);
  if (which == 'L' || which == 'R') {
    if (i == rest.size() || rest[i] < '0' || rest[i] > '3') return "g L and g R take a set 0 to 3";
    (which == 'L' ? iso2022_.left : iso2022_.right) = rest[i] - '0';
    return "";
  }
  if (which < '0' || which > '3') return "g takes a set 0 to 3, L or R";
  CharacterSet set;
  const std::string_view size = rest.substr(i);
  // The longer name is tested first, because "94x94" also starts with "94".
  if (size.starts_with("94x94")) {
    set.size = CharacterSet::Size::set94x94;
    i += 5;
  } else if (size.starts_with("94") || size.starts_with("96")) {
    set.size = size[1] == '4' ? CharacterSet::Size::set94 : CharacterSet::Size::set96;
    i += 2;
  } else {
    return "a set is of 94, 96 or 94x94 characters";
  }
  skip_blanks(rest, i);
  // The designator may be written in any form character reads, such as B or \0x42; with none given
  // it is 0.
  set.designator = static_cast<int>(character(rest, i).value_or(0));
  iso2022_.sets[static_cast<std::size_t>(which - '0')] = set;
  return "";
}

// German letters are replaced first, so the stages see the replaced codes. Within a stage the
// first matching range wins and ends it, which lets one stage swap two characters; the next stage
// takes the result. With 97 to 122 mapped to 65, code 99 becomes 65 + 2 = 67.
ControlCode ControlList::translate(ControlCode code) const {
  if (deutsch_) {
    constexpr std::string_view kFrom = "[\\]{|}~";
    constexpr ControlCode kTo[] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
    // The range is checked before the cast to char, which would otherwise cut a code such as 256 +
    // 91 down to a bracket.
    if (code >= 0 && code < 128)
      if (const std::size_t k = kFrom.find(static_cast<char>(code)); k != std::string_view::npos)
        code = kTo[k];
  }
  for (const std::vector<Mapping>& stage : stages_) {
    for (const Mapping& m : stage) {
      if (code >= m.first && code <= m.last) {
        code = m.to + (code - m.first);
        break;
      }
    }
  }
  return code;
}

// Replaces the contents of codes with one line's codes. Bytes are first combined into codes by the
// list's reading, and only then translated, so mappings apply to whole characters and never to
// single bytes of a pair.
void ControlInput::decode(std::string_view bytes, std::vector<ControlCode>& codes) {
  codes.clear();
  const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // Joins two bytes with the first as the high one: 0x88 0x9F gives 136 * 256 + 159 = 34975.
  const auto pair = [&](std::size_t& i) {
    if (i + 1 < bytes.size()) codes.push_back(ControlCode{byte(i)} * 256 + byte(i + 1));
    i += 2;  // a first byte without its second is dropped
  };
  switch (list_.reading()) {
    case InputReading::iso2022:
      iso2022(bytes, codes);
      break;
    case InputReading::hz:
      for (std::size_t i = 0; i < bytes.size();) {
        // The tilde is looked at before the double-byte mode, or ~} could not end that mode. A
        // tilde before any other byte, or at the line's end, yields nothing and takes that byte
        // along.
        if (bytes[i] == '~') {
          const char next = i + 1 < bytes.size() ? bytes[i + 1] : '\0';
          if (next == '{') hz_double_ = true;
          if (next == '}') hz_double_ = false;
          if (next == '~') codes.push_back('~');
          i += 2;
        } else if (hz_double_) {
          pair(i);
        } else {
          codes.push_back(byte(i++));
        }
      }
      break;
    case InputReading::shift_jis:
    case InputReading::dbcs: {
      const bool jis = list_.reading() == InputReading::shift_jis;
      for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = byte(i);
        // In Shift-JIS only 128 to 159 and 224 to 239 begin a pair, so 160 to 223 stay single
        // characters; in DBCS every byte from 128 up begins one.
        if (jis ? (b >= 128 && b <= 159) || (b >= 224 && b <= 239) : b >= 128)
          pair(i);
        else
          codes.push_back(byte(i++));
      }
      break;
    }
    case InputReading::utf8:
      for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = byte(i);
        // The number of continuation bytes the first byte announces; -1 marks a byte that cannot
        // begin a character.
        const int more = b < 0x80   ? 0
                         : b < 0xC0 ? -1
                         : b < 0xE0 ? 1
                         : b < 0xF0 ? 2
                         : b < 0xF8 ? 3
                         : b < 0xFC ? 4
                         : b < 0xFE ? 5
                                    : -1;
        bool whole = more >= 0 && i + static_cast<std::size_t>(more) < bytes.size();
        // The mask keeps the first byte's payload bits, and each continuation byte adds six. For
        // E2 82 AC, more is 2 and the mask 0x0F: 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 =
        // 8364, the euro sign.
        ControlCode code = more <= 0 ? b : b & (0x3F >> more);
        for (int k = 1; whole && k <= more; ++k) {
          const unsigned char c = byte(i + static_cast<std::size_t>(k));
          whole = (c & 0xC0) == 0x80;
          code = (code << 6) | (c & 0x3F);
        }
        if (!whole) {
          codes.push_back(kBadUtf8);  // the bytes after the first are read again
          ++i;
          continue;
        }
        codes.push_back(code);
        i += static_cast<std::size_t>(more) + 1;
      }
      break;
  }
  for (ControlCode& code : codes) code = list_.translate(code);
}

void ControlInput::iso2022(std::string_view bytes, std::vector<ControlCode>& codes) {
  int single = -1;  // the set of the next character only
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == kEscape) {
      const std::size_t before = i;
      escape(bytes, i);
      if (i == before + 2 && (bytes[before + 1] == 'N' || bytes[before + 1] == 'O'))
        single = bytes[before + 1] == 'N' ? 2 : 3;
      continue;
    }
    ++i;
    if (b == kShiftOut || b == kShiftIn) {
      // A locking shift: it lives in state_, so it holds over following lines until another shift
      // changes it.
      state_.left = b == kShiftOut ? 1 : 0;
      continue;
    }
    if (b == kSingleShift2 || b == kSingleShift3) {
      single = b == kSingleShift2 ? 2 : 3;
      continue;
    }
    // Controls, the space and 127 belong to no set here and pass unchanged. They leave a pending
    // single shift in place for the next character.
    if (!((b >= 33 && b <= 126) || b >= 160)) {
      codes.push_back(b);
      continue;
    }
    // A single shift outranks both halves and is used up by this one character.
    const int which = single >= 0 ? single : b < 128 ? state_.left : state_.right;
    single = -1;
    const CharacterSet& set = state_.sets[static_cast<std::size_t>(which)];
    const ControlCode plane = kSetPlane * set.designator;
    switch (set.size) {
      case CharacterSet::Size::set94:
        // Folded to the lower half, so a character has the same code whichever half it came
        // through. ASCII stays bare; under designator '0', which is 48, the byte 113 becomes 48 *
        // 65536 + 113 = 3145841.
        codes.push_back((b > 128 ? b - 128 : b) + (set.designator == 'B' ? 0 : plane));
        break;
      case CharacterSet::Size::set96:
        // The mirror case, lifted to the upper half: 0x41 becomes 0xC1, a plain Latin-1 code under
        // designator 'A'.
        codes.push_back((b < 128 ? b + 128 : b) + (set.designator == 'A' ? 0 : plane));
        break;
      case CharacterSet::Size::set94x94:
        // Under designator 'B' (66) the bytes 0x30 0x21 give 12321 + 66 * 65536 = 4337697. A first
        // byte at the line's end is dropped.
        if (i < bytes.size())
          codes.push_back(ControlCode{b} * 256 + static_cast<unsigned char>(bytes[i]) + plane);
        ++i;
        break;
    }
  }
}

// An escape sequence at bytes[i]: a designation or a shift. An unknown one
// is dropped with the byte after it.
void ControlInput::escape(std::string_view bytes, std::size_t& i) {
  const auto at = [&](std::size_t k) { return k < bytes.size() ? bytes[k] : '\0'; };
  const char kind = at(i + 1);
  // The position in the string yields the set: ( ) * + stand for G0 to G3. The 96 list starts at
  // G1, hence k + 1 below.
  constexpr std::string_view k94 = "()*+", k96 = "-./";
  const auto designate = [&](std::size_t set, CharacterSet::Size size, std::size_t length) {
    // A designation cut off by the line's end leaves the set as it was, but i still moves past the
    // end and so stops the caller's loop.
    if (i + length <= bytes.size())
      state_.sets[set] = {size, static_cast<unsigned char>(bytes[i + length - 1])};
    i += length;
  };
  if (const std::size_t k = k94.find(kind); kind != '\0' && k != std::string_view::npos)
    return designate(k, CharacterSet::Size::set94, 3);
  if (const std::size_t k = k96.find(kind); kind != '\0' && k != std::string_view::npos)
    return designate(k + 1, CharacterSet::Size::set96, 3);
  if (kind == '$') {
    if (const std::size_t k = k94.find(at(i + 2)); at(i + 2) != '\0' && k != std::string_view::npos)
      return designate(k, CharacterSet::Size::set94x94, 4);
    // Without a set byte after the dollar sign the designation is for G0 and one byte shorter: ESC
    // $ B against ESC $ ( B.
    return designate(0, CharacterSet::Size::set94x94, 3);
  }
  switch (kind) {
    case 'n':
      state_.left = 2;
      break;
    case 'o':
      state_.left = 3;
      break;
    case '~':
      state_.right = 1;
      break;
    case '}':
      state_.right = 2;
      break;
    case '|':
      state_.right = 3;
      break;
    default:
      break;  // N and O: the caller takes them; others are dropped
  }
  i += 2;
}

}  // namespace fonts
