// The command-line face's door to the engine: the fonts and banner layers'
// own calls, with the face's width in place of the program's screen.
#include "cli/engine.hpp"

#include "banner/output_file.hpp"
#include "banner/placement.hpp"
#include "banner/renderer.hpp"
#include "fonts/font_loading.hpp"

namespace cli {

Built build_rows(const fonts::GlyphTable& table, int slot, std::string_view line, int width_limit) {
  banner::BuiltRows built = banner::build_rows(table, slot, line, width_limit);
  return Built{std::move(built.rows), built.last_width};
}

int centred_offset(int banner_width, int screen_width) {
  return banner::moved_offset(0, banner_width, banner::Move::centre, screen_width);
}

std::string banner_bytes(const BannerRows& rows, bool line_empty, int offset, bool separator) {
  return banner::banner_bytes(rows, line_empty, offset, separator);
}

namespace {

// What is missing for a save into `file`: the folder it goes in, or where a
// symbolic link that leads nowhere points.
std::string missing_path(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  fs::path target = file;
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  target = target.lexically_normal();
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string link = target == file.lexically_normal()
                               ? ""
                               : file.lexically_normal().string() + " leads to " + target.string();
  if (fs::is_directory(folder, ec)) return link.empty() ? "PATH NOT FOUND" : link + ", which does not exist";
  return "no folder " + folder.string() + (link.empty() ? "" : " (" + link + ")");
}

}  // namespace

std::string append_to_file(const std::filesystem::path& file, std::string_view bytes, const SaveWay& way) {
  const banner::LockWait wait{way.wait_limit, way.still_waiting, way.give_up};
  const banner::SaveError error = banner::append_to_file(file, bytes, wait, way.later);
  if (error == banner::SaveError::path_not_found) return missing_path(file);
  std::string reason(banner::save_error_text(error));
  // The program's reasons name its own file; here the file is the user's.
  if (error == banner::SaveError::text_after_end_mark || error == banner::SaveError::in_use)
    reason.replace(0, std::string_view(banner::kOutputFile).size(), file.lexically_normal().string());
  return reason;
}

std::string sync_saves(banner::LaterSync& later) {
  return std::string(banner::save_error_text(later.sync()));
}

bool load_font_file(fonts::GlyphTable& table, int slot, const std::filesystem::path& path) {
  return fonts::load_font_file(table, slot, path);
}

std::filesystem::path output_file_for(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return fonts::find_file_nocase(name).value_or(name);
}

}  // namespace cli
