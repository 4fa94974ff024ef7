// The drawings, by the BANNERLY authors. Small ones stand three rows above the
// baseline (a few reach one more up or down); the tall ones five rows, for
// fonts whose capitals are five rows high. No row holds a quotation mark.
#include "art_fallbacks.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace fontsmith {
namespace {

// One drawing, looked up by character, style and height class together. Of two entries alike in
// all three, art_drawing returns the first, so a second would never show.
struct Entry {
  char32_t ch;
  ArtStyle style;
  // A tall entry is passed over unless the capitals have at least five rows, so a character with
  // only a tall entry would have no drawing for lower fonts.
  bool tall;
  // How many of the rows below hang under the baseline. The small § has four rows and a descent of
  // 1, so three stand above it.
  int descent;
  std::initializer_list<const char32_t*> rows;
};

// Blank rows count towards a drawing's height: the two under ^ hold its ink up, so with the
// baseline at row 4 the ink lands in rows 1 and 2. An entry's place matters only among entries
// with the same character, style and height class.
const Entry kDrawings[] = {
    // The characters the function keys type, and the paragraph signs, tall.
    {U'☺',
     ArtStyle::ascii,
     true,
     0,
     {U"  .---.  ", U" / o o \\ ", U"|       |", U" \\ \\_/ / ", U"  `---'  "}},
    {U'☻',
     ArtStyle::ascii,
     true,
     0,
     {U"  .---.  ", U" /#####\\ ", U"|#o###o#|", U" \\#\\_/#/ ", U"  `---'  "}},
    {U'⌂', ArtStyle::ascii, true, 0, {U"   /\\   ", U"  /  \\  ", U" /    \\ ", U"|      |", U"|______|"}},
    {U'£', ArtStyle::ascii, true, 0, {U"   __  ", U"  /  \\ ", U"__|__  ", U"  |    ", U" /|___|"}},
    {U'¥', ArtStyle::ascii, true, 0, {U"\\    /", U" \\  / ", U"__\\/__", U"__||__", U"  ||  "}},
    {U'¶', ArtStyle::ascii, true, 0, {U" _____ ", U"/   | |", U"\\___| |", U"    | |", U"    |_|"}},
    {U'§', ArtStyle::ascii, true, 0, {U"  __ ", U" (__ ", U" /  \\", U" \\__/", U"  __)"}},
    // Small line art.
    {U'☺', ArtStyle::ascii, false, 0, {U" ___ ", U"|o o|", U" \\_/ "}},
    {U'☻', ArtStyle::ascii, false, 0, {U" ___ ", U"|@#@|", U" \\#/ "}},
    {U'⌂', ArtStyle::ascii, false, 0, {U" /\\ ", U"/  \\", U"|__|"}},
    {U'£', ArtStyle::ascii, false, 0, {U"  _ ", U"-|- ", U"_|_|"}},
    {U'¥', ArtStyle::ascii, false, 0, {U"\\ /", U"-+-", U"-|-", U" | "}},
    {U'¶', ArtStyle::ascii, false, 0, {U" __ ", U"(_||", U"  ||"}},
    {U'§', ArtStyle::ascii, false, 1, {U" _ ", U"(_ ", U"(_)", U" _)"}},
    {U'¢', ArtStyle::ascii, false, 1, {U" _|_", U"/ | ", U"\\_|_", U"  | "}},
    {U'₧', ArtStyle::ascii, false, 0, {U" _      ", U"|_) |_  ", U"|   |_ s"}},
    {U'ƒ', ArtStyle::ascii, false, 1, {U"   _", U" _|_", U"  | ", U"_/  "}},
    {U'♥', ArtStyle::ascii, false, 0, {U" _ _ ", U"( V )", U" \\ / "}},
    {U'♦', ArtStyle::ascii, false, 0, {U" /\\ ", U"<  >", U" \\/ "}},
    {U'♣', ArtStyle::ascii, false, 0, {U"  _  ", U" ( ) ", U"(_|_)"}},
    {U'♠', ArtStyle::ascii, false, 0, {U"  .  ", U" / \\ ", U"(_|_)"}},
    {U'•', ArtStyle::ascii, false, 0, {U"   ", U" _ ", U"(_)"}},
    {U'◘', ArtStyle::ascii, false, 0, {U" ___ ", U"| _ |", U"|(_)|", U"|___|"}},
    {U'○', ArtStyle::ascii, false, 0, {U" _ ", U"/ \\", U"\\_/"}},
    {U'◙', ArtStyle::ascii, false, 0, {U" ___ ", U"|/ \\|", U"|\\_/|", U"|___|"}},
    {U'♂', ArtStyle::ascii, false, 0, {U"   _", U" _/|", U"(_) "}},
    {U'♀', ArtStyle::ascii, false, 1, {U" _ ", U"(_)", U"-+-", U" | "}},
    {U'♪', ArtStyle::ascii, false, 0, {U" |\\", U" | ", U"() "}},
    {U'♫', ArtStyle::ascii, false, 0, {U" ,--,", U" |  |", U"() ()"}},
    {U'☼', ArtStyle::ascii, false, 0, {U"\\ | /", U"-(_)-", U"/ | \\"}},
    {U'►', ArtStyle::ascii, false, 0, {U"|\\ ", U"| >", U"|/ "}},
    {U'◄', ArtStyle::ascii, false, 0, {U" /|", U"< |", U" \\|"}},
    {U'↕', ArtStyle::ascii, false, 0, {U" ^ ", U" | ", U" v "}},
    {U'‼', ArtStyle::ascii, false, 0, {U"| |", U"| |", U"o o"}},
    {U'▬', ArtStyle::ascii, false, 0, {U" ____ ", U"|____|"}},
    {U'↨', ArtStyle::ascii, false, 1, {U" ^ ", U" | ", U" v ", U"---"}},
    {U'↑', ArtStyle::ascii, false, 0, {U" /\\ ", U"/||\\", U" || "}},
    {U'↓', ArtStyle::ascii, false, 0, {U" || ", U"\\||/", U" \\/ "}},
    {U'→', ArtStyle::ascii, false, 0, {U"  \\ ", U"---}", U"  / "}},
    {U'←', ArtStyle::ascii, false, 0, {U" /  ", U"{---", U" \\  "}},
    {U'∟', ArtStyle::ascii, false, 0, {U"|   ", U"|   ", U"|___"}},
    {U'↔', ArtStyle::ascii, false, 0, {U" /   \\ ", U"{-----}", U" \\   / "}},
    {U'▲', ArtStyle::ascii, false, 0, {U"  /\\  ", U" /  \\ ", U"/____\\"}},
    {U'▼', ArtStyle::ascii, false, 0, {U"______", U"\\    /", U" \\  / ", U"  \\/  "}},
    {U'#', ArtStyle::ascii, false, 0, {U" | | ", U"-+-+-", U"-+-+-", U" | | "}},
    {U'$', ArtStyle::ascii, false, 1, {U" _|_", U"(_| ", U" _|)", U"  | "}},
    {U'%', ArtStyle::ascii, false, 0, {U"o  /", U"  / ", U" / o"}},
    {U'<', ArtStyle::ascii, false, 0, {U"  /", U" < ", U"  \\"}},
    {U'>', ArtStyle::ascii, false, 0, {U"\\  ", U" > ", U"/  "}},
    {U'^', ArtStyle::ascii, false, 0, {U" /\\ ", U"/  \\", U"    ", U"    "}},
    {U',', ArtStyle::ascii, false, 1, {U"  ", U" _", U"( ", U"/ "}},
    {U';', ArtStyle::ascii, false, 1, {U" _", U"(_", U" _", U"( ", U"/ "}},
    // Double box lines, for fonts drawn with them.
    {U'☺', ArtStyle::box, false, 0, {U"╔═══╗", U"║o o║", U"║╚═╝║", U"╚═══╝"}},
    {U'☻', ArtStyle::box, false, 0, {U"╔═══╗", U"║@ @║", U"║╚═╝║", U"╚═══╝"}},
    {U'⌂', ArtStyle::box, false, 0, {U" ╔╗ ", U"╔╝╚╗", U"║  ║", U"╚══╝"}},
    {U'£', ArtStyle::box, false, 0, {U" ╔═", U"═╬═", U"═╩═"}},
    {U'¥', ArtStyle::box, false, 0, {U"╚╦╝", U"═╬═", U"═╬═", U" ║ "}},
    {U'¶', ArtStyle::box, false, 0, {U"╔═╦╗", U"╚═╣║", U"  ║║"}},
    {U'§', ArtStyle::box, false, 1, {U"╔══", U"╠═╗", U"╚═╣", U"══╝"}},
    {U'#', ArtStyle::box, false, 0, {U" ║ ║ ", U"═╬═╬═", U"═╬═╬═"}},
    {U'$', ArtStyle::box, false, 1, {U"╔╬═", U"╚╬╗", U"═╬╝", U" ║ "}},
    {U'%', ArtStyle::box, false, 0, {U"o ╔╝", U" ╔╝ ", U"╔╝ o"}},
    {U'<', ArtStyle::box, false, 0, {U" ╔═", U"═╣ ", U" ╚═"}},
    {U'>', ArtStyle::box, false, 0, {U"═╗ ", U" ╠═", U"═╝ "}},
    {U'^', ArtStyle::box, false, 0, {U" ╔╗ ", U"╔╝╚╗", U"    ", U"    "}},
    {U',', ArtStyle::box, false, 1, {U"  ", U"╔╗", U"╔╝"}},
    {U';', ArtStyle::box, false, 1, {U"╔╗", U"╚╝", U"╔╗", U"╔╝"}},
};

// Copies the literals into rows that the caller owns and may change without touching the table.
ArtDrawing make(const Entry& e) {
  ArtDrawing d;
  for (const char32_t* r : e.rows) d.rows.emplace_back(r);
  std::size_t width = 0;
  for (const Row& r : d.rows) width = std::max(width, r.size());
  // Pads shorter rows on the right to the widest one. place_drawing takes the width from the first
  // row alone, so uneven rows would give a picture with a ragged edge.
  for (Row& r : d.rows) r.resize(width, U' ');
  d.descent = e.descent;
  return d;
}

}  // namespace

