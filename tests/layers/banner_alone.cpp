// The banner layer linked alone, every object of it: a line built, placed and
// turned into the bytes of a save.
#include "banner/output_file.hpp"
#include "banner/placement.hpp"
#include "banner/renderer.hpp"

int main() {
  fonts::GlyphTable table;
  for (int row = 1; row <= 6; ++row) table.set(1, 'A', row, "AA");
  const banner::BuiltRows built = banner::build_rows(table, 1, "AAA", 5);
  const int offset = banner::moved_offset(0, built.last_width, banner::Move::centre);
  const std::string bytes = banner::banner_bytes(built.rows, false, offset, true);
  const bool ok = built.cuts == 6 && offset == 38 && bytes.size() == 6 * (37 + 4 + 2) + 2 &&
                  banner::save_error_text(banner::SaveError::disk_full) == "DISK FULL";
  return ok ? 0 : 1;
}
