// proofer's sheets: a font's sample lines broken into banners that fit the
// printed width, as they would be typed one after another and saved, three
// banners to a printed page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fonts/glyph_table.hpp"

namespace proofer {

inline constexpr int kBannersPerPage = 3;

// The sample lines every font is proofed with, as CP437: the font's own sample
// picture (code 155), a pangram, the letters, the digits and signs, and the
// characters the function keys type.
const std::vector<std::string>& sample_lines();

// The widest of the six rows of `text` in the font.
int banner_width(const fonts::GlyphTable& table, int slot, std::string_view text);

// The sample broken into banners no wider than `limit`: at blanks where a
// word fits, inside a word that alone is too wide. Banners that would print
// only blanks are left out, and so is a single picture wider than the limit.
std::vector<std::string> break_into_banners(const fonts::GlyphTable& table, int slot, std::string_view sample,
                                            int limit);

// Every sample line's banners, then grouped into pages.
std::vector<std::vector<std::string>> proof_pages(const fonts::GlyphTable& table, int slot, int limit);

}  // namespace proofer
