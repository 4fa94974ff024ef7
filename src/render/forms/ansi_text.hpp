// Text at the terminal's depth: each row of a coloured banner with an escape
// sequence wherever its colours change and a reset before the line end.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/colour/colouring.hpp"
#include "render/colour/depth.hpp"
#include "render/forms/cell_text.hpp"

namespace render::forms {

// Writes banner after banner, keeping the sequences it made for each colour table.
class AnsiWriter {
 public:
  // `prefix` in the output's encoding begins every line (a blank row gets it
  // without its trailing blanks).
  AnsiWriter(colour::Depth depth, std::string prefix, Text text);
  // Appends the banner's lines, each ended with LF.
  void lines(const colour::Painted& painted, std::string& out);
  // The same for a banner the painter colours as its cells are written.
  void lines(colour::Painter& painter, const banner::Canvas& canvas, int left, std::string& out);

 private:
  // Each table entry as the number of its distinct sequence, so that two
  // entries that look alike at this depth are one colour.
  struct Sequence {
    std::array<char, 24> bytes{};  // room for the longest: ESC [ 38;2;255;255;255 m
    std::uint8_t size = 0;
  };
  struct Codes {
    std::vector<std::string> parameters;  // by code number
    std::vector<Sequence> ink_alone;      // by code number: the whole sequence for a change of ink alone
    std::vector<int> ink, background;     // by table entry + 1; 0 for none
  };
  const Codes& codes_for(const std::shared_ptr<const colour::ColourTable>& table);
  static char* change(char* at, const Codes& codes, int ink, int background, int want_ink,
                      int want_background);
  class Rows;
  template <typename Index>
  void coloured_lines(const banner::Canvas& canvas, const colour::Painter::Plan& plan, Index index,
                      std::string& out);

  colour::Depth depth_;
  std::string prefix_, blank_prefix_;
  Text text_;
  std::map<std::shared_ptr<const colour::ColourTable>, Codes> codes_;
  std::size_t kept_entries_ = 0;
  static constexpr std::size_t kKeptEntries = std::size_t{1} << 14;
};

// One banner alone.
void ansi_lines(const colour::Painted& painted, colour::Depth depth, std::string_view prefix, Text text,
                std::string& out);

}  // namespace render::forms
