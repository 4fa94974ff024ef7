// Justification puts blank cells, drawn by no letter, before every row.
#include "banner/justification.hpp"

#include <algorithm>

namespace banner {

int justified_indent(Justification justification, int banner_width, int width) {
  switch (justification) {
    case Justification::left:
      return 0;
    case Justification::centre:
      // A banner 31 wide in 80 columns gets 49 / 2 = 24; one wider than the width is held at 0.
      return std::max((width - banner_width) / 2, 0);
    case Justification::right:
      // The same banner gets 48, which leaves the last column free.
      return std::max(width - 1 - banner_width, 0);
  }
  return 0;
}

void justify(Canvas& canvas, Justification justification, int width) {
  // Measured once from the widest row, so that shorter rows move equally and the letters stay
  // aligned.
  const int indent = justified_indent(justification, canvas.width(), width);
  if (indent == 0) return;
  for (CanvasRow& row : canvas.rows) row.insert(row.begin(), static_cast<std::size_t>(indent), Cell{});
}

}  // namespace banner
