// The two screens that end the program on their own: the closing screen after
// Q and Y, which removes the catalog and waits for a key, and the limit screen
// for a directory with more than 26 font data files.
#include "screens/startup/closing.hpp"

#include <array>
#include <string>

#include "core/leftover_file.hpp"
#include "screens/drawing.hpp"

namespace screens {
namespace {

using namespace core::colours;

constexpr std::array<ScreenText, 17> kClosing = {{
    {3, 22, kLightCyan, kBlue, "THANK YOU FOR USING ZEPHRAN'S BANNERLY"},
    {4, 24, kLightCyan, kBlue, "BIG LETTERS FOR BIG ANNOUNCEMENTS"},
    {6, 29, kLightCyan, kBlue, "IF YOU SAVED YOUR FILE"},
    {7, 24, kLightCyan, kBlue, "IT WILL BE FOUND ON YOUR DISK AS"},
    {9, 35, blinking(kWhite), kCyan, "  BL.TXT  "},
    {8, 35, kCyan, kBlue, "▄▄▄▄▄▄▄▄▄▄"},
    {10, 35, kCyan, kBlue, "▀▀▀▀▀▀▀▀▀▀"},
    {11, 15, kLightCyan, kBlue, "IT MAY BE VIEWED WITH THE  TYPE  COMMAND AND MAY BE"},
    {11, 41, kLightCyan, kBlue, "\""},
    {11, 46, kLightCyan, kBlue, "\""},
    {12, 23, kLightCyan, kBlue, "INCORPORATED INTO ASCII TEXT FILES"},
    {14, 14, kLightCyan, kBlue, "RENAME THE FILE TO AVOID APPENDING FUTURE FILES TO IT"},
    {19, 24, kLightCyan, kBlue, "MAY YOUR BANNERS FLY HIGH AND WIDE"},
    {20, 20, kLightCyan, kBlue, "UNTIL NEXT TIME: THINK BIG, WRITE BIGGER"},
    {22, 24, kLightGrey, kBlue, "THE  SPLENDOUR  MODE IS INCLUDED TO"},
    {22, 28, kLightGrey, kBlue, "\""},
    {22, 38, kLightGrey, kBlue, "\""},
}};

constexpr std::array<ScreenText, 2> kLimit = {{
    {13, 19, kKeep, kKeep, "NUMBER OF FONT DATA FILES MAY NOT EXCEED 26"},
    {14, 22, kKeep, kKeep, "RE-RUN PROGRAM AFTER REDUCING NUMBER"},
}};

constexpr ScreenText kPressAnyKey = {25, 35, kWhite, kKeep, "PRESS ANY KEY"};

// An empty row of the closing screen: the interpreter's message, if the
// catalog was already gone, is written there and wiped again.
constexpr int kMessageRow = 16;

}  // namespace

Step exit_screen(Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(kLightCyan, kBlue);
  s.clear_screen();
  put_all(s, kClosing);
  // Gone before the wait, so even a machine switched off here leaves no catalog behind.
  s.move_cursor(kMessageRow, 1);
  p.runner.run_command("DEL FONTS.DIR");
  s.set_colour(kLightCyan, kBlue);
  s.print_at(kMessageRow, 1, std::string(core::kColumns, ' '));
  for (std::string key; key.empty();) {
    put(s, kPressAnyKey);
    key = p.keyboard.next_key();
  }
  return Step{Handover::shut_down};
}

// Ends the program on its own road: the catalog stays, VIDSET.COM runs always.
Step limit_screen(Program& p) {
  core::keep_file_on_abrupt_end();
  core::TextScreen& s = p.screen;
  s.clear_screen();
  put_all(s, kLimit);
  put(s, kPressAnyKey);
  p.keyboard.wait_for_key();
  s.set_colour(kWhite, kBlack);
  p.runner.run_command("VIDSET.COM");
  s.clear_screen();
  p.exit_status = 0;
  return Step{};
}

}  // namespace screens
