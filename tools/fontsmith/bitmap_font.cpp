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

// The rest of a BDF line after its keyword.
std::string rest_of(std::istringstream& words) {
  std::string text;
  std::getline(words >> std::ws, text);
  return text;
}

struct BdfBox {
  int width = 0, height = 0, x = 0, y = 0;
};

// The BITMAP rows of a glyph, read into `line` so that a damaged one can be shown.
void read_bdf_bitmap(std::istream& in, std::string& line, const BdfBox& box, BitmapGlyph& glyph) {
  // Banner pictures are small; a box beyond this is a damaged file, not a font.
  constexpr int kLimit = 256;
  // Ranges, not abs(): an offset read as INT_MIN has no absolute value.
  const auto within = [](int value, int low) { return value >= low && value <= kLimit; };
  if (!within(box.width, 0) || !within(box.height, 0) || !within(box.x, -kLimit) || !within(box.y, -kLimit) ||
      !within(glyph.advance, 0))
    throw Error("damaged BDF glyph box: " + std::to_string(box.width) + " x " + std::to_string(box.height));
  glyph.left = box.x;
  glyph.top = box.y + box.height;
  for (int r = 0; r < box.height && std::getline(in, line); ++r) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    glyph.pixels.push_back(hex_row(line, box.width));
  }
}

