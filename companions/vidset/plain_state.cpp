// The escape sequences of a plain terminal. The cursor position is saved
// around the scroll-region reset, which would otherwise send it home.
#include "plain_state.hpp"

#include <algorithm>
#include <string_view>

namespace vidset {
namespace {

constexpr std::string_view kSaveCursor = "\0337";
constexpr std::string_view kWholeScrollRegion = "\033[r";
constexpr std::string_view kRestoreCursor = "\0338";
// After the restore, which brings back the attributes saved with the cursor.
constexpr std::string_view kPlainAttributes = "\033[0m\033[39;49m";
constexpr std::string_view kCharacterSet = "\033(B";
constexpr std::string_view kAutoWrap = "\033[?7h";
constexpr std::string_view kNormalKeys = "\033[?1l\033>";
constexpr std::string_view kCursorShown = "\033[?25h\033[0 q";

}  // namespace

std::optional<Size> size_request(Size current) {
  if (current.rows <= 0 || current.columns <= 0) return std::nullopt;
  if (current.rows >= kRows && current.columns >= kColumns) return std::nullopt;
  return Size{std::max(current.rows, kRows), std::max(current.columns, kColumns)};
}

std::string plain_state_sequence(Size current) {
  std::string out;
  for (const auto part : {kSaveCursor, kWholeScrollRegion, kRestoreCursor, kPlainAttributes, kCharacterSet,
                          kAutoWrap, kNormalKeys, kCursorShown})
    out += part;
  if (const auto size = size_request(current))
    out += "\033[8;" + std::to_string(size->rows) + ";" + std::to_string(size->columns) + "t";
  return out;
}

}  // namespace vidset
