// How banners are set one under the other: the FIGfont standard's vertical
// layout (full height, fitting, smushing by the five vertical rules or
// universally), chosen from a font's full_layout or asked for by name.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "banner/canvas.hpp"
#include "fonts/fig_font.hpp"

namespace banner {

// --vertical-layout: full height by default, as figlet sets banners whatever the font says.
enum class VerticalLayout { full, fit, smush, smush_force, font };
std::optional<VerticalLayout> vertical_layout_named(std::string_view name);

// The vertical smushing rules by their code values.
namespace vertical_rule {
inline constexpr int equal = 256;
inline constexpr int underscore = 512;
inline constexpr int hierarchy = 1024;
inline constexpr int horizontal_line = 2048;
inline constexpr int vertical_line = 4096;
inline constexpr int all = 7936;
}  // namespace vertical_rule

struct VerticalMode {
  enum class Spacing { full, fitting, smushing };
  Spacing spacing = Spacing::full;
  int rules = 0;  // for smushing; 0 is universal smushing
  friend bool operator==(const VerticalMode&, const VerticalMode&) = default;
};

// The mode a request gives with a font: smush by the font's rules, or
// universally where it names none.
VerticalMode chosen_vertical(const fonts::FigFont& font, VerticalLayout request);

// How many rows of `lower` go into the bottom of `upper` by the mode.
int vertical_overlap(const Canvas& upper, const Canvas& lower, const VerticalMode& mode);

// Banners stacked as they come: each is fitted or smushed into the one above
// and the rows no later banner can reach are handed on. `whole` hands on
// one banner at the end instead (a frame goes round all of it).
class VerticalStack {
 public:
  using Sink = std::function<void(Canvas&)>;
  VerticalStack(const VerticalMode& mode, bool whole, Sink sink)
      : mode_(mode), whole_(whole), sink_(std::move(sink)) {}
  void add(Canvas& banner);
  void finish();

 private:
  VerticalMode mode_;
  bool whole_;
  Sink sink_;
  Canvas held_;
  bool any_ = false;
  int reach_ = 0;  // the most rows a banner can go into the one above
};

}  // namespace banner
