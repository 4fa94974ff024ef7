// The table of the box-drawing block's solid lines, in code order.
#include "render/filters/box_arms.hpp"

#include <algorithm>
#include <iterator>

namespace render::filters {
namespace {

// One character and the weight of the line from its centre to each side, held as small numbers so
// that the table stays compact to read.
struct Entry {
  // The key of the binary search in box_arms.
  char32_t ch;
  // arms_of casts these straight to Arm, so they must equal the numeric values of its enumerators.
  std::uint8_t up, right, down, left;  // 0 none, 1 light, 2 heavy, 3 double
  // Tells the rounded corners from the square ones: '╭' and '┌' both have a light right and down
  // arm and differ in this flag alone.
  bool arc = false;
};

// Must stay in ascending order of code point, since box_arms searches it by halves; an entry out
// of place could make lookups miss. Gaps are allowed: the dashed lines and the diagonals of the
// block have no entry, so they count as characters without arms.
constexpr Entry kTable[] = {
    {U'─', 0, 1, 0, 1},       {U'━', 0, 2, 0, 2},       {U'│', 1, 0, 1, 0},       {U'┃', 2, 0, 2, 0},
    {U'┌', 0, 1, 1, 0},       {U'┍', 0, 2, 1, 0},       {U'┎', 0, 1, 2, 0},       {U'┏', 0, 2, 2, 0},
    {U'┐', 0, 0, 1, 1},       {U'┑', 0, 0, 1, 2},       {U'┒', 0, 0, 2, 1},       {U'┓', 0, 0, 2, 2},
    {U'└', 1, 1, 0, 0},       {U'┕', 1, 2, 0, 0},       {U'┖', 2, 1, 0, 0},       {U'┗', 2, 2, 0, 0},
    {U'┘', 1, 0, 0, 1},       {U'┙', 1, 0, 0, 2},       {U'┚', 2, 0, 0, 1},       {U'┛', 2, 0, 0, 2},
    {U'├', 1, 1, 1, 0},       {U'┝', 1, 2, 1, 0},       {U'┞', 2, 1, 1, 0},       {U'┟', 1, 1, 2, 0},
    {U'┠', 2, 1, 2, 0},       {U'┡', 2, 2, 1, 0},       {U'┢', 1, 2, 2, 0},       {U'┣', 2, 2, 2, 0},
    {U'┤', 1, 0, 1, 1},       {U'┥', 1, 0, 1, 2},       {U'┦', 2, 0, 1, 1},       {U'┧', 1, 0, 2, 1},
    {U'┨', 2, 0, 2, 1},       {U'┩', 2, 0, 1, 2},       {U'┪', 1, 0, 2, 2},       {U'┫', 2, 0, 2, 2},
    {U'┬', 0, 1, 1, 1},       {U'┭', 0, 1, 1, 2},       {U'┮', 0, 2, 1, 1},       {U'┯', 0, 2, 1, 2},
    {U'┰', 0, 1, 2, 1},       {U'┱', 0, 1, 2, 2},       {U'┲', 0, 2, 2, 1},       {U'┳', 0, 2, 2, 2},
    {U'┴', 1, 1, 0, 1},       {U'┵', 1, 1, 0, 2},       {U'┶', 1, 2, 0, 1},       {U'┷', 1, 2, 0, 2},
    {U'┸', 2, 1, 0, 1},       {U'┹', 2, 1, 0, 2},       {U'┺', 2, 2, 0, 1},       {U'┻', 2, 2, 0, 2},
    {U'┼', 1, 1, 1, 1},       {U'┽', 1, 1, 1, 2},       {U'┾', 1, 2, 1, 1},       {U'┿', 1, 2, 1, 2},
    {U'╀', 2, 1, 1, 1},       {U'╁', 1, 1, 2, 1},       {U'╂', 2, 1, 2, 1},       {U'╃', 2, 1, 1, 2},
    {U'╄', 2, 2, 1, 1},       {U'╅', 1, 1, 2, 2},       {U'╆', 1, 2, 2, 1},       {U'╇', 2, 2, 1, 2},
    {U'╈', 1, 2, 2, 2},       {U'╉', 2, 1, 2, 2},       {U'╊', 2, 2, 2, 1},       {U'╋', 2, 2, 2, 2},
    {U'═', 0, 3, 0, 3},       {U'║', 3, 0, 3, 0},       {U'╒', 0, 3, 1, 0},       {U'╓', 0, 1, 3, 0},
    {U'╔', 0, 3, 3, 0},       {U'╕', 0, 0, 1, 3},       {U'╖', 0, 0, 3, 1},       {U'╗', 0, 0, 3, 3},
    {U'╘', 1, 3, 0, 0},       {U'╙', 3, 1, 0, 0},       {U'╚', 3, 3, 0, 0},       {U'╛', 1, 0, 0, 3},
    {U'╜', 3, 0, 0, 1},       {U'╝', 3, 0, 0, 3},       {U'╞', 1, 3, 1, 0},       {U'╟', 3, 1, 3, 0},
    {U'╠', 3, 3, 3, 0},       {U'╡', 1, 0, 1, 3},       {U'╢', 3, 0, 3, 1},       {U'╣', 3, 0, 3, 3},
    {U'╤', 0, 3, 1, 3},       {U'╥', 0, 1, 3, 1},       {U'╦', 0, 3, 3, 3},       {U'╧', 1, 3, 0, 3},
    {U'╨', 3, 1, 0, 1},       {U'╩', 3, 3, 0, 3},       {U'╪', 1, 3, 1, 3},       {U'╫', 3, 1, 3, 1},
    {U'╬', 3, 3, 3, 3},       {U'╭', 0, 1, 1, 0, true}, {U'╮', 0, 0, 1, 1, true}, {U'╯', 1, 0, 0, 1, true},
    {U'╰', 1, 1, 0, 0, true}, {U'╴', 0, 0, 0, 1},       {U'╵', 1, 0, 0, 0},       {U'╶', 0, 1, 0, 0},
    {U'╷', 0, 0, 1, 0},       {U'╸', 0, 0, 0, 2},       {U'╹', 2, 0, 0, 0},       {U'╺', 0, 2, 0, 0},
    {U'╻', 0, 0, 2, 0},       {U'╼', 0, 2, 0, 1},       {U'╽', 1, 0, 2, 0},       {U'╾', 0, 1, 0, 2},
    {U'╿', 2, 0, 1, 0},
};

// Both directions of lookup go through this conversion, so a character's arms from box_arms lead
// back to the same character in box_char.
Arms arms_of(const Entry& e) {
  return Arms{static_cast<Arm>(e.up), static_cast<Arm>(e.right), static_cast<Arm>(e.down),
              static_cast<Arm>(e.left), e.arc};
}

}  // namespace

// lower_bound finds the first entry whose character is not below ch, which is either ch itself or
// the next one in the table.
std::optional<Arms> box_arms(char32_t ch) {
  const auto* found = std::lower_bound(std::begin(kTable), std::end(kTable), ch,
                                       [](const Entry& e, char32_t c) { return e.ch < c; });
  // The end test comes first because a character above the last entry leaves nothing to read. The
  // second test catches the gaps: the dashed '┄' lands on '┌', which is not the character asked
  // for.
  if (found == std::end(kTable) || found->ch != ch) return std::nullopt;
  return arms_of(*found);
}

// The reverse lookup. The table is not ordered by arms, so it is walked from the start, and the
// whole of Arms is compared, the arc flag included. Combinations with no character give nullopt:
// no arms at all, for instance, or a heavy arm together with a double one, which no entry has.
std::optional<char32_t> box_char(const Arms& arms) {
  for (const Entry& e : kTable)
    if (arms_of(e) == arms) return e.ch;
  return std::nullopt;
}

}  // namespace render::filters