// Searches one style only: ♥ has an ascii entry but no box one, so asking for it in box gives
// nullopt, not the ascii drawing. For ☺ in ascii, capitals of five rows get the five-row face and
// capitals of four the three-row one.
std::optional<ArtDrawing> art_drawing(char32_t ch, ArtStyle style, int capital_rows) {
  const Entry* small = nullptr;
  for (const Entry& e : kDrawings) {
    if (e.ch != ch || e.style != style) continue;
    if (e.tall && capital_rows >= 5) return make(e);
    // Only remembered, not returned, since a tall entry that fits may still follow in the table.
    if (!e.tall && !small) small = &e;
  }
  if (small) return make(*small);
  return std::nullopt;
}

// Fills all six rows at one width, whatever the height of the drawing.
Picture place_drawing(const ArtDrawing& d, int baseline_row) {
  Picture p;
  const int rows = static_cast<int>(d.rows.size());
  // The test for no rows keeps rows[0] from being read in an empty drawing, which comes out as six
  // empty rows.
  const Row blank(d.rows.empty() ? 0 : d.rows[0].size(), U' ');
  // The last row belongs at baseline_row + descent, and the top lies rows - 1 above that. The
  // ascii comma, four rows with descent 1, on baseline row 4 starts at 4 + 1 - 4 + 1 = 2 and fills
  // rows 2 to 5.
  int first = baseline_row + d.descent - rows + 1;  // output row of the drawing's top row
  // A drawing that would run past the bottom moves up whole instead of losing its foot. The ascii
  // semicolon, five rows with descent 1, on baseline row 5 would start at 2 and end at 6, so it
  // starts at 1.
  first = std::min(first, kRows - rows);
  for (int i = 0; i < kRows; ++i) {
    // Signed on purpose: first is negative when the drawing is taller than the space above the
    // baseline. Five rows with no descent on baseline row 3 give first = -1, so output row 0 shows
    // drawing row 1 and the top row is lost.
    int source = i - first;
    p.rows[static_cast<std::size_t>(i)] =
        source >= 0 && source < rows ? d.rows[static_cast<std::size_t>(source)] : blank;
  }
  return p;
}

}  // namespace fontsmith