void require_unicode(const std::string& registry, const std::string& encoding_name) {
  if (registry == "ISO10646" || (registry == "ISO8859" && encoding_name == "1")) return;
  throw Error(std::string("BDF encoding ")
                  .append(registry)
                  .append("-")
                  .append(encoding_name)
                  .append(" is not Unicode or Latin-1; convert the font to ISO10646-1 first"));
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
  std::string glyph_name;
  // One BITMAP to a glyph: a second one would give rows of another width.
  bool in_glyph = false, bitmap_read = false;
  long encoding = -1;
  BdfBox box;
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
        registry = unquote(rest_of(words));
      } else if (key == "CHARSET_ENCODING") {
        encoding_name = unquote(rest_of(words));
      } else if (key == "COPYRIGHT" || key == "NOTICE") {
        font.header.push_back(unquote(rest_of(words)));
      } else if (key == "COMMENT") {
        font.header.push_back(rest_of(words));
      } else if (key == "STARTCHAR") {
        glyph = BitmapGlyph{};
        glyph_name = rest_of(words);
        in_glyph = true;
        bitmap_read = false;
        encoding = -1;
      } else if (key == "ENCODING") {
        words >> encoding;
      } else if (key == "DWIDTH") {
        words >> glyph.advance;
      } else if (key == "BBX") {
        words >> box.width >> box.height >> box.x >> box.y;
      } else if (key == "BITMAP") {
        if (!in_glyph) throw Error("damaged BDF file: a BITMAP outside STARTCHAR ... ENDCHAR");
        if (bitmap_read) throw Error("damaged BDF glyph " + glyph_name + ": a second BITMAP");
        read_bdf_bitmap(in, line, box, glyph);
        bitmap_read = true;
      } else if (key == "ENDCHAR") {
        in_glyph = false;
        require_unicode(registry, encoding_name);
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

namespace {

// Where a PSF file keeps its glyphs and its Unicode table, from its header.
struct PsfLayout {
  std::size_t count = 0, row_bytes = 1, header = 4, table = 0;
  int width = 8, height = 0;
  bool has_table = false, utf8_table = false;
  std::size_t glyph_bytes() const { return row_bytes * static_cast<std::size_t>(height); }
};

PsfLayout psf_layout(std::string_view b) {
  PsfLayout psf;
  if (static_cast<unsigned char>(b[0]) == 0x36) {
    int mode = static_cast<unsigned char>(b[2]);
    psf.height = static_cast<unsigned char>(b[3]);
    psf.count = (mode & 1) ? 512 : 256;
    psf.has_table = (mode & 6) != 0;
  } else {
    psf.header = le32(b, 8);
    psf.has_table = le32(b, 12) & 1;
    psf.utf8_table = true;
    psf.count = le32(b, 16);
    // The sizes are checked before any arithmetic on them.
    if (le32(b, 24) < 1 || le32(b, 24) > 64 || le32(b, 28) < 1 || le32(b, 28) > 64)
      throw Error("damaged PSF header");
    psf.height = static_cast<int>(le32(b, 24));
    psf.width = static_cast<int>(le32(b, 28));
    psf.row_bytes = static_cast<std::size_t>((psf.width + 7) / 8);
    if (le32(b, 20) != psf.glyph_bytes()) throw Error("damaged PSF header");
  }
  if (psf.height < 1 || psf.height > 64 || psf.width < 1 || psf.width > 64 || psf.count > 65536)
    throw Error("damaged PSF header");
  psf.table = psf.header + psf.count * psf.glyph_bytes();
  if (psf.table > b.size()) throw Error("the PSF font ends inside its glyphs");
  return psf;
}

std::vector<BitmapGlyph> psf_glyphs(std::string_view b, const PsfLayout& psf) {
  std::vector<BitmapGlyph> glyphs(psf.count);
  for (std::size_t g = 0; g < psf.count; ++g) {
    BitmapGlyph& glyph = glyphs[g];
    glyph.advance = psf.width;
    const std::size_t start = psf.header + g * psf.glyph_bytes();
    for (int r = 0; r < psf.height; ++r) {
      PixelRow row(static_cast<std::size_t>(psf.width));
      for (int x = 0; x < psf.width; ++x) {
        const std::size_t at =
            start + static_cast<std::size_t>(r) * psf.row_bytes + static_cast<std::size_t>(x / 8);
        row[static_cast<std::size_t>(x)] = (static_cast<unsigned char>(b[at]) >> (7 - x % 8)) & 1;
      }
      glyph.pixels.push_back(std::move(row));
    }
  }
  return glyphs;
}

// One glyph's entry of a PSF2 table: UTF-8 characters up to 0xFF; after a
// 0xFE come sequences, which no single character stands for.
void read_utf8_entry(std::string_view b, std::size_t& pos, std::vector<char32_t>& chars) {
  bool sequence = false;
  while (pos < b.size() && static_cast<unsigned char>(b[pos]) != 0xFF) {
    if (static_cast<unsigned char>(b[pos]) == 0xFE) {
      sequence = true;
      ++pos;
      continue;
    }
    char32_t ch = core::next_utf8(b, pos);
    if (!sequence) chars.push_back(ch);
  }
  ++pos;
}

// The same in a PSF1 table: 16-bit little-endian codes, 0xFFFF ends, 0xFFFE starts sequences.
void read_ucs2_entry(std::string_view b, std::size_t& pos, std::vector<char32_t>& chars) {
  bool sequence = false;
  while (pos + 1 < b.size()) {
    std::uint32_t v = static_cast<unsigned char>(b[pos]) | (static_cast<unsigned char>(b[pos + 1]) << 8);
    pos += 2;
    if (v == 0xFFFF) break;
    if (v == 0xFFFE)
      sequence = true;
    else if (!sequence)
      chars.push_back(v);
  }
}

// Unicode of each glyph: from the table, else the glyph's CP437 code.
std::vector<std::vector<char32_t>> psf_characters(std::string_view b, const PsfLayout& psf) {
  std::vector<std::vector<char32_t>> chars(psf.count);
  if (!psf.has_table) {
    for (std::size_t g = 1; g < psf.count && g < 256; ++g)
      chars[g].push_back(core::cp437_to_unicode(static_cast<std::uint8_t>(g)));
    return chars;
  }
  std::size_t pos = psf.table;
  for (std::size_t g = 0; g < psf.count && pos < b.size(); ++g) {
    if (psf.utf8_table)
      read_utf8_entry(b, pos, chars[g]);
    else
      read_ucs2_entry(b, pos, chars[g]);
  }
  return chars;
}

// The glyph of H, else of the first capital there is; -1 when there is none.
int capital_glyph(const std::vector<std::vector<char32_t>>& chars) {
  for (char32_t capital : std::u32string(U"HABCDEFGIJKLMNOPQRSTUVWXYZ"))
    for (std::size_t g = 0; g < chars.size(); ++g)
      if (std::find(chars[g].begin(), chars[g].end(), capital) != chars[g].end()) return static_cast<int>(g);
  return -1;
}

}  // namespace

BitmapFont parse_psf(std::string_view b) {
  if (!is_psf(b)) throw Error("not a PSF font");
  const PsfLayout psf = psf_layout(b);
  std::vector<BitmapGlyph> glyphs = psf_glyphs(b, psf);
  const std::vector<std::vector<char32_t>> chars = psf_characters(b, psf);
  BitmapFont font;
  font.ascent = baseline_from_capitals(glyphs, psf.height, capital_glyph(chars));
  font.descent = psf.height - font.ascent;
  for (std::size_t g = 0; g < psf.count; ++g) {
    glyphs[g].top = font.ascent;
    for (char32_t ch : chars[g]) font.glyphs.emplace(ch, glyphs[g]);
  }
  return font;
}

}  // namespace fontsmith
