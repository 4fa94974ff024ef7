// The writer keeps the colours it last selected and sends a sequence only
// when a cell asks for others. A blank cell without a background shows no
// ink, so it keeps whatever ink colour is selected rather than ask for none.
// A gradient at 24 bits changes colour at nearly every cell, so the cells go
// through a block on the stack, each change of ink a copy of fixed size.
#include "render/forms/ansi_text.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/cp437.hpp"
#include "render/cells.hpp"

namespace render::forms {
namespace {

using colour::kNoColour;

constexpr int kDefault = -1;
constexpr std::size_t kBlock = 1 << 15;
constexpr std::size_t kRoom = 64;  // the most one cell can add: a sequence and a character

// Appends a character at `at`; returns the end.
char* put_cell_char(char* at, char32_t ch, Text text) {
  if (ch < 0x80) {
    *at++ = static_cast<char>(ch);
  } else if (text == Text::cp437) {
    std::string one;
    put_wide_char(one, ch, text);
    *at++ = one[0];
  } else {
    at = core::put_utf8(at, ch);
  }
  return at;
}

char* put_text(char* at, std::string_view s) {
  std::memcpy(at, s.data(), s.size());
  return at + s.size();
}

}  // namespace

// Appends the sequence from the colours selected to those wanted, where more
// changes than the ink alone; returns the end.
char* AnsiWriter::change(char* at, const Codes& codes, int ink, int background, int want_ink,
                         int want_background) {
  at = put_text(at, "\x1b[");
  if (want_ink != ink) at = put_text(at, want_ink == kDefault ? "39" : codes.parameters[want_ink]);
  if (want_ink != ink && want_background != background) *at++ = ';';
  if (want_background != background)
    at = put_text(at, want_background == kDefault ? "49" : codes.parameters[want_background]);
  *at++ = 'm';
  return at;
}

AnsiWriter::AnsiWriter(colour::Depth depth, std::string prefix, Text text)
    : depth_(depth), prefix_(std::move(prefix)), blank_prefix_(prefix_), text_(text) {
  while (!blank_prefix_.empty() && blank_prefix_.back() == ' ') blank_prefix_.pop_back();
}

// The sequences kept are for at most kKeptEntries table entries: tables of
// ever new extents start the keeping over.
const AnsiWriter::Codes& AnsiWriter::codes_for(const std::shared_ptr<const colour::ColourTable>& table) {
  if (const auto found = codes_.find(table); found != codes_.end()) return found->second;
  if (kept_entries_ + table->colours.size() > kKeptEntries) {
    codes_.clear();
    kept_entries_ = 0;
  }
  kept_entries_ += table->colours.size();
  Codes& codes = codes_[table];
  std::map<std::string, int> seen;
  const auto number = [&](std::string p) {
    const auto [found, is_new] = seen.try_emplace(std::move(p), static_cast<int>(codes.parameters.size()));
    if (is_new) codes.parameters.push_back(found->first);
    return found->second;
  };
  // Entry 0 stands for no colour, the terminal's own.
  codes.ink.push_back(kDefault);
  codes.background.push_back(kDefault);
  for (const colour::Colour& c : table->colours) {
    const colour::Shown shown = colour::shown_at(c, depth_);  // the palette searched once
    codes.ink.push_back(number(colour::sgr_parameters(shown, false)));
    codes.background.push_back(number(colour::sgr_parameters(shown, true)));
  }
  for (const std::string& p : codes.parameters) {
    Sequence& s = codes.ink_alone.emplace_back();
    const std::string whole = "\x1b[" + p + "m";
    std::memcpy(s.bytes.data(), whole.data(), whole.size());
    s.size = static_cast<std::uint8_t>(whole.size());
  }
  return codes;
}

// A banner's rows, cell after cell, through a block on the stack that is
// emptied into the output at each row's end (and when full, for a row too
// long for it): a sequence where a cell's colours differ from those
// selected, then its character. The block, the writing position and the
// colours selected are the caller's locals, which the stores of characters
// cannot be taken to change, as they could this object's members.
class AnsiWriter::Rows {
 public:
  using Block = std::array<char, kBlock + kRoom>;

  Rows(const AnsiWriter& writer, const Codes& codes, std::string& out)
      : writer_(writer),
        codes_(codes),
        ink_codes_(codes.ink.data()),
        background_codes_(codes.background.data()),
        sequences_(codes.ink_alone.data()),
        out_(out) {}

  // Writes the prefix; whether the row may fill the block.
  bool begin(std::size_t cells) const {
    out_ += cells == 0 ? writer_.blank_prefix_ : writer_.prefix_;
    return cells >= kBlock / kRoom;
  }

