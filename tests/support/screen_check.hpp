// Screen checks for tests: texts and colours at rows and columns of a TextScreen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/text_screen.hpp"

namespace testing_support {

// The UTF-8 text shown at row, from column, `length` cells long.
std::string text_at(const core::TextScreen& screen, int row, int column, int length);
// The whole screen as 25 UTF-8 lines, for failure messages.
std::string dump(const core::TextScreen& screen);

// Succeeds when the UTF-8 text stands at row, column (and, when given, in
// foreground fg on background bg; fg 16..31 means blinking fg - 16).
::testing::AssertionResult has_text(const core::TextScreen& screen, int row, int column,
                                    std::string_view utf8, int fg = -1, int bg = -1);

}  // namespace testing_support
