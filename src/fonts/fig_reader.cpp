// The FIGfont reader: one line at a time through a few stages. Where the
// standard leaves a damaged font open, it reads as figlet does: a font that
// ends inside a character keeps that character with blank rows, and the
// characters end at the first line that is not a code tag.
#include "fonts/fig_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "core/cp437.hpp"
#include "core/utf8.hpp"
#include "fonts/field_reader.hpp"
#include "fonts/unpack.hpp"

namespace fonts {
namespace {

constexpr std::string_view kFigSignature = "flf2a";
constexpr std::string_view kToiletSignature = "tlf2a";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The required characters after printable ASCII, in their order.
constexpr char32_t kDeutsch[] = {196, 214, 220, 228, 246, 252, 223};
constexpr int kRequired = 95 + 7;
// A row keeps at most kLongestField cells; a line is kept to what can hold them.
constexpr std::size_t kLongestLine = 4 * kLongestField + 64;

char32_t required_code(int index) {
  return index < 95 ? static_cast<char32_t>(32 + index) : kDeutsch[index - 95];
}

// The header's numbers as figlet takes them: each a decimal integer after
// optional blanks, read until a word is not one; what follows is ignored.
// `stop` is where the reading stopped.
std::vector<long long> numbers(std::string_view text, std::size_t& stop) {
  std::vector<long long> out;
  std::size_t pos = 0;
  while (true) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    // A plus sign is allowed, as C's reading of a number allows it.
    const std::size_t from = pos < text.size() && text[pos] == '+' ? pos + 1 : pos;
    long long value = 0;
    const char* first = text.data() + from;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (end == first || (from > pos && *first == '-')) break;
    if (ec != std::errc())
      value = *first == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    out.push_back(value);
    pos = static_cast<std::size_t>(end - text.data());
  }
  stop = pos;
  return out;
}

// A code tag's number, decimal, 0x hex or 0-led octal, read as C reads one: its
// digits may be followed by anything; nullopt when it starts with no number.
std::optional<long long> tag_code(std::string_view line) {
  char text[96];
  const std::size_t n = std::min(line.size(), sizeof text - 1);
  line.copy(text, n);
  text[n] = '\0';
  char* end = nullptr;
  const long long code = std::strtoll(text, &end, 0);
  if (end == text) return std::nullopt;
  return code;
}

// The length of the run of ASCII bytes `text` begins with, eight at a time.
std::size_t ascii_prefix(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t i = 0;
  for (std::uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & kHighBits) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

bool blank_end(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r';
}

}  // namespace

bool FigReader::feed(std::string_view bytes) {
  while (!bytes.empty() && problem_.empty() && !not_utf8_) {
    const std::size_t lf = bytes.find('\n');
    const std::string_view part = bytes.substr(0, lf);
    // A whole line in the piece, as most are, is read where it lies.
    if (line_.empty() && !line_cut_ && lf != std::string_view::npos && part.size() <= kLongestLine) {
      bytes.remove_prefix(lf + 1);
      take_line(part.ends_with('\r') ? part.substr(0, part.size() - 1) : part);
      continue;
    }
    if (line_.size() + part.size() > kLongestLine) line_cut_ = true;
    line_.append(part.substr(0, kLongestLine - std::min(line_.size(), kLongestLine)));
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
    if (!line_cut_ && !line_.empty() && line_.back() == '\r') line_.pop_back();
    take_line(line_);
    line_.clear();
    line_cut_ = false;
  }
  return problem_.empty() && !not_utf8_;
}

FigResult FigReader::finish() {
  if (problem_.empty() && !not_utf8_ && (!line_.empty() || line_cut_)) {
    if (!line_cut_ && line_.back() == '\r') line_.pop_back();
    take_line(line_);
  }
  if (not_utf8_) return {std::nullopt, "not UTF-8"};
  if (problem_.empty() && stage_ == Stage::header) refuse("no flf2a or tlf2a header");
  if (!problem_.empty()) return {std::nullopt, problem_};
  // A font that ends inside a character keeps it, its missing rows blank.
  if (stage_ == Stage::rows || (stage_ == Stage::required && glyph_rows_ > 0)) {
    if (glyph_rows_ == 0) start_glyph();
    for (; glyph_rows_ < font_.height; ++glyph_rows_)
      if (keeping_) glyph_.add_row({});
    end_glyph();
  }
  if (!problem_.empty()) return {std::nullopt, problem_};
  return {std::move(font_), "", ink_};
}

void FigReader::refuse(std::string problem) {
  if (problem_.empty()) problem_ = std::move(problem);
}

bool FigReader::valid_utf8(std::string_view line) const {
  // A line cut short may end inside a character.
  return core::is_utf8(line.substr(ascii_prefix(line)), line_cut_);
}

void FigReader::decode(std::string_view line, std::u32string& out) const {
  // A byte a character while they are ASCII or the font is Latin-1 (most
  // lines of most fonts), one by one from the first UTF-8 sequence on.
  std::size_t pos = utf8_ ? ascii_prefix(line) : line.size();
  out.resize(pos);
  for (std::size_t i = 0; i < pos; ++i) out[i] = static_cast<unsigned char>(line[i]);
  while (pos < line.size()) {
    const auto byte = static_cast<unsigned char>(line[pos]);
    if (byte < 0x80 || !utf8_) {
      out += static_cast<char32_t>(byte);
      ++pos;
    } else {
      out += core::next_utf8(line, pos);
    }
  }
}

void FigReader::take_line(std::string_view line) {
  // A font saved with a byte-order mark is UTF-8 all the same.
  if (stage_ == Stage::header && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  // Every line counts for the guess, even those after the last character.
  if (guessing_ || (stage_ == Stage::header && !latin1_ && line.starts_with(kFigSignature))) {
    if (!valid_utf8(line)) {
      not_utf8_ = true;
      return;
    }
  }
  switch (stage_) {
    case Stage::header:
      header(line);
      return;
    case Stage::comments: {
      decode(line, row_);
      std::string comment;
      for (const char32_t c : row_) core::append_utf8(comment, c);
      comment_bytes_ += comment.size() + sizeof(std::string);
      font_.comments.push_back(std::move(comment));
      if (font_.pictures_bytes() + comment_bytes_ > kLargestPictures) refuse("its comments are too long");
      if (--comments_left_ == 0) stage_ = Stage::required;
      return;
    }
    case Stage::required:
    case Stage::rows:
      glyph_row(line);
      return;
    case Stage::tag:
      tag(line);
      return;
    case Stage::skipped_rows:
      if (--rows_left_ == 0) stage_ = Stage::tag;
      return;
    case Stage::done:
      return;
  }
}

void FigReader::header(std::string_view line) {
  const bool toilet = line.starts_with(kToiletSignature);
  if (!toilet && !line.starts_with(kFigSignature)) {
    refuse("no flf2a or tlf2a header");
    return;
  }
  utf8_ = toilet || !latin1_;
  guessing_ = !toilet && !latin1_;
  decode(line, row_);
  const std::u32string& head = row_;
  if (head.size() < 6) {
    refuse("damaged header (no hardblank)");
    return;
  }
  hardblank_ = head[5];
  std::string rest;
  for (std::size_t i = 6; i < head.size(); ++i) core::append_utf8(rest, head[i]);
  std::size_t stop = 0;
  const std::vector<long long> v = numbers(rest, stop);
  if (v.size() < 5) {
    static constexpr const char* kFields[] = {"height", "baseline", "max_length", "old_layout",
                                              "comment lines"};
    const std::string_view word = std::string_view(rest).substr(stop, rest.find_first_of(" \t", stop) - stop);
    refuse("damaged header (" + std::string(kFields[v.size()]) +
           (word.empty() ? " missing)" : " \"" + std::string(word.substr(0, 20)) + "\")"));
    return;
  }
  if (v[0] < 1 || v[0] > kTallestFigFont) {
    refuse("damaged header (height " + std::to_string(v[0]) + ")");
    return;
  }
  if (v[4] < 0 || v[4] > std::numeric_limits<int>::max()) {
    refuse("damaged header (comment lines " + std::to_string(v[4]) + ")");
    return;
  }
  const auto as_int = [](long long x) {
    return static_cast<int>(
        std::clamp<long long>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  font_.height = as_int(v[0]);
  font_.baseline = as_int(v[1]);
  font_.max_length = as_int(v[2]);
  font_.old_layout = as_int(v[3]);
  comments_left_ = as_int(v[4]);
  if (v.size() > 5 && v[5] == 1) font_.direction = PrintDirection::right_to_left;
  if (v.size() > 6) font_.full_layout = as_int(v[6]);
  stage_ = comments_left_ > 0 ? Stage::comments : Stage::required;
}

// A row of a character: trailing blanks go, then the end mark and its repeats;
// the hardblank becomes kHardblank.
void FigReader::start_glyph() {
  const char32_t ch = stage_ == Stage::required ? required_code(required_) : code_;
  keeping_ = wanted_.empty() || std::binary_search(wanted_.begin(), wanted_.end(), ch);
}

void FigReader::glyph_row(std::string_view line) {
  if (glyph_rows_ == 0) start_glyph();
  ++glyph_rows_;
  // A picture not wanted is only looked at for ink, until some picture has it.
  if (!keeping_ && ink_) {
    if (glyph_rows_ == font_.height) end_glyph();
    return;
  }
  std::u32string& row = row_;
  decode(line, row);
  if (!line_cut_) {
    while (!row.empty() && blank_end(row.back())) row.pop_back();
    if (!row.empty()) {
      const char32_t mark = row.back();
      while (!row.empty() && row.back() == mark) row.pop_back();
    }
  }
  if (row.size() > kLongestField) row.resize(kLongestField);
  for (char32_t& c : row) {
    if (c == hardblank_) c = kHardblank;
    ink_ = ink_ || (c != U' ' && c != kHardblank);
  }
  if (keeping_) glyph_.add_row(row);
  if (glyph_rows_ == font_.height) end_glyph();
}

void FigReader::end_glyph() {
  const char32_t ch = stage_ == Stage::required ? required_code(required_) : code_;
  if (keeping_) font_.set_glyph(ch, glyph_);
  glyph_.clear();
  glyph_rows_ = 0;
  if (font_.pictures_bytes() + comment_bytes_ > kLargestPictures) {
    refuse("its pictures need more than " + std::to_string(kLargestPictures >> 20) + " MiB");
    return;
  }
  if (stage_ == Stage::required && ++required_ < kRequired) return;
  stage_ = Stage::tag;
}

void FigReader::tag(std::string_view line) {
  const auto code = tag_code(line);
  if (!code) {
    stage_ = Stage::done;
    return;
  }
  // Negative codes name a font's translation tables, which control files
  // reach; codes past Unicode, ISO 2022's sets. Those past 32 bits are skipped.
  const auto ch = code_character(*code);
  if (!ch) {
    rows_left_ = font_.height;
    stage_ = Stage::skipped_rows;
    return;
  }
  code_ = *ch;
  stage_ = Stage::rows;
}

FigResult read_fig_font(const std::function<Unpacked(const ByteSink&)>& stream, std::u32string_view wanted) {
  for (const bool latin1 : {false, true}) {
    FigReader reader(latin1, wanted);
    const Unpacked how = stream([&reader](std::string_view piece) { return reader.feed(piece); });
    if (how != Unpacked::whole && how != Unpacked::stopped) return {std::nullopt, unpack_problem(how)};
    if (reader.needs_latin1()) continue;
    return reader.finish();
  }
  return {std::nullopt, "not UTF-8"};
}

FigResult read_fig_font(std::string_view bytes) {
  const Container container = container_of(bytes);
  return read_fig_font([&](const ByteSink& sink) {
    const ByteSource source = [piece = bytes]() mutable { return std::exchange(piece, std::string_view()); };
    return unpack(container, source, sink);
  });
}

std::string unpack_problem(Unpacked how) {
  switch (how) {
    case Unpacked::damaged:
      return "its compressed data is damaged";
    case Unpacked::too_large:
      return "it holds more than " + std::to_string(kLargestUnpacked >> 20) + " MiB";
    case Unpacked::whole:
    case Unpacked::stopped:
      break;
  }
  return "";
}

}  // namespace fonts
