// The banner engine as the command-line face uses it: plain values in, plain
// values out, each call the program's own rendering, placement, saving or
// font reading, so a banner made here is the banner the program makes.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "banner/banner_state.hpp"
#include "banner/output_file.hpp"
#include "fonts/glyph_table.hpp"

namespace cli {

using banner::BannerRows;

struct Built {
  BannerRows rows{};
  int last_width = -1;  // length of the row that last received a picture; -1 if none did
};

// The six rows of `line` in `slot`, each cut before the picture that would pass width_limit.
Built build_rows(const fonts::GlyphTable& table, int slot, std::string_view line, int width_limit);

// The program's centring rule on a screen of `screen_width` columns.
int centred_offset(int banner_width, int screen_width);

// The bytes one save appends (code page 437, CR LF).
std::string banner_bytes(const BannerRows& rows, bool line_empty, int offset, bool separator);

// How a save waits for a file another saver holds, and when it syncs.
struct SaveWay {
  std::optional<double> wait_limit;     // seconds; none waits as long as it takes
  std::function<void()> still_waiting;  // called once a wait has lasted a while
  std::function<bool()> give_up;        // asked while waiting: true ends the wait
  banner::LaterSync* later = nullptr;   // a batch's one sync at its end; none syncs each save
};

// Appends the bytes to the file, all or nothing; "" when written, else the
// program's short upper-case reason, or what is missing of the path.
std::string append_to_file(const std::filesystem::path& file, std::string_view bytes, const SaveWay& way);
// Syncs the files of a batch's saves; "" when they are on disk, else the reason.
std::string sync_saves(banner::LaterSync& later);

// Reads one font data file into a slot; false when it could not be read.
bool load_font_file(fonts::GlyphTable& table, int slot, const std::filesystem::path& path);

// The output file the program would save to for a name without a folder (its
// name matched without regard to case); any other path as given.
std::filesystem::path output_file_for(const std::string& name);

}  // namespace cli
