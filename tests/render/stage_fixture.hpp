// Helpers for the tests of the face's stages: banners written as text, and
// the language tools and picture tools run as a shell would run them.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "banner/canvas.hpp"
#include "core/cp437.hpp"
#include "render/colour/colouring.hpp"

namespace stage_test {

// A banner from UTF-8 rows; `letters` (one digit or '.' a cell, per row,
// when given) names the input letter of each cell.
inline banner::Canvas canvas(const std::vector<std::string>& rows,
                             const std::vector<std::string>& letters = {}) {
  banner::Canvas c;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    banner::CanvasRow& row = c.rows.emplace_back();
    for (std::size_t pos = 0; pos < rows[y].size();) {
      const char32_t ch = core::next_utf8(rows[y], pos);
      banner::Cell cell{ch, banner::Cell::kNoLetter};
      if (y < letters.size() && row.size() < letters[y].size() && letters[y][row.size()] != '.')
        cell.letter = letters[y][row.size()] - '0';
      row.push_back(cell);
    }
  }
  return c;
}

// The banner's rows as UTF-8, trailing blanks kept.
inline std::vector<std::string> rows_of(const banner::Canvas& c) {
  std::vector<std::string> rows;
  for (const auto& row : c.rows) {
    std::string& text = rows.emplace_back();
    for (const banner::Cell& cell : row) core::append_utf8(text, cell.ch);
  }
  return rows;
}

// A colour scheme, its fields in the order the tests name them.
inline render::colour::Scheme scheme(render::colour::InkColouring ink,
                                     std::vector<render::colour::Colour> colours = {},
                                     std::optional<render::colour::Colour> background = std::nullopt,
                                     render::colour::GradientDirection direction = {}) {
  render::colour::Scheme s;
  s.ink = ink;
  s.colours = std::move(colours);
  s.background = background;
  s.direction = direction;
  return s;
}

inline render::colour::Colour colour(const char* text) {
  return *render::colour::parse_colour(text);
}

struct Ran {
  int status = -1;
  std::string out;  // standard output and standard error together
};

inline Ran shell(const std::string& command) {
  Ran ran;
  const std::string full = "{ " + command + "\n} 2>&1";
  FILE* pipe = ::popen(full.c_str(), "r");
  if (!pipe) return ran;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) ran.out.append(buf.data(), n);
  const int status = ::pclose(pipe);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

inline bool have_tool(std::string_view name) {
  return shell("command -v " + std::string(name) + " >/dev/null").status == 0;
}

}  // namespace stage_test
