// The preview's banner: a font's control characters are cleaned as the
// printed command cleans them, so no command reaches the terminal.
#include "preview/banner_view.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.hpp"

namespace {

// A one-row FIGfont whose A holds an ESC sequence and a DEL.
std::string control_font() {
  std::string font = "flf2a$ 1 1 10 0 0\n";
  for (int c = 32; c < 127; ++c)
    font += (c == 'A'   ? std::string("\x1b[31mA\x7f")
             : c == ' ' ? "$"
                        : std::string(1, static_cast<char>(c))) +
            "@@\n";
  for (int i = 0; i < 7; ++i) font += "x@@\n";
  return font;
}

TEST(PreviewBanner, ControlCharactersAreDrawnAsTheCommandDrawsThem) {
  const testing_support::TempDir folder(false);
  folder.write("ctl.flf", control_font());
  const std::string file = (folder.path() / "ctl.flf").string();
  const preview::Drawing drawing =
      preview::draw_banner({"-f", file, "AB"}, 80, render::colour::Surroundings{});
  ASSERT_EQ(drawing.problem, "");
  ASSERT_EQ(drawing.rows.size(), 1u);
  std::u32string row;
  for (const core::GridCell& cell : drawing.rows[0]) row += cell.ch;
  // What `bannerly -f ctl.flf AB` prints.
  EXPECT_EQ(row, U"?[31mA?B");
}

}  // namespace
