// An open data file (catalog or font), read one field at a time by the
// program's field rule. The whole file is held in memory; reads never go past
// its end, which is the physical end or the first byte 26.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fonts {

class FieldReader {
 public:
  explicit FieldReader(std::string bytes);
  // Opens a regular file; nullopt when it cannot be opened or read.
  static std::optional<FieldReader> open(const std::filesystem::path& path);

  // The next field, or nullopt when the end comes before a field begins.
  std::optional<std::string> read_field();

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;  // first byte 26 or the size
};

}  // namespace fonts
