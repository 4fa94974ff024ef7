// Appending the banner to BL.TXT, all or nothing.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/program.hpp"

namespace banner {

inline constexpr const char* kOutputFile = "BL.TXT";

// The bytes one save appends for the current state.
std::string banner_bytes(const core::ProgramState& state);
// The same from plain values: the non-blank rows indented by offset - 1, then
// a separator line if asked; an empty line gives one CR LF.
std::string banner_bytes(const std::array<std::string, 7>& rows, bool line_empty, int offset, bool separator);
// Appends the banner (or an empty line) to BL.TXT and sets blank_line_mode
// to "DOWN". Returns "" when written, else a short upper-case reason
// ("DISK FULL", "NO PERMISSION", ...) with the file left as it was.
std::string append_banner(core::Program& p);
// Appends the bytes of one save to a file, all or nothing, writing over a
// trailing end-of-file marker; the reason as for append_banner.
std::string append_bytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace banner
