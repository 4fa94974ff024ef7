// The fonts layer linked alone, every object of it: a field read into the glyph table.
#include "fonts/field_reader.hpp"
#include "fonts/glyph_table.hpp"

int main() {
  fonts::FieldReader reader("\"AB\"\r\n");
  fonts::GlyphTable table;
  table.set(1, 65, 1, reader.read_field().value_or(""));
  return table.entry(1, 65, 1) == "AB" ? 0 : 1;
}
