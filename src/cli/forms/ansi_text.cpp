// The writer keeps the colours it last selected and sends a sequence only
// when a cell asks for others. A blank cell without a background shows no
// ink, so it keeps whatever ink colour is selected rather than ask for none.
// A gradient at 24 bits changes colour at nearly every cell, so the cells go
// through a block on the stack, each change of ink a copy of fixed size.
#include "cli/forms/ansi_text.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "cli/cells.hpp"

namespace cli::forms {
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
  } else if (ch < 0x800) {
    *at++ = static_cast<char>(0xC0 | (ch >> 6));
    *at++ = static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    *at++ = static_cast<char>(0xE0 | (ch >> 12));
    *at++ = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    *at++ = static_cast<char>(0xF0 | (ch >> 18));
    *at++ = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    *at++ = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (ch & 0x3F));
  }
  return at;
}

char* put_text(char* at, std::string_view s) {
  std::memcpy(at, s.data(), s.size());
  return at + s.size();
}

}  // namespace

// Appends the sequence from the colours selected to those wanted; returns the end.
char* AnsiWriter::change(char* at, const Codes& codes, int ink, int background, int want_ink,
                         int want_background) {
  if (want_background == background && want_ink != kDefault) {
    // The usual change, in one copy of the sequence's whole room.
    const Sequence& s = codes.ink_alone[static_cast<std::size_t>(want_ink)];
    std::memcpy(at, s.bytes.data(), s.bytes.size());
    return at + s.size;
  }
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

const AnsiWriter::Codes& AnsiWriter::codes_for(const std::shared_ptr<const colour::ColourTable>& table) {
  auto [at, added] = codes_.try_emplace(table);
  Codes& codes = at->second;
  if (!added) return codes;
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

// One cell after those before it on the row: a sequence where its colours
// differ from those selected, then its character. The row's state is held in
// the callers' locals, which the stores of characters cannot be taken to change.
struct AnsiWriter::Cursor {
  const Codes& codes;
  const int* ink_codes;  // the codes' own, read once
  const int* background_codes;
  Text text;

  void put(char*& at, int& ink, int& background, const colour::PaintedCell& cell) const {
    // Chosen without branches: cells alternate between ink and blank.
    const int want_background = background_codes[cell.bg + 1];
    const int coded_ink = ink_codes[cell.fg + 1];
    const bool keeps_ink = cell.fg == kNoColour && cell.ch == U' ';
    const int want_ink = keeps_ink ? ink : coded_ink;
    if (want_ink != ink || want_background != background) {
      at = change(at, codes, ink, background, want_ink, want_background);
      ink = want_ink;
      background = want_background;
    }
    if (cell.ch < 0x80)
      *at++ = static_cast<char>(cell.ch);
    else
      at = put_cell_char(at, cell.ch, text);
  }
};

// The cells go through a block on the stack, emptied into the output at
// each line end and when it is full.
template <typename Cells>
void AnsiWriter::write_rows(const Codes& codes, std::size_t rows, Cells cells, std::string& out) {
  const Cursor cursor{codes, codes.ink.data(), codes.background.data(), text_};
  std::array<char, kBlock + kRoom> block;
  char* const begin = block.data();
  char* const full = begin + kBlock;
  char* at = begin;
  for (std::size_t y = 0; y < rows; ++y) {
    int ink = kDefault, background = kDefault;
    bool may_fill = false;  // only a row too long for the block is watched cell by cell
    cells(
        y,
        [&](std::size_t size) {
          out += size == 0 ? blank_prefix_ : prefix_;
          may_fill = size >= kBlock / kRoom;
        },
        [&](const colour::PaintedCell& cell) {
          if (may_fill && at >= full) {
            out.append(begin, static_cast<std::size_t>(at - begin));
            at = begin;
          }
          cursor.put(at, ink, background, cell);
        });
    if (ink != kDefault || background != kDefault) at = put_text(at, "\x1b[0m");
    *at++ = '\n';
    out.append(begin, static_cast<std::size_t>(at - begin));
    at = begin;
  }
}

void AnsiWriter::lines(const colour::Painted& painted, std::string& out) {
  write_rows(
      codes_for(painted.table), painted.rows.size(),
      [&](std::size_t y, auto&& begin_row, auto&& each) {
        const auto& row = painted.rows[y];
        begin_row(row.size());
        for (const colour::PaintedCell& cell : row) each(cell);
      },
      out);
}

void AnsiWriter::lines(colour::Painter& painter, const banner::Canvas& canvas, int left, std::string& out) {
  const colour::Painter::Plan plan = painter.plan(canvas, left);
  const Codes& codes = codes_for(plan.table);
  painter.with_index(plan, [&](auto index) {
    write_rows(
        codes, canvas.rows.size(),
        [&](std::size_t y, auto&& begin_row, auto&& each) {
          // The cells as the painter colours them (see colouring.cpp's fill).
          const banner::CanvasRow& row = canvas.rows[y];
          const std::size_t length = trimmed_length(row);
          const std::size_t size = std::max(length, plan.box);
          const std::size_t start = std::min(plan.left, size);
          begin_row(size);
          for (std::size_t x = 0; x < start; ++x) each(colour::PaintedCell{});
          for (std::size_t x = start; x < length; ++x) {
            const banner::Cell& cell = row[x];
            const bool ink = is_ink(cell.ch);
            const std::int32_t i = cell.letter == banner::Cell::kFrame
                                       ? plan.frame
                                       : index(cell, static_cast<int>(x), static_cast<int>(y));
            each(colour::PaintedCell{ink ? cell.ch : U' ', ink ? i : colour::kNoColour, plan.bg});
          }
          for (std::size_t x = std::max(length, start); x < size; ++x)
            each(colour::PaintedCell{U' ', colour::kNoColour, plan.bg});
        },
        out);
  });
}

void ansi_lines(const colour::Painted& painted, colour::Depth depth, std::string_view prefix, Text text,
                std::string& out) {
  AnsiWriter writer(depth, std::string(prefix), text);
  writer.lines(painted, out);
}

}  // namespace cli::forms
