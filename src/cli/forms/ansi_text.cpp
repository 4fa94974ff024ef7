// The writer keeps the colours it last selected and sends a sequence only
// when a cell asks for others. A blank cell without a background shows no
// ink, so it keeps whatever ink colour is selected rather than ask for none.
// A gradient at 24 bits changes colour at nearly every cell, so the cells go
// through a block on the stack, each change of ink a copy of fixed size.
#include "cli/forms/ansi_text.hpp"

#include <array>
#include <cstring>

namespace cli::forms {
namespace {

using colour::kNoColour;

constexpr int kDefault = -1;
constexpr std::size_t kBlock = 8192;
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
  for (const colour::Colour& c : table->colours) {
    codes.ink.push_back(number(colour::sgr_parameters(c, depth_, false)));
    codes.background.push_back(number(colour::sgr_parameters(c, depth_, true)));
  }
  for (const std::string& p : codes.parameters) {
    Sequence& s = codes.ink_alone.emplace_back();
    const std::string whole = "\x1b[" + p + "m";
    std::memcpy(s.bytes.data(), whole.data(), whole.size());
    s.size = static_cast<std::uint8_t>(whole.size());
  }
  return codes;
}

void AnsiWriter::lines(const colour::Painted& painted, std::string& out) {
  const Codes& codes = codes_for(painted.table);
  std::array<char, kBlock + kRoom> block;
  char* at = block.data();
  const auto flush = [&] {
    out.append(block.data(), static_cast<std::size_t>(at - block.data()));
    at = block.data();
  };
  for (const auto& row : painted.rows) {
    out += row.empty() ? blank_prefix_ : prefix_;
    int ink = kDefault, background = kDefault;
    for (const colour::PaintedCell& cell : row) {
      if (at >= block.data() + kBlock) flush();
      const int want_background = cell.bg == kNoColour ? kDefault : codes.background[cell.bg];
      int want_ink = ink;
      if (cell.fg != kNoColour)
        want_ink = codes.ink[cell.fg];
      else if (cell.ch != U' ')
        want_ink = kDefault;
      if (want_background == background && want_ink != ink && want_ink != kDefault) {
        // The usual change, in one copy of the sequence's whole room.
        const Sequence& s = codes.ink_alone[static_cast<std::size_t>(want_ink)];
        std::memcpy(at, s.bytes.data(), s.bytes.size());
        at += s.size;
        ink = want_ink;
      } else if (want_ink != ink || want_background != background) {
        at = put_text(at, "\x1b[");
        if (want_ink != ink) at = put_text(at, want_ink == kDefault ? "39" : codes.parameters[want_ink]);
        if (want_ink != ink && want_background != background) *at++ = ';';
        if (want_background != background)
          at = put_text(at, want_background == kDefault ? "49" : codes.parameters[want_background]);
        *at++ = 'm';
        ink = want_ink;
        background = want_background;
      }
      at = put_cell_char(at, cell.ch, text_);
    }
    if (ink != kDefault || background != kDefault) at = put_text(at, "\x1b[0m");
    *at++ = '\n';
    flush();
  }
}

void ansi_lines(const colour::Painted& painted, colour::Depth depth, std::string_view prefix, Text text,
                std::string& out) {
  AnsiWriter writer(depth, std::string(prefix), text);
  writer.lines(painted, out);
}

}  // namespace cli::forms
