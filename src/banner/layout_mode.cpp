// The layout parameters of a font header read as the standard defines them,
// and the mode each of figlet's layout options gives with a font.
#include "banner/layout_mode.hpp"

namespace banner {
namespace {

constexpr int kFitByDefault = 64;
constexpr int kSmushByDefault = 128;  // overrides kFitByDefault

}  // namespace

FontLayout layout_of_full_layout(int full_layout) {
  FontLayout layout;
  layout.rules = full_layout & rule::all;
  if (full_layout & kSmushByDefault)
    layout.spacing = Spacing::smushing;
  else if (full_layout & kFitByDefault)
    layout.spacing = Spacing::fitting;
  return layout;
}

FontLayout font_layout(const fonts::FigFont& font) {
  if (font.full_layout) return layout_of_full_layout(*font.full_layout);
  // Older fonts: -1 full width, 0 fitting, a positive number smushing by those rules.
  if (font.old_layout < 0) return FontLayout{};
  if (font.old_layout == 0) return FontLayout{Spacing::fitting, 0};
  return FontLayout{Spacing::smushing, font.old_layout & rule::all};
}

std::optional<LayoutRequest> layout_number(int number) {
  if (number < kLowestLayoutNumber || number > kHighestLayoutNumber) return std::nullopt;
  return LayoutRequest{LayoutChoice::number, number};
}

LayoutMode chosen_layout(const FontLayout& font, const LayoutRequest& request) {
  const LayoutMode own{font.spacing, font.spacing == Spacing::smushing ? font.rules : 0};
  switch (request.choice) {
    case LayoutChoice::font_default:
      return own;
    case LayoutChoice::full_width:
      return LayoutMode{};
    case LayoutChoice::fitting:
      return LayoutMode{Spacing::fitting, 0};
    case LayoutChoice::smushing:
      return font.rules != 0 ? LayoutMode{Spacing::smushing, font.rules} : own;
    case LayoutChoice::forced_smushing:
      return LayoutMode{Spacing::smushing, font.rules};
    case LayoutChoice::overlapping:
      return LayoutMode{Spacing::smushing, 0};
    case LayoutChoice::number:
      if (request.number <= -2) return own;
      if (request.number == -1) return LayoutMode{};
      if (request.number == 0) return LayoutMode{Spacing::fitting, 0};
      return LayoutMode{Spacing::smushing, request.number & rule::all};
  }
  return own;
}

}  // namespace banner
