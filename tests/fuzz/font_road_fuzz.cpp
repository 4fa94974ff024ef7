// libFuzzer target for the road from the catalog to the banner: a catalog
// read into the font state, the chosen files loaded from a folder of the
// fuzzer's own (a font file of fuzzed bytes among them), a line rendered in
// each slot at a width, placed and turned into the bytes of a save. Every
// step must keep its promises whatever the bytes.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "banner/output_file.hpp"
#include "banner/placement.hpp"
#include "banner/renderer.hpp"
#include "fonts/catalog.hpp"
#include "fonts/font_loading.hpp"

namespace {

// A broken promise stops the run, naming the promise.
void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  __builtin_trap();
}

bool is_blank(const std::string& row) {
  return row.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

namespace {

char road_folder[64] = "";

// The folder goes at the end unless something else (a crash's input) was left in it;
// a run stopped by its time limit leaves only the empty folder.
void leave_road_folder() {
  ::unlink("FONT-FZ.DAT");
  ::rmdir(road_folder);
}

}  // namespace

// The road works in a folder of its own: the font file is written there.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory where there is such a folder: a file is written at every run.
  char in_memory[] = "/dev/shm/bannerly-font-road-XXXXXX";
  char on_disk[] = "/tmp/bannerly-font-road-XXXXXX";
  char* folder = ::mkdtemp(in_memory);
  if (!folder) folder = ::mkdtemp(on_disk);
  if (!folder || ::chdir(folder) != 0) std::abort();
  std::snprintf(road_folder, sizeof road_folder, "%s", folder);
  std::atexit(leave_road_folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int width = in.ConsumeIntegralInRange(1, 10000);
  const int first = in.ConsumeIntegralInRange(0, 27);
  const int second = in.ConsumeIntegralInRange(0, 27);
  const std::string line = in.ConsumeRandomLengthString(300);
  const std::string catalog = in.ConsumeRandomLengthString(4096);
  const std::string font = in.ConsumeRemainingBytesAsString();
  if (FILE* f = std::fopen("FONT-FZ.DAT", "wb")) {
    std::fwrite(font.data(), 1, font.size(), f);
    std::fclose(f);
  }

  // One state for every run, emptied as the run sequence empties it (a fresh
  // one each run costs the fuzzer more than the road itself).
  static const auto st = std::make_unique<fonts::FontState>();
  st->glyph_table.reset();
  st->font_catalog.clear();
  st->font_choice = {};
  st->catalog_file = fonts::FieldReader(catalog);
  const fonts::CatalogEnd end = fonts::read_catalog(*st);
  require(st->font_catalog.size() <= 26, "at most 26 entries");
  require(end == fonts::CatalogEnd::full ? st->font_catalog.size() == 26 : !st->catalog_file.has_value(),
          "a full catalog holds 26, a complete one is closed");
  st->font_choice = {first, second};
  st->choice_index = 2;
  fonts::load_fonts(*st, {});
  ::unlink("FONT-FZ.DAT");  // nothing left behind by a run that ends without the exit handlers

  for (int slot = 1; slot <= 2; ++slot) {
    for (int code = 0; code <= fonts::kLastCode; ++code)
      for (int row = 0; row <= 6; ++row)
        require(st->glyph_table.entry(slot, code, row).size() <= fonts::kProgramLongestGlyph,
                "glyphs kept short");
    const banner::BuiltRows built = banner::build_rows(st->glyph_table, slot, line, width);
    int widest = 0;
    for (int row = 1; row <= 6; ++row) {
      require(static_cast<int>(built.rows[row].size()) <= width, "rows within the width");
      widest = std::max(widest, static_cast<int>(built.rows[row].size()));
    }
    require(built.last_width <= widest, "the last width is a row's");
    require(built.rows[0].empty(), "row 0 unused");

    const int banner_width = std::max(built.last_width, 0);
    if (banner_width <= 79) {
      int offset = 0;
      for (const auto move : {banner::Move::coarse_right, banner::Move::fine_left, banner::Move::centre}) {
        offset = banner::moved_offset(offset, banner_width, move);
        require(offset >= 1 || banner_width >= 79, "offset at least 1");
        require(offset <= std::max(1, 80 - 1 - banner_width), "offset within the screen");
      }
      const std::string bytes = banner::banner_bytes(built.rows, line.empty(), offset, true);
      // Each non-blank row indented and ended, then the separator line (rows
      // may hold line ends of their own: quoted fields keep them).
      std::size_t least = 2;
      for (int row = 1; row <= 6; ++row)
        if (!is_blank(built.rows[row]))
          least += static_cast<std::size_t>(std::max(offset - 1, 0)) + built.rows[row].size() + 2;
      require(line.empty() ? bytes == "\r\n" : bytes.size() >= least && bytes.ends_with("\r\n"),
              "every non-blank row and the separator");
    }
  }
  return 0;
}
