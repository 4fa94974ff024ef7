// Reading the show file: a heading line, then scenes of keyword lines between
// SCENE and END. The first fault ends the reading, so a show either plays as
// written or not at all.
#include "show_file.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/ascii.hpp"
#include "core/cp437.hpp"

namespace ornate {
namespace {

// Reads a show text line by line into a Show, or stops with the number and reason of the first
// fault. Reader::read cleans each line and passes it to header until the heading is accepted, then
// to inside or outside, depending on whether scene_ holds an open scene. A scene is built up in
// scene_ and joins show_ only at its END. The small parsers above Reader return nullopt for a bad
// value, and the Reader turns that into a fault.
bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

using core::ascii_upper;

// Splits off the first word; `rest` keeps what follows, leading blanks removed.
std::string_view first_word(std::string_view line, std::string_view& rest) {
  std::size_t end = 0;
  while (end < line.size() && !is_blank(line[end])) ++end;
  rest = trim(line.substr(end));
  return line.substr(0, end);
}

// Expects no leading blank, which would yield an empty first word. The loop ends because
// first_word returns a trimmed `rest`.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    std::string_view rest;
    out.push_back(first_word(s, rest));
    s = rest;
  }
  return out;
}

std::optional<int> whole_number(std::string_view word, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "7x" and "3 4" are refused, as are an empty word and a
  // number too large for int.
  if (ec != std::errc{} || end != word.data() + word.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

std::optional<double> seconds_value(std::string_view word) {
  double value = 0;
  // The fixed format stops at an exponent, so "1e1" fails the check that the whole word was read.
  const auto [end, ec] =
      std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
  if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  // Written as a negated range so that NaN, which from_chars can read, is refused too.
  if (!(value >= kMinSeconds && value <= kMaxSeconds)) return std::nullopt;
  return value;
}

// The text of a TEXT line in CP437; a quoted text keeps its blanks.
std::optional<std::string> text_value(std::string_view raw, std::string& reason) {
  if (!raw.empty() && raw.front() == '"') {
    // The size test catches a lone quote, which would otherwise count as both the opening and the
    // closing one.
    if (raw.size() < 2 || raw.back() != '"') {
      reason = "text opened with \" but not closed";
      return std::nullopt;
    }
    raw = raw.substr(1, raw.size() - 2);
  }
  std::string out;
  std::size_t pos = 0;
  while (pos < raw.size()) {
    const char32_t ch = core::next_utf8(raw, pos);
    // Control codes are refused before the conversion, so that none of them can reach the screen
    // as a character.
    const auto code = ch < 0x20 || ch == 0x7f ? std::nullopt : core::unicode_to_cp437(ch);
    if (!code) {
      reason = "text holds a character that cannot be shown";
      return std::nullopt;
    }
    out += static_cast<char>(*code);
  }
  // Measured after conversion, so the limit counts characters shown, not UTF-8 bytes.
  if (out.size() > kMaxTextLength) {
    reason = "text longer than " + std::to_string(kMaxTextLength) + " characters";
    return std::nullopt;
  }
  return out;
}

// Holds the state of one reading and never resets it as a whole, so each text needs a fresh
// Reader.
class Reader {
 public:
  ShowReading read(std::string_view text);

 private:
  bool header(std::string_view line);
  bool outside(std::string_view keyword);
  bool inside(const std::string& keyword, std::string_view rest);
  bool once(bool& given, std::string_view keyword);
  // Always returns false, so a handler can record the fault and stop the reading in one return
  // statement.
  bool fail(std::string reason) {
    fault_ = ShowFault{line_number_, std::move(reason)};
    return false;
  }

  Show show_;
  std::optional<Scene> scene_;
  bool seen_header_ = false;
  // Whether each setting was already given in the open scene; the values alone cannot tell, since
  // a line may repeat the starting value.
  bool font_given_ = false, colours_given_ = false, background_given_ = false, effect_given_ = false,
       seconds_given_ = false;
  int line_number_ = 0;
  ShowFault fault_;
};

bool Reader::header(std::string_view line) {
  const auto w = words(line);
  if (w.size() != 3 || ascii_upper(w[0]) != "ORNATE" || ascii_upper(w[1]) != "SHOW")
    return fail("not a show file (first line must be ORNATE SHOW 1)");
  if (w[2] != "1") return fail("show format version " + std::string(w[2]) + " is not known");
  seen_header_ = true;
  return true;
}

bool Reader::outside(std::string_view keyword) {
  if (keyword == "SCENE") {
    scene_ = Scene{};
    // Kept so that a missing END, noticed only at the end of the text, is reported at the SCENE
    // line.
    scene_->first_line = line_number_;
    // Cleared with each new scene, or a setting used in one scene would be refused in the next.
    font_given_ = colours_given_ = background_given_ = effect_given_ = seconds_given_ = false;
    return true;
  }
  if (keyword == "END") return fail("END without SCENE");
  return fail(std::string(keyword) + " outside a scene");
}

bool Reader::once(bool& given, std::string_view keyword) {
  if (given) return fail(std::string(keyword) + " given twice in one scene");
  given = true;
  return true;
}

bool Reader::inside(const std::string& keyword, std::string_view rest) {
  Scene& scene = *scene_;
  if (keyword == "END") {
    if (!rest.empty()) return fail("END takes nothing after it");
    // The scene is moved out before the reset, which destroys the object `scene` refers to and
    // sends the next line to outside.
    show_.scenes.push_back(std::move(scene));
    scene_.reset();
    return true;
  }
  if (keyword == "SCENE") return fail("SCENE before the END of the scene above");
  if (keyword == "TEXT") {
    if (static_cast<int>(scene.lines.size()) == kMaxLinesPerScene)
      return fail("more than " + std::to_string(kMaxLinesPerScene) + " TEXT lines in one scene");
    std::string reason;
    auto value = text_value(rest, reason);
    if (!value) return fail(reason);
    scene.lines.push_back(std::move(*value));
    return true;
  }
  if (keyword == "FONT") {
    if (!once(font_given_, keyword)) return false;
    if (!is_font_name(rest)) return fail("FONT needs a font name such as FONT-01");
    // Upper case makes font-01 and FONT-01 the same font for whoever compares names.
    scene.font = ascii_upper(rest);
    return true;
  }
  if (keyword == "COLOURS" || keyword == "COLORS") {
    // Both spellings share one flag, so giving COLOURS and then COLORS counts as twice.
    if (!once(colours_given_, "COLOURS")) return false;
    scene.colours.clear();
    for (const auto w : words(rest)) {
      const auto colour = whole_number(w, 0, 15);
      if (!colour) return fail("COLOURS takes colours 0 to 15");
      scene.colours.push_back(*colour);
    }
    // Drawing takes the first colour and divides by the number of colours, so an empty list must
    // not get through.
    if (scene.colours.empty()) return fail("COLOURS takes colours 0 to 15");
    return true;
  }
  if (keyword == "BACKGROUND") {
    if (!once(background_given_, keyword)) return false;
    const auto colour = whole_number(rest, 0, 7);
    if (!colour) return fail("BACKGROUND takes one colour 0 to 7");
    scene.background = *colour;
    return true;
  }
  if (keyword == "EFFECT") {
    if (!once(effect_given_, keyword)) return false;
    const std::string effect = ascii_upper(rest);
    if (effect == "STILL")
      scene.effect = Effect::still;
    else if (effect == "SCROLL")
      scene.effect = Effect::scroll;
    else if (effect == "CYCLE")
      scene.effect = Effect::cycle;
    else
      return fail("EFFECT is STILL, SCROLL or CYCLE");
    return true;
  }
  if (keyword == "SECONDS") {
    if (!once(seconds_given_, keyword)) return false;
    const auto seconds = seconds_value(rest);
    if (!seconds) return fail("SECONDS takes a number from 0.1 to 60");
    scene.seconds = *seconds;
    return true;
  }
  return fail("unknown keyword " + keyword);
}

ShowReading Reader::read(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // `<=` together with the min lets a last line without a newline be read; `start` then passes the
  // size and ends the loop. The empty line after a final newline is skipped below.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and # lines are skipped, so faults carry the line number an editor
    // shows.
    ++line_number_;
    // Must come before trim, which removes only blanks and tabs and would stop at the carriage
    // return.
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;
    std::string_view rest;
    const std::string keyword = ascii_upper(first_word(line, rest));
    const bool ok = !seen_header_ ? header(line) : scene_ ? inside(keyword, rest) : outside(keyword);
    if (!ok) return ShowReading{std::nullopt, fault_};
  }
  if (!seen_header_) return ShowReading{std::nullopt, {0, "not a show file (it is empty)"}};
  if (scene_) return ShowReading{std::nullopt, {scene_->first_line, "SCENE without END"}};
  if (show_.scenes.empty()) return ShowReading{std::nullopt, {0, "the show has no scenes"}};
  return ShowReading{std::move(show_), {}};
}

}  // namespace

bool is_font_name(std::string_view name) {
  // At least one character must follow the five of "FONT-", giving names of 6 to 32.
  if (name.size() <= 5 || name.size() > 32 || ascii_upper(name.substr(0, 5)) != "FONT-") return false;
  for (const char c : name.substr(5)) {
    const auto u = static_cast<unsigned char>(c);
    // Refuses dots, slashes and blanks, so the name stays a single plain word to which an
    // extension can be added.
    if (!std::isalnum(u) && c != '_' && c != '-') return false;
  }
  return true;
}

ShowReading read_show(std::string_view text) {
  return Reader{}.read(text);
}

}  // namespace ornate