  // Inlined always: the cell loops are the hot path of a coloured stream.
  [[gnu::always_inline]] void put(Block& block, char*& at, bool may_fill, int& ink, int& background,
                                  const colour::PaintedCell& cell) const {
    if (may_fill && at >= block.data() + kBlock) at = emptied(block, at);
    // Chosen without branches: cells alternate between ink and blank.
    const int want_background = background_codes_[cell.bg + 1];
    const int coded_ink = ink_codes_[cell.fg + 1];
    const bool keeps_ink = cell.fg == kNoColour && cell.ch == U' ';
    const int want_ink = keeps_ink ? ink : coded_ink;
    if (want_background == background && want_ink != ink && want_ink != kDefault) {
      // The usual change, at every cell of a gradient at 24 bits: one copy of the sequence's whole room.
      const Sequence& s = sequences_[want_ink];
      std::memcpy(at, s.bytes.data(), s.bytes.size());
      at += s.size;
      ink = want_ink;
    } else if (want_ink != ink || want_background != background) {
      at = change(at, codes_, ink, background, want_ink, want_background);
      ink = want_ink;
      background = want_background;
    }
    if (cell.ch < 0x80)
      *at++ = static_cast<char>(cell.ch);
    else
      at = put_cell_char(at, cell.ch, writer_.text_);
  }

  void end(Block& block, char* at, int ink, int background) const {
    if (ink != kDefault || background != kDefault) at = put_text(at, "\x1b[0m");
    *at++ = '\n';
    emptied(block, at);
  }

 private:
  char* emptied(Block& block, char* at) const {
    out_.append(block.data(), static_cast<std::size_t>(at - block.data()));
    return block.data();
  }

  const AnsiWriter& writer_;
  const Codes& codes_;
  const int* ink_codes_;
  const int* background_codes_;
  const Sequence* sequences_;
  std::string& out_;
};

void AnsiWriter::lines(const colour::Painted& painted, std::string& out) {
  const Rows rows(*this, codes_for(painted.table), out);
  Rows::Block block;
  for (const auto& row : painted.rows) {
    const bool may_fill = rows.begin(row.size());
    char* at = block.data();
    int ink = kDefault, background = kDefault;
    for (const colour::PaintedCell& cell : row) rows.put(block, at, may_fill, ink, background, cell);
    rows.end(block, at, ink, background);
  }
}

// The cells as the painter colours them (see colouring.cpp's fill), each
// written as it is coloured.
template <typename Index>
void AnsiWriter::coloured_lines(const banner::Canvas& canvas, const colour::Painter::Plan& plan, Index index,
                                std::string& out) {
  const Rows rows(*this, codes_for(plan.table), out);
  Rows::Block block;
  for (std::size_t y = 0; y < canvas.rows.size(); ++y) {
    const banner::CanvasRow& row = canvas.rows[y];
    const std::size_t length = trimmed_length(row);
    const std::size_t size = std::max(length, plan.box);
    const std::size_t start = std::min(plan.left, size);
    const bool may_fill = rows.begin(size);
    char* at = block.data();
    int ink = kDefault, background = kDefault;
    for (std::size_t x = 0; x < start; ++x)
      rows.put(block, at, may_fill, ink, background, colour::PaintedCell{});
    for (std::size_t x = start; x < length; ++x) {
      const banner::Cell& cell = row[x];
      const bool shows = is_ink(cell.ch);
      const std::int32_t i = cell.letter == banner::Cell::kFrame
                                 ? plan.frame
                                 : index(cell, static_cast<int>(x), static_cast<int>(y));
      rows.put(block, at, may_fill, ink, background,
               colour::PaintedCell{shows ? cell.ch : U' ', shows ? i : colour::kNoColour, plan.bg});
    }
    for (std::size_t x = std::max(length, start); x < size; ++x)
      rows.put(block, at, may_fill, ink, background, colour::PaintedCell{U' ', colour::kNoColour, plan.bg});
    rows.end(block, at, ink, background);
  }
}

void AnsiWriter::lines(colour::Painter& painter, const banner::Canvas& canvas, int left, std::string& out) {
  const colour::Painter::Plan plan = painter.plan(canvas, left);
  painter.with_index(plan, [&](auto index) { coloured_lines(canvas, plan, index, out); });
}

void ansi_lines(const colour::Painted& painted, colour::Depth depth, std::string_view prefix, Text text,
                std::string& out) {
  AnsiWriter writer(depth, std::string(prefix), text);
  writer.lines(painted, out);
}

}  // namespace render::forms
