// Screen checks for tests.
#include "support/screen_check.hpp"

#include "core/cp437.hpp"

namespace testing_support {

// Rows and columns count from 1. Cells past core::kColumns are left out, so a text that runs off
// the right edge comes back short and has_text reports a mismatch.
std::string text_at(const core::TextScreen& screen, int row, int column, int length) {
  std::string out;
  for (int c = column; c < column + length && c <= core::kColumns; ++c)
    core::append_utf8(out, core::cp437_to_unicode(screen.cell(row, c).code));
  return out;
}

std::string dump(const core::TextScreen& screen) {
  std::string out;
  for (int r = 1; r <= core::kRows; ++r) {
    // The extra space before 1 to 9 keeps the bars in line with rows 10 and up.
    out += (r < 10 ? " " : "") + std::to_string(r) + "|" + screen.row_utf8(r) + "|\n";
  }
  return out;
}

::testing::AssertionResult has_text(const core::TextScreen& screen, int row, int column,
                                    std::string_view utf8, int fg, int bg) {
  // Converted to CP437 first, so that the size counts screen cells and not UTF-8 bytes: "é" is two
  // bytes but one cell.
  const std::string want = core::cp437(utf8);
  const int length = static_cast<int>(want.size());
  const std::string got = text_at(screen, row, column, length);
  if (got != core::cp437_to_utf8(want))
    return ::testing::AssertionFailure()
           << "row " << row << " col " << column << ": want \"" << utf8 << "\" got \"" << got << "\"\n"
           << dump(screen);
  for (int i = 0; i < length; ++i) {
    const core::Cell& cell = screen.cell(row, column + i);
    // A negative fg skips this check. With fg 20 the cell must have colour 4 and blink; with fg 4
    // it must have colour 4 and not blink.
    if (fg >= 0 && (cell.fg != fg % 16 || cell.blink != (fg >= 16)))
      return ::testing::AssertionFailure() << "row " << row << " col " << column + i << ": want fg " << fg
                                           << " got " << int(cell.fg) << (cell.blink ? " blinking" : "");
    if (bg >= 0 && cell.bg != bg % 8)
      return ::testing::AssertionFailure()
             << "row " << row << " col " << column + i << ": want bg " << bg << " got " << int(cell.bg);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
