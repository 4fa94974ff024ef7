// Small hand-made FIGfonts for the layout tests, and the banners a text
// gives with them, each as its rows of UTF-8 without trailing blanks.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "banner/typesetter.hpp"
#include "fonts/fig_font.hpp"

namespace fig_fixture {

// A picture from rows of ASCII; '$' stands for the hardblank.
inline fonts::FigGlyph picture(std::initializer_list<std::string_view> rows) {
  fonts::FigGlyph glyph;
  for (std::string_view row : rows) {
    std::u32string cells;
    for (const char c : row) cells += c == '$' ? fonts::kHardblank : static_cast<char32_t>(c);
    glyph.add_row(cells);
  }
  return glyph;
}

inline fonts::FigFont font(int height, std::initializer_list<std::pair<char, fonts::FigGlyph>> pictures) {
  fonts::FigFont f;
  f.height = height;
  for (const auto& [ch, glyph] : pictures) f.set_glyph(static_cast<unsigned char>(ch), glyph);
  return f;
}

inline std::string row_text(const banner::CanvasRow& row) {
  std::string text;
  for (const banner::Cell& cell : row) {
    const char32_t c = cell.ch;
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

using Rows = std::vector<std::string>;

// The banners of an ASCII text, '\n' ending a line of it; letters count from 0.
inline std::vector<banner::Canvas> canvases(const fonts::FigFont& f, const banner::Setting& setting,
                                            std::string_view text) {
  std::vector<banner::Canvas> out;
  banner::Typesetter setter(f, setting, [&out](banner::Canvas& c) { out.push_back(c); });
  std::int32_t letter = 0;
  for (const char c : text) {
    if (c == '\n')
      setter.end_line();
    else
      setter.add(static_cast<unsigned char>(c), letter++);
  }
  return out;
}

inline std::vector<Rows> banners(const fonts::FigFont& f, const banner::Setting& setting,
                                 std::string_view text) {
  std::vector<Rows> out;
  for (const banner::Canvas& c : canvases(f, setting, text)) {
    Rows& rows = out.emplace_back();
    for (const banner::CanvasRow& row : c.rows) rows.push_back(row_text(row));
  }
  return out;
}

}  // namespace fig_fixture
