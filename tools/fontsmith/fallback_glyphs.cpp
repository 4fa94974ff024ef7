// Fallback bitmaps for the characters a source font may lack (the pictographs
// of codes 1-31 and 127, signs, punctuation): the public-domain misc-fixed 6x12
// and 5x7 cells of xfonts-base, and a few small pictographs drawn here.
#include "fallback_glyphs.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "picture.hpp"

namespace fontsmith {
namespace {

// Supplies a bitmap for a character from constant tables and fits it to the height of a font's
// capitals. fallback_bitmap chooses a table by capital height and stroke weight, find or drawn
// turns the entry into a BitmapGlyph, scaled enlarges it for bold fonts, and fit_height brings it
// to the wanted height. The steps share one convention: top is the number of pixel rows above the
// baseline, so row r lies top - 1 - r rows over the lowest of them.
struct Cell {
  char32_t ch;
  // Two hex digits for each pixel row, from the top down, with the leftmost pixel in the highest
  // bit: 24 digits for a cell 12 high, 14 for one 7 high.
  std::string_view rows;
};

// Cells 6 wide, 12 high, baseline under row 10.
constexpr Cell k6x12[] = {
    {0x263A, "00007088D8D888D8A8887000"}, {0x263B, "000070F8A8A8F8A8D8F87000"},
    {0x2665, "000050F8F8F8F87070200000"}, {0x2666, "0000207070F8F87070200000"},
    {0x2663, "00007070A8F8F8A820700000"}, {0x2660, "000020207070F8F820700000"},
    {0x2022, "000000003078783000000000"}, {0x25D8, "FCFCFCFCCC8484CCFCFCFCFC"},
    {0x25CB, "000000003048848448300000"}, {0x25D9, "FCFCFCCCB47878B4CCFCFCFC"},
    {0x2642, "0000001C0C74888888700000"}, {0x2640, "000000007088888870207020"},
    {0x266A, "0000002030282020E0C00000"}, {0x266B, "00006058484848C8D8180000"},
    {0x263C, "000020208820502088202000"}, {0x25BA, "00000000C0F0FCF0C0000000"},
    {0x25C4, "000000000C3CFC3C0C000000"}, {0x2195, "0000002070A820A870200000"},
    {0x203C, "000000505050505000500000"}, {0x00B6, "000078E8E8E8682828280000"},
    {0x00A7, "000038403048483008700000"}, {0x25AC, "00000000FCFCFCFCFC000000"},
    {0x21A8, "0000002070A820A870F80000"}, {0x2191, "0000002070A8202020200000"},
    {0x2193, "00000020202020A870200000"}, {0x2192, "000000002010F81020000000"},
    {0x2190, "000000002040F84020000000"}, {0x221F, "000000000080808080F80000"},
    {0x2194, "000000000050F85000000000"}, {0x25B2, "00000020207070F8F8F80000"},
    {0x25BC, "000000F8F8F8707020200000"}, {0x0021, "000000202020202000200000"},
    {0x0022, "000050505000000000000000"}, {0x0023, "0000000050F85050F8500000"},
    {0x0024, "00002070A8A07028A8702000"}, {0x0025, "000000C8C810204098980000"},
    {0x0026, "00000040A0A040A890680000"}, {0x0027, "000020202000000000000000"},
    {0x0028, "000010202040404020201000"}, {0x0029, "000040202010101020204000"},
    {0x002A, "00000020A8702070A8200000"}, {0x002B, "000000002020F82020000000"},
    {0x002C, "00000000000000006060C000"}, {0x002D, "000000000000F80000000000"},
    {0x002E, "000000000000000060600000"}, {0x002F, "000000081010204040800000"},
    {0x0030, "000000304848484848300000"}, {0x0031, "000000206020202020700000"},
    {0x0032, "000000708808102040F80000"}, {0x0033, "000000F80810300888700000"},
    {0x0034, "00000010305090F810100000"}, {0x0035, "000000F880F0080888700000"},
    {0x0036, "000000304080F08888700000"}, {0x0037, "000000F80810102020200000"},
    {0x0038, "000000708888708888700000"}, {0x0039, "000000708888780810600000"},
    {0x003A, "000000000060600060600000"}, {0x003B, "00000000006060006060C000"},
    {0x003C, "000000001020402010000000"}, {0x003D, "0000000000F800F800000000"},
    {0x003E, "000000004020102040000000"}, {0x003F, "000000708810202000200000"},
    {0x0040, "0000007088B8A8B880700000"}, {0x0041, "000000708888F88888880000"},
    {0x0042, "000000F04848704848F00000"}, {0x0043, "000000708880808088700000"},
    {0x0044, "000000F04848484848F00000"}, {0x0045, "000000F88080F08080F80000"},
    {0x0046, "000000F88080F08080800000"}, {0x0047, "000000708880809888700000"},
    {0x0048, "000000888888F88888880000"}, {0x0049, "000000702020202020700000"},
    {0x004A, "000000381010101090600000"}, {0x004B, "0000008890A0C0A090880000"},
    {0x004C, "000000808080808080F80000"}, {0x004D, "00000088D8A8888888880000"},
    {0x004E, "0000008888C8A89888880000"}, {0x004F, "000000708888888888700000"},
    {0x0050, "000000F08888F08080800000"}, {0x0051, "00000070888888A890680000"},
    {0x0052, "000000F08888F0A090880000"}, {0x0053, "000000708880700888700000"},
    {0x0054, "000000F82020202020200000"}, {0x0055, "000000888888888888700000"},
    {0x0056, "000000888888885050200000"}, {0x0057, "00000088888888A8A8500000"},
    {0x0058, "000000888850205088880000"}, {0x0059, "000000888850202020200000"},
    {0x005A, "000000F80810204080F80000"}, {0x005B, "000070404040404040407000"},
    {0x005C, "000000804040201010080000"}, {0x005D, "000070101010101010107000"},
    {0x005E, "000020508800000000000000"}, {0x005F, "0000000000000000000000F8"},
    {0x0060, "000040201000000000000000"}, {0x0061, "000000000070087888780000"},
    {0x0062, "0000008080F0888888F00000"}, {0x0063, "000000000070888088700000"},
    {0x0064, "000000080878888888780000"}, {0x0065, "00000000007088F080700000"},
    {0x0066, "000000304840E04040400000"}, {0x0067, "000000000070888888780870"},
    {0x0068, "0000008080F0888888880000"}, {0x0069, "000000200060202020700000"},
    {0x006A, "000000080018080808084830"}, {0x006B, "00000080808890E090880000"},
    {0x006C, "000000602020202020700000"}, {0x006D, "0000000000D0A8A8A8A80000"},
    {0x006E, "0000000000B0C88888880000"}, {0x006F, "000000000070888888700000"},
    {0x0070, "0000000000F0888888F08080"}, {0x0071, "000000000078888888780808"},
    {0x0072, "0000000000B0C88080800000"}, {0x0073, "000000000078807008F00000"},
    {0x0074, "0000002020F8202020180000"}, {0x0075, "000000000088888898680000"},
    {0x0076, "000000000088888850200000"}, {0x0077, "00000000008888A8A8500000"},
    {0x0078, "000000000088502050880000"}, {0x0079, "000000000088888850204080"},
    {0x007A, "0000000000F8102040F80000"}, {0x007B, "000010202020402020201000"},
    {0x007C, "000020202020202020202000"}, {0x007D, "000040202020102020204000"},
    {0x007E, "000000000048A89000000000"}, {0x2302, "000000205088888888F80000"},
    {0x00A2, "000000002070A8A0A8702000"}, {0x00A3, "000000304840E04048B00000"},
    {0x00A5, "0000008850F820F820200000"}, {0x20A7, "0000006050F8506040400000"},
    {0x0192, "000000102820702020A04000"},
};

// Cells 5 wide, 7 high, baseline under row 6.
constexpr Cell k5x7[] = {
    {0x263A, "70D888D8A87000"}, {0x263B, "70A8F8A8D87000"}, {0x2665, "50F8F870702000"},
    {0x2666, "2070F8F8702000"}, {0x2663, "7070A8F8A82070"}, {0x2660, "2070F8F8207000"},
    {0x2022, "000060F0F06000"}, {0x25D8, "F8F8D888D8F8F8"}, {0x25CB, "00708888887000"},
    {0x25D9, "F8F8D8A8D8F8F8"}, {0x2642, "381868A0400000"}, {0x2640, "00205020702000"},
    {0x266A, "20302860E04000"}, {0x266B, "605848C8D81800"}, {0x263C, "20A870D870A820"},
    {0x25BA, "0080E0F8E08000"}, {0x25C4, "000838F8380800"}, {0x2195, "20702020702000"},
    {0x203C, "50505050005000"}, {0x00B6, "70D0D050505000"}, {0x00A7, "30406050301060"},
    {0x25AC, "0000F8F8F80000"}, {0x21A8, "20702020702070"}, {0x2191, "20702020202000"},
    {0x2193, "20202020702000"}, {0x2192, "000020F0200000"}, {0x2190, "000040F0400000"},
    {0x221F, "0000808080F000"}, {0x2194, "000050F8500000"}, {0x25B2, "20207070F8F800"},
    {0x25BC, "F8F87070202000"}, {0x0021, "20202020002000"}, {0x0022, "50505000000000"},
    {0x0023, "0050F850F85000"}, {0x0024, "0070A070287000"}, {0x0025, "80902040901000"},
    {0x0026, "0040A040A05000"}, {0x0027, "20202000000000"}, {0x0028, "20404040402000"},
    {0x0029, "40202020204000"}, {0x002A, "00502070205000"}, {0x002B, "002020F8202000"},
    {0x002C, "00000000302040"}, {0x002D, "000000F0000000"}, {0x002E, "00000000606000"},
    {0x002F, "00102040800000"}, {0x0030, "20505050502000"}, {0x0031, "20602020207000"},
    {0x0032, "6090102040F000"}, {0x0033, "F0106010906000"}, {0x0034, "2060A0F0202000"},
    {0x0035, "F080E010906000"}, {0x0036, "6080E090906000"}, {0x0037, "F0102020404000"},
    {0x0038, "60906090906000"}, {0x0039, "60909070106000"}, {0x003A, "00606000606000"},
    {0x003B, "00606000604080"}, {0x003C, "00102040201000"}, {0x003D, "0000F000F00000"},
    {0x003E, "00402010204000"}, {0x003F, "20501020002000"}, {0x0040, "6090B0B0806000"},
    {0x0041, "609090F0909000"}, {0x0042, "E090E09090E000"}, {0x0043, "60908080906000"},
    {0x0044, "E090909090E000"}, {0x0045, "F080E08080F000"}, {0x0046, "F080E080808000"},
    {0x0047, "609080B0907000"}, {0x0048, "9090F090909000"}, {0x0049, "70202020207000"},
    {0x004A, "10101010906000"}, {0x004B, "90A0C0C0A09000"}, {0x004C, "8080808080F000"},
    {0x004D, "90F0F090909000"}, {0x004E, "90D0D0B0B09000"}, {0x004F, "60909090906000"},
    {0x0050, "E09090E0808000"}, {0x0051, "60909090D06010"}, {0x0052, "E09090E0A09000"},
    {0x0053, "60904020906000"}, {0x0054, "70202020202000"}, {0x0055, "90909090906000"},
    {0x0056, "90909090606000"}, {0x0057, "909090F0F09000"}, {0x0058, "90906060909000"},
    {0x0059, "50505020202000"}, {0x005A, "F010204080F000"}, {0x005B, "70404040407000"},
    {0x005C, "00804020100000"}, {0x005D, "70101010107000"}, {0x005E, "20500000000000"},
    {0x005F, "0000000000F000"}, {0x0060, "40200000000000"}, {0x0061, "00007090B05000"},
    {0x0062, "8080E09090E000"}, {0x0063, "00006080806000"}, {0x0064, "10107090907000"},
    {0x0065, "000060B0C06000"}, {0x0066, "205040E0404000"}, {0x0067, "00007090608070"},
    {0x0068, "8080E090909000"}, {0x0069, "20006020207000"}, {0x006A, "10001010105020"},
    {0x006B, "8080A0C0A09000"}, {0x006C, "60202020207000"}, {0x006D, "0000A0F0909000"},
    {0x006E, "0000E090909000"}, {0x006F, "00006090906000"}, {0x0070, "0000E09090E080"},
    {0x0071, "00007090907010"}, {0x0072, "0000E090808000"}, {0x0073, "000070C030E000"},
    {0x0074, "4040E040403000"}, {0x0075, "00009090907000"}, {0x0076, "00005050502000"},
    {0x0077, "00009090F0F000"}, {0x0078, "00009060609000"}, {0x0079, "00009090502040"},
    {0x007A, "0000F02040F000"}, {0x007B, "10206020201000"}, {0x007C, "20202020202000"},
    {0x007D, "40203020204000"}, {0x007E, "50A00000000000"}, {0x2302, "0020508888F800"},
    {0x00A2, "002070A0A07020"}, {0x00A3, "003040E040B000"}, {0x00A5, "50502070202000"},
    {0x20A7, "6050F870404000"}, {0x0192, "205040E0404080"},
};

// Our own drawings of the pictographs the function keys type and their
// neighbours, for small fonts: the 5x7 cells are too small to show them.
struct Drawn {
  char32_t ch;
  // An empty string ends the picture early, which is how a five-row drawing fits in six places.
  std::array<std::string_view, 6> rows;  // '#' ink, six rows above the baseline
};
// The rows of an entry must be equally long, since drawn takes the advance from the first one
// alone: seven columns here give an advance of 8.
constexpr Drawn kSmallDrawn[] = {
    {U'☺', {".#####.", "#.....#", "#.#.#.#", "#.....#", "#.###.#", ".#####."}},
    {U'☻', {".#####.", "#######", "##.#.##", "#######", "##...##", ".#####."}},
    {U'♥', {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."}},
    {U'♦', {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###.."}},
    {U'♣', {"..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#..."}},
    {U'♠', {"...#...", "..###..", ".#####.", "#######", "##.#.##", "...#..."}},
    {U'⌂', {"...#...", "..#.#..", ".#...#.", "#.....#", "#.....#", "#######"}},
};
// The same, five rows high, for fonts whose capitals are.
constexpr Drawn kFiveRowDrawn[] = {
    {U'☺', {".#####.", "#.#.#.#", "#.....#", "#.###.#", ".#####.", ""}},
    {U'☻', {".#####.", "##.#.##", "#######", "##...##", ".#####.", ""}},
    {U'⌂', {"...#...", "..#.#..", ".#...#.", "#.....#", "#######", ""}},
};

// The ascent becomes top and thereby fixes the baseline. The 6x12 letter A, for example, has ink
// in rows 3 to 9; with an ascent of 10 its lowest ink is at level 0 and its highest at level 6, so
// it stands 7 pixels high, and rows 10 and 11 lie below the baseline.
BitmapGlyph to_glyph(std::string_view hex, int width, int ascent) {
  BitmapGlyph g;
  g.advance = width;
  g.left = 0;
  g.top = ascent;
  // Understands 0-9 and capital A-F; a small letter would give a value above 15, so table entries
  // must keep to capitals.
  auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    int byte = nibble(hex[i]) * 16 + nibble(hex[i + 1]);
    std::vector<bool> row(static_cast<std::size_t>(width));
    // Bit 7 is the left edge, so 0x70 at width 6 reads as blank, three ink, two blank. Bits past
    // the width are dropped, and one byte a row limits a cell to 8 columns.
    for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = (byte >> (7 - x)) & 1;
    g.pixels.push_back(std::move(row));
  }
  return g;
}

// Width and ascent belong to the table, not to its entries, so the caller must pass the pair that
// fits: 6 and 10 for k6x12, 5 and 6 for k5x7. A character without an entry gives nullopt.
template <std::size_t N>
std::optional<BitmapGlyph> find(const Cell (&table)[N], char32_t ch, int width, int ascent) {
  auto it = std::find_if(std::begin(table), std::end(table), [ch](const Cell& c) { return c.ch == ch; });
  if (it == std::end(table)) return std::nullopt;
  return to_glyph(it->rows, width, ascent);
}

// Each pixel made `across` pixels wide and `down` pixels high.
BitmapGlyph scaled(const BitmapGlyph& g, int across, int down) {
  // top grows with the rows, which keeps the baseline between the same two of them. A 5x7 cell
  // with top 6, made 2 across and 2 down, becomes 10 wide and 14 high with top 12.
  BitmapGlyph out;
  out.advance = g.advance * across;
  out.left = g.left * across;
  out.top = g.top * down;
  for (const PixelRow& r : g.pixels) {
    PixelRow wide;
    for (bool px : r) wide.insert(wide.end(), static_cast<std::size_t>(across), px);
    out.pixels.insert(out.pixels.end(), static_cast<std::size_t>(down), wide);
  }
  return out;
}

// Converts a drawing as find converts a cell, but the size comes from the picture itself: the
// advance is one column more than the first row, leaving a gap before the next character.
template <std::size_t N>
std::optional<BitmapGlyph> drawn(const Drawn (&table)[N], char32_t ch) {
  for (const Drawn& d : table)
    if (d.ch == ch) {
      BitmapGlyph g;
      g.advance = static_cast<int>(d.rows[0].size()) + 1;
      for (std::string_view r : d.rows) {
        if (r.empty()) break;
        PixelRow row;
        for (char c : r) row.push_back(c == '#');
        g.pixels.push_back(std::move(row));
      }
      // The whole drawing stands above the baseline, so top is 6 or, for a five-row drawing, 5;
      // fallback_bitmap reads the difference.
      g.top = g.height();
      return g;
    }
  return std::nullopt;
}

}  // namespace

// Measures the rows from the first inked one to the last and takes one of three ways: a blank
// glyph comes back as it is, one clearly shorter than the capitals keeps its size or is squeezed
// toward the baseline, and the others are cut to their ink and brought to exactly height rows. The
// caller must pass a height and source_caps of at least 1, as source_caps is a divisor and height
// sizes the rows.
BitmapGlyph fit_height(BitmapGlyph g, int source_caps, int height) {
  auto inked = [](const PixelRow& r) { return std::find(r.begin(), r.end(), true) != r.end(); };
  int first = -1, last = -1;
  for (int r = 0; r < g.height(); ++r)
    if (inked(g.pixels[static_cast<std::size_t>(r)])) {
      if (first < 0) first = r;
      last = r;
    }
  // Without ink there are no rows to cut or repeat, and the code below would start from index -1.
  if (first < 0) return g;
  // One row short of the capitals still counts as tall. With source_caps 7, a span of 5 rows, such
  // as the 6x12 letter a, is small, and a span of 6 is stretched or cut like a capital. Ink below
  // the baseline counts in the span too.
  if (last - first + 1 < source_caps - 1) {
    // Taller capitals leave a small glyph at its old size and its old distance from the baseline.
    if (height >= source_caps) return g;
    // A smaller glyph in shorter capitals: its rows above the baseline move
    // down in proportion, rows that meet merging.
    std::vector<PixelRow> above(static_cast<std::size_t>(height),
                                PixelRow(static_cast<std::size_t>(g.width())));
    // Rows under the baseline are set aside unchanged; just the part above it is squeezed.
    std::vector<PixelRow> below;
    for (int r = 0; r < g.height(); ++r) {
      const PixelRow& row = g.pixels[static_cast<std::size_t>(r)];
      int level = g.top - 1 - r;  // 0: the row on the baseline
      if (level < 0) {
        below.push_back(row);
        continue;
      }
      // Scales the level and rounds to the nearest row. With source_caps 6 and height 5, the 5x7
      // quotation mark has ink at levels 5, 4 and 3, which go to 4, 3 and 3, so its lower two rows
      // merge. The min is needed where rounding reaches past the top: level 5 at height 3 gives 18
      // / 6 = 3, while the highest row is 2.
      int to = std::min(height - 1, (level * height + source_caps / 2) / source_caps);
      // Levels count upward but rows are stored from the top down, so level 0 lands in the last
      // row of above.
      PixelRow& out = above[static_cast<std::size_t>(height - 1 - to)];
      // Ink is added with "or", so a blank row arriving later cannot wipe out one already placed
      // there.
      for (std::size_t x = 0; x < row.size(); ++x) out[x] = out[x] || row[x];
    }
    g.pixels = above;
    g.pixels.insert(g.pixels.end(), below.begin(), below.end());
    // above has exactly height rows and below follows it, so this top keeps the baseline between
    // the two parts.
    g.top = height;
    return g;
  }
  const PixelRow blank(static_cast<std::size_t>(g.width()));
  // Blank rows around the ink go first; otherwise they would count toward the height and the glyph
  // would fall short of the capitals.
  std::vector<PixelRow> rows(g.pixels.begin() + first, g.pixels.begin() + last + 1);
  if (static_cast<int>(rows.size()) > height) rows = fit_window(rows, 0, height, blank, inked, pixel_cell);
  // Grows by one row a pass and chooses afresh each time, which spreads the repeats as the middle
  // moves. The 6x12 letter A, stretched from 7 rows to 9, gets both extra rows in its upper legs,
  // where equal rows lie nearest the middle.
  while (static_cast<int>(rows.size()) < height) {
    // The row most like its neighbour is repeated, nearest the middle.
    int n = static_cast<int>(rows.size()), middle = n / 2, pick = 0, best = -1;
    // Row i is compared with the one above it, hence the start at 1. A glyph of a single row skips
    // this loop, and pick stays 0, so that row is the one repeated.
    for (int i = 1; i < n; ++i) {
      int diff =
          row_difference(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(i - 1)], blank);
      // A negative best means nothing has been compared yet. On a tie the row nearer the middle
      // wins, and at equal distance the upper one stays: with middle 3, row 2 is kept over row 4.
      if (best < 0 || diff < best || (diff == best && std::abs(i - middle) < std::abs(pick - middle))) {
        pick = i;
        best = diff;
      }
    }
    // The copy goes next to its original, so the order of the picture is unchanged. vector::insert
    // allows its argument to be an element of the same vector.
    rows.insert(rows.begin() + pick, rows[static_cast<std::size_t>(pick)]);
  }
  g.pixels = rows;
  // The last inked row now rests on the baseline, even if it hung below it in the source.
  g.top = height;
  return g;
}

// Gives nullopt when the tables consulted for this size and weight have no entry for the
// character.
std::optional<BitmapGlyph> fallback_bitmap(char32_t ch, int capital_height, int weight) {
  // The lower limit keeps fit_height from sizing its rows with zero or a negative number; the
  // upper one means that capitals taller than 12 pixels get a glyph made for 12.
  capital_height = std::clamp(capital_height, 1, 12);
  weight = std::clamp(weight, 1, 3);
  // Bold capitals: the 5x7 cells with each pixel `weight` wide (and two
  // high for tall capitals), so strokes match without closing the holes.
  if (weight >= 2) {
    // The drawn pictographs are not consulted here, so a bold font takes even the card suits from
    // the 5x7 cells.
    auto g = find(k5x7, ch, 5, 6);
    if (!g) return std::nullopt;
    // Doubling the rows makes the source capitals 12 high. At height 11 a capital then gives up
    // one row, while at height 9 the undoubled 6 rows are repeated up to 9.
    int down = capital_height >= 10 ? 2 : 1;
    return fit_height(scaled(*g, weight, down), 6 * down, capital_height);
  }
  std::optional<BitmapGlyph> g;
  // Must be the capital height of the table the glyph came from, because fit_height measures and
  // scales against it: 7 for k6x12, 6 for k5x7 and the six-row drawings, 5 for the five-row ones.
  int caps = 6;
  // From here up, small glyphs of the 6x12 cells come back unsqueezed, since the height is never
  // below their caps of 7.
  if (capital_height >= 7) {
    g = find(k6x12, ch, 6, 10);
    caps = 7;
  } else {
    // The order matters, as k5x7 also holds these pictographs and would hide the drawings if
    // searched first. At height 5 or less the heart, which has no five-row drawing, falls through
    // to its six-row one and is cut by fit_height.
    if (capital_height <= 5) g = drawn(kFiveRowDrawn, ch);
    if (!g) g = drawn(kSmallDrawn, ch);
    if (!g) g = find(k5x7, ch, 5, 6);
    // A top of 5 can come only from kFiveRowDrawn, as the other two sources here give 6, so it
    // tells which table answered. Another five-row source or a changed top in drawn would upset
    // this test.
    if (g && g->top == 5) caps = 5;
  }
  if (!g) return std::nullopt;
  return fit_height(*g, caps, capital_height);
}

}  // namespace fontsmith
