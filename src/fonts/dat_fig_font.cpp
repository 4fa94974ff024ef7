// The glyph table's six rows cut to the first and the last row any picture
// draws in, so that banners stacked one under another keep the font's own
// spacing and a blank row inside a banner stays where it is.
#include "fonts/dat_fig_font.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cp437.hpp"

namespace fonts {
namespace {

constexpr int kFieldsPerCode = kGlyphRows - 1;  // rows 1..6
constexpr std::size_t kFields = std::size_t{kLastCode} * kFieldsPerCode;

bool draws(std::string_view row) {
  return row.find_first_not_of(' ') != std::string_view::npos;
}

// A font file's fields in one block of text, each row a piece of it: reading
// a font this way makes one allocation that grows, not one per row.
class FieldRows {
 public:
  explicit FieldRows(FieldReader& fields) {
    text_.reserve(fields.held());
    std::size_t n = 0;
    for (; n < kFields && fields.append_field(text_); ++n)
      ends_[n + 1] = static_cast<std::uint32_t>(text_.size());
    std::fill(ends_.begin() + static_cast<std::ptrdiff_t>(n) + 1, ends_.end(), ends_[n]);
  }
  bool any() const { return !text_.empty(); }
  std::string_view operator()(int code, int row) const {
    const auto i = static_cast<std::size_t>((code - 1) * kFieldsPerCode + row - 1);
    return std::string_view(text_).substr(ends_[i], ends_[i + 1] - ends_[i]);
  }

 private:
  std::string text_;
  std::array<std::uint32_t, kFields + 1> ends_{};
};

// `rows(code, r)` is row r (1..6) of a code's picture.
template <typename Rows>
FigFont cut_to_drawn_rows(const Rows& rows) {
  int first = kGlyphRows, last = 0;
  int pictures = 0;
  for (int code = 1; code <= kLastCode; ++code) {
    if (code == kSampleCode) continue;
    bool any = false;
    for (int r = 1; r < kGlyphRows; ++r) {
      const std::string_view row = rows(code, r);
      any = any || !row.empty();
      if (draws(row)) {
        first = std::min(first, r);
        last = std::max(last, r);
      }
    }
    pictures += any ? 1 : 0;
  }
  FigFont font;
  font.old_layout = -1;
  font.full_layout = 0;
  if (last == 0) return font;  // no picture draws anything
  font.height = last - first + 1;
  font.baseline = font.height;
  font.reserve(static_cast<std::size_t>(pictures));
  // Every cell of every picture is looked up: the table at hand, once.
  std::array<char32_t, 256> unicode{};
  for (std::size_t c = 0; c < unicode.size(); ++c)
    unicode[c] = core::cp437_to_unicode(static_cast<std::uint8_t>(c));
  for (int code = 1; code <= kLastCode; ++code) {
    if (code == kSampleCode) continue;
    // A picture is as wide as its widest row, blanks included; rows outside the cut count too.
    std::size_t width = 0;
    bool any = false;
    for (int r = 1; r < kGlyphRows; ++r) {
      const std::size_t size = rows(code, r).size();
      width = std::max(width, size);
      any = any || size > 0;
    }
    if (!any) continue;
    // The rows one after another at the picture's width, blanks after a shorter one.
    std::u32string cells(width * static_cast<std::size_t>(font.height), U' ');
    auto at = cells.begin();
    for (int r = first; r <= last; ++r, at += static_cast<std::ptrdiff_t>(width)) {
      const std::string_view row = rows(code, r);
      std::transform(row.begin(), row.end(), at,
                     [&unicode](char c) { return unicode[static_cast<std::uint8_t>(c)]; });
    }
    font.set_glyph(unicode[static_cast<std::size_t>(code)], FigGlyph(std::move(cells), font.height));
  }
  return font;
}

}  // namespace

FigFont dat_fig_font(const GlyphTable& table, int slot) {
  return cut_to_drawn_rows(
      [&](int code, int row) -> std::string_view { return table.entry(slot, code, row); });
}

DatFigFont read_dat_fig_font(FieldReader& fields) {
  const FieldRows rows(fields);
  return DatFigFont{cut_to_drawn_rows(rows), rows.any()};
}

}  // namespace fonts
