// Filling every code of a font file, each by the first way the picture
// finder has for it.
#include "font_builder.hpp"

#include <cmath>
#include <functional>
#include <map>

#include "core/cp437.hpp"
#include "error.hpp"
#include "picture_finder.hpp"

namespace fontsmith {

// Turns a source's pictures into one finished picture per code. build_font asks the finder for
// each code, redraws and spaces what comes back, and then makes the two pictures that depend on
// the others: the blank, from the capitals' average width, and the sample, from A, B and C. It
// ends by collecting warnings about what fitting lost and by refusing a font with too wide a
// picture.
std::string describe_code(int code) {
  char32_t ch = core::cp437_to_unicode(static_cast<std::uint8_t>(code));
  std::string text = "code " + std::to_string(code) + " ";
  core::append_utf8(text, ch);
  char hex[16];
  std::snprintf(hex, sizeof hex, " (U+%04X)", static_cast<unsigned>(ch));
  return text + hex;
}

Picture sample_picture(const std::array<Picture, kLastCode + 1>& pictures) {
  Picture sample;
  for (char c : {'A', 'B', 'C'}) {
    Picture wider = beside(sample, pictures[static_cast<unsigned char>(c)]);
    // A is kept whatever its width; a B or C that would pass 42 columns ends the loop, and the
    // narrower picture stands.
    if (wider.width() > kSampleWidth && c != 'A') break;
    sample = wider;
  }
  // A sample of 29 columns gets (42 - 29) / 2 = 6 blanks on its left. With an A wider than 42 the
  // difference is negative, which the cast below would turn into a huge count but for the max.
  int margin = std::max(0, (kSampleWidth - sample.width()) / 2);
  for (Row& r : sample.rows) r.insert(0, static_cast<std::size_t>(margin), U' ');
  return sample;
}

namespace {

double average_capital_width(const std::array<Picture, kLastCode + 1>& pictures) {
  double sum = 0;
  for (int c = 'A'; c <= 'Z'; ++c) sum += pictures[static_cast<std::size_t>(c)].width();
  return sum / 26;
}

}  // namespace

BuiltFont build_font(const SourcePictures& source, const ConvertOptions& options) {
  BuiltFont font;
  font.notes = source.notes;
  PictureFinder filler(source, options.compose, font.notes);
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    // Both are made after the loop, from pictures it fills.
    if (code == ' ' || code == kSampleCode) continue;
    char32_t ch = core::cp437_to_unicode(static_cast<std::uint8_t>(code));
    std::optional<Picture> p = filler.find(ch);
    if (!p) {
      font.notes.push_back(describe_code(code) + ": nothing to draw it from; left blank");
      p = Picture{};
    }
    // Redrawing comes first, so that the spacing is fitted to the final shape.
    if (source.redraw) p = source.redraw(*p);
    ensure_spacing(*p, options.spacing);
    font.pictures[static_cast<std::size_t>(code)] = *p;
  }

  // The blank: the source's own width, but never narrower than half a capital.
  int space = 0;
  if (auto it = source.pictures.find(U' '); it != source.pictures.end()) space = it->second.width();
  // Capitals averaging 9 columns give lround(4.5) = 5, so a source blank of 3 becomes 5. A width
  // set in the options wins over both, even a smaller one.
  int sensible = std::max(2, static_cast<int>(std::lround(average_capital_width(font.pictures) / 2)));
  space = options.space.value_or(std::max(space, sensible));
  Picture blank;
  for (Row& r : blank.rows) r = Row(static_cast<std::size_t>(space), U' ');
  font.pictures[' '] = blank;

  font.pictures[kSampleCode] = sample_picture(font.pictures);

  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    auto own = source.pictures.find(c);
    font.source_capitals +=
        source.drawings.count(c) > 0 ||
        (own != source.pictures.end() && own->second.has_ink() && !is_self_picture(own->second, c));
  }

  // Our own drawings replace what fitting lost.
  std::string names;
  for (char32_t c : source.lost_strokes)
    if (!source.drawings.count(c)) core::append_utf8(names.append(names.empty() ? "" : " "), c);
  if (!names.empty())
    font.warnings.push_back("no choice of rows keeps every horizontal stroke of the source in " + names);
  names.clear();
  for (char32_t c : source.lost_rows)
    if (!source.drawings.count(c)) core::append_utf8(names.append(names.empty() ? "" : " "), c);
  if (!names.empty())
    font.warnings.push_back("fitting into six rows takes from " + names +
                            " a row of the source that no neighbour repeats (their strokes are kept)");

  // Runs last, so the blank and the sample are measured too: a blank of 80 columns set in the
  // options is refused here.
  for (int code = kFirstCode; code <= kLastCode; ++code)
    if (font.pictures[static_cast<std::size_t>(code)].width() > kRowLimit)
      throw Error(describe_code(code) + " is " +
                  std::to_string(font.pictures[static_cast<std::size_t>(code)].width()) +
                  " columns wide; a row holds at most 79");
  return font;
}

}  // namespace fontsmith
