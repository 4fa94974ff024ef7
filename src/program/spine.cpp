// Start-up, the run sequence and shut-down: the road from the program's start
// to the title screen, from the title to the first line, and out again.
#include "program/spine.hpp"

#include "core/colours.hpp"
#include "core/cp437.hpp"
#include "core/failure.hpp"
#include "core/folder_lookup.hpp"
#include "core/leftover_file.hpp"
#include "core/text_screen.hpp"
#include "fonts/catalog.hpp"
#include "fonts/font_loading.hpp"
#include "program/guidance.hpp"
#include "screens/startup/title.hpp"
#include "screens/work/line_entry.hpp"

namespace program {

using namespace core::colours;

using core::Flag;
using core::TextScreen;
namespace {

constexpr const char* kListerLine = "ROSTER FONT*.DAT FONTS.DIR";

// The characters the function keys type: ☺ ⌂ Ä Å É Æ Ö Ü £ ¥.
constexpr unsigned char kFunctionKeyCodes[10] = {1, 127, 142, 143, 144, 146, 153, 154, 156, 157};

void show_initializing(Program& p) {
  p.screen.move_cursor(13, 35);
  p.screen.print_line("INITIALIZING");
  // Written black on black where it cannot be seen.
  p.screen.set_colour(kBlack, kBlack, kBlack);
  p.screen.print_at(25, 78, "078");
}

}  // namespace

// Only the catalog is ever held open, for reading. What the program writes is
// flushed where it is written (BL.TXT by the save, FONTS.DIR by the lister), so
// no system-wide sync, which can stall a busy machine for seconds.
void reset_files(Program& p) {
  p.state.fonts.catalog_file.reset();
}

void open_catalog_file(Program& p) {
  auto path = core::find_file_nocase(fonts::kCatalogFile);
  if (path) p.state.fonts.catalog_file = fonts::FieldReader::open(*path);
  if (p.state.fonts.catalog_file) return;
  p.state.fonts.catalog_file.reset();
  if (!p.state.failure_armed)
    throw core::Failure(core::kFileNotFound, catalog_stop_report(".", p.bundled_fonts));
}

Step start_up(Program& p) {
  TextScreen& s = p.screen;
  ProgramState& st = p.state;
  s.set_cursor_visible(false);
  st.first_save_done = Flag::off;
  s.set_colour(blinking(kWhite), kBlack);
  s.clear_screen();
  // The lister is silent and needs nothing of the terminal: it runs while vidset does.
  p.runner.start_ahead(kListerLine);
  p.runner.run_command("VIDSET.COM");
  s.set_text_window(13, 14);
  show_initializing(p);
  p.runner.run_command(kListerLine);
  // The orderly ends delete the catalog; an interrupted or killed run must not leave it either.
  core::remove_file_on_abrupt_end(fonts::kCatalogFile);
  s.set_colour(blinking(kWhite));
  show_initializing(p);
  s.reset_text_window();

  reset_files(p);
  open_catalog_file(p);

  st.fonts.glyph_table.reset();
  st.banner.offset = 0;
  st.first_save_done = Flag::off;
  st.top_bar = core::cp437("█") + std::string(78, core::cp437("▀")[0]) + core::cp437("█");
  st.bottom_bar = core::cp437("█") + std::string(78, core::cp437("▄")[0]) + core::cp437("█");
  for (int key = 1; key <= 10; ++key)
    p.keyboard.set_function_key_text(key, std::string(1, static_cast<char>(kFunctionKeyCodes[key - 1])));
  st.title.last_stroke_time = p.keyboard.clock_seconds();
  // The empty list of fonts says where they are, and the way to copy them is told at the end.
  if (!has_font_files(".")) p.closing_hint = no_fonts_hint(".", p.bundled_fonts);
  return Step{screens::title_screen};
}

Step run_sequence(Program& p) {
  reset_files(p);
  p.state.fonts.font_key = 0;
  p.state.fonts.glyph_table.reset();
  open_catalog_file(p);
  return Step{screens::first_line_screen};
}

Step shut_down(Program& p) {
  if (is_on(p.state.demo_ran)) p.runner.run_command("VIDSET.COM");
  reset_files(p);
  p.screen.set_colour(kWhite, kBlack, kBlack);
  p.screen.clear_screen();
  p.exit_status = 0;
  return Step{};
}

}  // namespace program
