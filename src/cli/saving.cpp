// The program's save, its reasons told in the user's terms.
#include "cli/saving.hpp"

#include "core/folder_lookup.hpp"

namespace cli {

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

core::Result append_to_file(const std::filesystem::path& file, std::string_view bytes, const SaveWay& way) {
  const banner::LockWait wait{way.wait_limit, way.still_waiting, way.give_up};
  const banner::SaveError error = banner::append_to_file(file, bytes, wait, way.later);
  if (error == banner::SaveError::none) return {};
  if (error == banner::SaveError::path_not_found) return core::failed(missing_path(file));
  std::string reason(banner::save_error_text(error));
  // The program's reasons name its own file; here the file is the user's.
  if (error == banner::SaveError::text_after_end_mark || error == banner::SaveError::in_use)
    reason.replace(0, std::string_view(banner::kOutputFile).size(), file.lexically_normal().string());
  return core::failed(std::move(reason));
}

core::Result sync_saves(banner::LaterSync& later) {
  const banner::SaveError error = later.sync();
  if (error == banner::SaveError::none) return {};
  return core::failed(std::string(banner::save_error_text(error)));
}

std::filesystem::path output_file_for(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return core::find_file_nocase(name).value_or(name);
}

}  // namespace cli
