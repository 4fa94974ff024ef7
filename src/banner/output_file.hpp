// Appending the banner to BL.TXT, all or nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "banner/banner_state.hpp"

namespace banner {

inline constexpr const char* kOutputFile = "BL.TXT";

enum class SaveError {
  none,
  disk_full,
  file_too_large,
  no_permission,
  read_only_disk,
  not_a_file,
  disk_error,
  too_many_files,
  in_use,
  write_error
};

// The bytes one save appends (code page 437, CR LF): the non-blank rows
// indented by offset-1, then a separator line unless `separator` is false;
// an empty line gives one CR LF.
std::string banner_bytes(const BannerRows& rows, bool line_empty, int offset, bool separator);
// The same for the banner as it stands.
std::string banner_bytes(const BannerState& state);
// Appends bytes to the file all or nothing; a trailing end-of-file marker is written over.
SaveError append_to_file(const std::filesystem::path& file, std::string_view bytes);
// The short upper-case reason the program shows ("DISK FULL", ...); empty for none.
std::string_view save_error_text(SaveError error);

// Appends the banner (or an empty line) to BL.TXT, under whatever case its
// name was given, and sets blank_line_mode to down; on failure the file is
// left as it was.
SaveError append_banner(BannerState& state);

}  // namespace banner
