// Reading BDF text fonts and PSF console fonts. BDF encodings must be Unicode
// (ISO10646) or Latin-1; a PSF without a Unicode table is taken as CP437.
#include "bitmap_font.hpp"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "core/cp437.hpp"
#include "error.hpp"

namespace fontsmith {

bool BitmapGlyph::has_ink() const {
  return std::any_of(pixels.begin(), pixels.end(),
                     [](const PixelRow& r) { return std::find(r.begin(), r.end(), true) != r.end(); });
}

namespace {

PixelRow hex_row(const std::string& hex, int width) {
  PixelRow row(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    std::size_t digit = static_cast<std::size_t>(x / 4);
    if (digit >= hex.size()) break;
    int v = std::stoi(hex.substr(digit, 1), nullptr, 16);
    row[static_cast<std::size_t>(x)] = (v >> (3 - x % 4)) & 1;
  }
  return row;
}

std::string unquote(std::string s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

BitmapFont parse_bdf(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  std::string line;
  if (!std::getline(in, line) || line.rfind("STARTFONT", 0) != 0)
    throw Error("not a BDF font (no STARTFONT)");
  BitmapFont font;
  std::string registry, encoding_name;
  BitmapGlyph glyph;
  long encoding = -1;
  int bbx_w = 0, bbx_h = 0, bbx_x = 0, bbx_y = 0;
  try {
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::istringstream words(line);
      std::string key;
      words >> key;
      if (key == "FONT_ASCENT") {
        words >> font.ascent;
      } else if (key == "FONT_DESCENT") {
        words >> font.descent;
      } else if (key == "CHARSET_REGISTRY") {
        std::getline(words >> std::ws, registry);
        registry = unquote(registry);
      } else if (key == "CHARSET_ENCODING") {
        std::getline(words >> std::ws, encoding_name);
        encoding_name = unquote(encoding_name);
      } else if (key == "COPYRIGHT" || key == "NOTICE") {
        std::string text;
        std::getline(words >> std::ws, text);
        font.header.push_back(unquote(text));
      } else if (key == "COMMENT") {
        std::string text;
        std::getline(words >> std::ws, text);
        font.header.push_back(text);
      } else if (key == "STARTCHAR") {
        glyph = BitmapGlyph{};
        encoding = -1;
      } else if (key == "ENCODING") {
        words >> encoding;
      } else if (key == "DWIDTH") {
        words >> glyph.advance;
      } else if (key == "BBX") {
        words >> bbx_w >> bbx_h >> bbx_x >> bbx_y;
      } else if (key == "BITMAP") {
        // Banner pictures are small; a box beyond this is a damaged file, not a font.
        constexpr int kLimit = 256;
        // Ranges, not abs(): an offset read as INT_MIN has no absolute value.
        const auto within = [](int value, int low) { return value >= low && value <= kLimit; };
        if (!within(bbx_w, 0) || !within(bbx_h, 0) || !within(bbx_x, -kLimit) || !within(bbx_y, -kLimit) ||
            !within(glyph.advance, 0))
          throw Error("damaged BDF glyph box: " + std::to_string(bbx_w) + " x " + std::to_string(bbx_h));
        glyph.left = bbx_x;
        glyph.top = bbx_y + bbx_h;
        for (int r = 0; r < bbx_h && std::getline(in, line); ++r) {
          if (!line.empty() && line.back() == '\r') line.pop_back();
          glyph.pixels.push_back(hex_row(line, bbx_w));
        }
      } else if (key == "ENDCHAR") {
        bool unicode = registry == "ISO10646" || (registry == "ISO8859" && encoding_name == "1");
        if (!unicode)
          throw Error("BDF encoding " + registry + "-" + encoding_name +
                      " is not Unicode or Latin-1; convert the font to ISO10646-1 first");
        if (encoding >= 0 && encoding <= 0x10FFFF) font.glyphs[static_cast<char32_t>(encoding)] = glyph;
      }
    }
  } catch (const std::invalid_argument&) {
    throw Error("damaged BDF bitmap line: " + line);
  }
  if (font.glyphs.empty()) throw Error("the BDF font has no glyphs");
  return font;
}

namespace {

std::uint32_t le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// The baseline of a console font: under the lowest ink row of H (or of the
// first capital there is, or the cell's bottom).
int baseline_from_capitals(const std::vector<BitmapGlyph>& glyphs, int cell_height, int h_index) {
  if (h_index < 0 || h_index >= static_cast<int>(glyphs.size())) return cell_height;
  const auto& px = glyphs[static_cast<std::size_t>(h_index)].pixels;
  for (int r = static_cast<int>(px.size()) - 1; r >= 0; --r)
    if (std::find(px[static_cast<std::size_t>(r)].begin(), px[static_cast<std::size_t>(r)].end(), true) !=
        px[static_cast<std::size_t>(r)].end())
      return r + 1;
  return cell_height;
}

}  // namespace

bool is_psf(std::string_view b) {
  return (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0x36 &&
          static_cast<unsigned char>(b[1]) == 0x04) ||
         (b.size() >= 32 && le32(b, 0) == 0x864AB572u);
}

BitmapFont parse_psf(std::string_view b) {
  if (!is_psf(b)) throw Error("not a PSF font");
  std::size_t count = 0, row_bytes = 1, header = 4, table = 0;
  int width = 8, height = 0;
  bool has_table = false, utf8_table = false;
  if (static_cast<unsigned char>(b[0]) == 0x36) {
    int mode = static_cast<unsigned char>(b[2]);
    height = static_cast<unsigned char>(b[3]);
    count = (mode & 1) ? 512 : 256;
    has_table = (mode & 6) != 0;
  } else {
    header = le32(b, 8);
    has_table = le32(b, 12) & 1;
    utf8_table = true;
    count = le32(b, 16);
    // The sizes are checked before any arithmetic on them.
    if (le32(b, 24) < 1 || le32(b, 24) > 64 || le32(b, 28) < 1 || le32(b, 28) > 64)
      throw Error("damaged PSF header");
    height = static_cast<int>(le32(b, 24));
    width = static_cast<int>(le32(b, 28));
    row_bytes = static_cast<std::size_t>((width + 7) / 8);
    if (le32(b, 20) != row_bytes * static_cast<std::size_t>(height)) throw Error("damaged PSF header");
  }
  if (height < 1 || height > 64 || width < 1 || width > 64 || count > 65536)
    throw Error("damaged PSF header");
  std::size_t glyph_bytes = row_bytes * static_cast<std::size_t>(height);
  table = header + count * glyph_bytes;
  if (table > b.size()) throw Error("the PSF font ends inside its glyphs");

  std::vector<BitmapGlyph> glyphs(count);
  for (std::size_t g = 0; g < count; ++g) {
    BitmapGlyph& glyph = glyphs[g];
    glyph.advance = width;
    for (int r = 0; r < height; ++r) {
      PixelRow row(static_cast<std::size_t>(width));
      for (int x = 0; x < width; ++x) {
        auto byte =
            static_cast<unsigned char>(b[header + g * glyph_bytes + static_cast<std::size_t>(r) * row_bytes +
                                         static_cast<std::size_t>(x / 8)]);
        row[static_cast<std::size_t>(x)] = (byte >> (7 - x % 8)) & 1;
      }
      glyph.pixels.push_back(std::move(row));
    }
  }

  // Unicode of each glyph: from the table, else the glyph's CP437 code.
  std::vector<std::vector<char32_t>> chars(count);
  if (has_table) {
    std::size_t pos = table;
    for (std::size_t g = 0; g < count && pos < b.size(); ++g) {
      bool sequence = false;
      if (utf8_table) {
        while (pos < b.size() && static_cast<unsigned char>(b[pos]) != 0xFF) {
          if (static_cast<unsigned char>(b[pos]) == 0xFE) {
            sequence = true;
            ++pos;
            continue;
          }
          char32_t ch = core::next_utf8(b, pos);
          if (!sequence) chars[g].push_back(ch);
        }
        ++pos;
      } else {
        while (pos + 1 < b.size()) {
          std::uint32_t v =
              static_cast<unsigned char>(b[pos]) | (static_cast<unsigned char>(b[pos + 1]) << 8);
          pos += 2;
          if (v == 0xFFFF) break;
          if (v == 0xFFFE)
            sequence = true;
          else if (!sequence)
            chars[g].push_back(v);
        }
      }
    }
  } else {
    for (std::size_t g = 1; g < count && g < 256; ++g)
      chars[g].push_back(core::cp437_to_unicode(static_cast<std::uint8_t>(g)));
  }

  BitmapFont font;
  int h_index = -1;
  for (char32_t capital : std::u32string(U"HABCDEFGIJKLMNOPQRSTUVWXYZ")) {
    for (std::size_t g = 0; g < count && h_index < 0; ++g)
      if (std::find(chars[g].begin(), chars[g].end(), capital) != chars[g].end())
        h_index = static_cast<int>(g);
    if (h_index >= 0) break;
  }
  font.ascent = baseline_from_capitals(glyphs, height, h_index);
  font.descent = height - font.ascent;
  for (std::size_t g = 0; g < count; ++g) {
    glyphs[g].top = font.ascent;
    for (char32_t ch : chars[g]) font.glyphs.emplace(ch, glyphs[g]);
  }
  return font;
}

}  // namespace fontsmith
