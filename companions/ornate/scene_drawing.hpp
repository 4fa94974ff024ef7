// Drawing one scene of the show on the text screen at a moment of its run:
// the lines as banners (or plain text when their font is missing), stacked in
// the middle of the screen, still, scrolling across or cycling their colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_screen.hpp"
#include "fonts/glyph_table.hpp"
#include "show_file.hpp"

namespace ornate {

inline constexpr double kCycleStep = 0.25;  // seconds each colour of a cycle stays
inline constexpr double kFrameStep = 0.05;  // seconds between two frames of a scene

// A line ready to draw: six banner rows, or one row of plain text.
struct Picture {
  std::vector<std::string> rows;
  int width = 0;  // the longest row
};

// The pictures of the text's characters in one slot, side by side, not cut.
Picture banner_picture(const fonts::GlyphTable& table, int slot, std::string_view text);
// The text itself as one row, for a scene whose font could not be read.
Picture plain_picture(std::string_view text);

// Column of the left edge of a scrolling picture when `progress` (0..1) of
// the scene has passed: it enters at the right edge and has just left at the
// left edge at the end; narrower lines keep centred under the widest.
int scroll_column(int widest, int width, double progress);

// Draws the whole screen as the scene shows `elapsed` seconds after it began.
void draw_scene(core::TextScreen& screen, const Scene& scene, const std::vector<Picture>& pictures,
                double elapsed);

}  // namespace ornate
