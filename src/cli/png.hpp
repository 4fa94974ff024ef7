// --png FILE: the SVG picture of the run handed to the PNG painter (a helper
// program that draws it through librsvg), which writes the file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "core/unique_fd.hpp"

namespace cli {

inline constexpr const char* kPngPainter = "bannerly-png";

class PngPainter {
 public:
  // Starts the painter for `file`; problem() tells why it could not start.
  explicit PngPainter(const std::filesystem::path& file);
  ~PngPainter();
  PngPainter(const PngPainter&) = delete;
  PngPainter& operator=(const PngPainter&) = delete;

  const std::string& problem() const { return problem_; }
  // Where the picture goes: the painter's standard input.
  int fd() const { return picture_.get(); }
  // Ends the picture and waits for the painter; "" when the file is written, else why not.
  std::string finish();

 private:
  core::UniqueFd picture_;
  pid_t pid_ = -1;
  std::string problem_;
};

}  // namespace cli
