// The settings of one conversion, as given on fontsmith's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fontsmith {

enum class PixelMode { automatic, half, full };  // half: 12 px as ▀ ▄ █; full: 6 px as blocks
enum class HeavyLines { keep, single, twin };    // heavy box lines become single or double ones
enum class Shadow { none, light, lines };        // ░ cells, or double box lines around the cast shape

struct ConvertOptions {
  std::filesystem::path source;
  std::filesystem::path output;
  // Text-art fonts.
  std::optional<int> window;  // first source row (from 1) of the six kept rows
  std::optional<int> top;     // blank rows above a font of fewer than six rows
  HeavyLines lines = HeavyLines::keep;
  bool quadrants = false;  // quadrant blocks become two half-block columns
  bool trim = false;       // blank columns at both sides go before the spacing is added
  // Bitmap fonts.
  PixelMode pixels = PixelMode::automatic;
  int columns = 1;               // text columns a pixel
  char32_t ink = U'\u2588';      // full-block ink
  Shadow shadow = Shadow::none;  // cast down and right of the ink
  bool small_capitals = false;   // lower case drawn as capitals a row lower
  std::optional<int> shift;      // pixel rows the glyphs move down (negative: up)
  bool tight = false;            // each glyph as wide as its ink plus one pixel
  // Every font.
  int spacing = 1;                 // blank columns that end every picture
  std::optional<int> space;        // width of the blank
  std::u32string compose;          // accented letters composed even where the source draws them
  std::filesystem::path drawings;  // our own pictures of some characters, replacing the source's
  // The FIGfont twin written beside the font: its path without the ending
  // (.flf for ASCII art, .tlf otherwise); empty for none.
  std::filesystem::path twin;
  // A bitmap font (BDF) whose Greek and Cyrillic letters the twin of a
  // bitmap font takes where its source has none of its own.
  std::filesystem::path companion;
  // Set while the twin's pictures are made: a text-art source's own glyphs
  // as it draws them (hardblanks, quotation marks, every character), fitted
  // into six rows as the font's are but not trimmed.
  bool twin_pictures = false;
};

}  // namespace fontsmith
