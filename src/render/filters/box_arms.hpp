// Box-drawing characters by their arms: which of the four sides of the cell
// each one's lines reach, and how (light, heavy or double). Mirrors swap the
// arms and look the character up again; the SVG picture draws the arms.
#pragma once

#include <cstdint>
#include <optional>

namespace render::filters {

enum class Arm : std::uint8_t { none, light, heavy, twin };

struct Arms {
  Arm up = Arm::none, right = Arm::none, down = Arm::none, left = Arm::none;
  bool arc = false;  // a rounded corner
  friend bool operator==(const Arms&, const Arms&) = default;
};

// The arms of a box-drawing character (solid lines only; the dashed ones and
// the diagonals have none); nullopt for any other character.
std::optional<Arms> box_arms(char32_t ch);

// The character with those arms, if there is one.
std::optional<char32_t> box_char(const Arms& arms);

}  // namespace render::filters
