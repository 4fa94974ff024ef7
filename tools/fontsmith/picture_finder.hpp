// Finding the picture of any character of a font: its drawing of our own,
// the source's picture, an accented letter composed, a small letter in its
// capital's picture, or the fallback bitmap, in that order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "picture.hpp"
#include "source_pictures.hpp"

namespace fontsmith {

class PictureFinder {
 public:
  // `compose`: the letters composed even where the source draws them.
  // `further`: the letters a FIGfont twin holds beyond code page 437's are
  // composed too (ISO 8859-1, -2, -9, -15), and ß Œ œ Þ þ stood in for.
  PictureFinder(const SourcePictures& source, const std::u32string& compose, std::vector<std::string>& notes,
                bool further = false)
      : source_(source), compose_(compose), notes_(notes), further_(further) {}

  // The picture for a character, by the first way that gives one with ink.
  std::optional<Picture> find(char32_t ch, int depth = 0);
  // Whether the last find gave the source's own picture.
  bool own() const { return own_; }

 private:
  std::optional<Picture> stand_in(char32_t ch, int depth);
  void note(char32_t ch, const std::string& how);

  const SourcePictures& source_;
  const std::u32string& compose_;
  std::vector<std::string>& notes_;
  bool further_ = false;
  bool own_ = false;
};

}  // namespace fontsmith
