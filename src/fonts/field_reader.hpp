// A data file (catalog or font), read one field at a time by the program's
// field rule. An opened file is read in chunks as the fields need it, never
// further; reads never go past its end, which is the physical end or the
// first byte 26. A field keeps at most its first kLongestField bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/unique_fd.hpp"

namespace fonts {

// One more than the widest row any face draws, so that a longer glyph is still
// too wide to be drawn; what a field holds beyond it is read past.
inline constexpr std::size_t kLongestField = 10'001;

class FieldReader {
 public:
  explicit FieldReader(std::string bytes, std::size_t longest_field = kLongestField);
  // Opens a regular file without waiting; nullopt when it cannot be opened or read.
  static std::optional<FieldReader> open(const std::filesystem::path& path,
                                         std::size_t longest_field = kLongestField,
                                         std::size_t chunk = std::size_t{64} * 1024);

  // The next field, or nullopt when the end comes before a field begins.
  std::optional<std::string> read_field();
  // The same appended to `text`; false, and `text` as it was, at the end.
  bool append_field(std::string& text);
  // The bytes in hand and not yet let go (all of them, for bytes given
  // whole): at least the room the fields after need, for a small file.
  std::size_t held() const { return bytes_.size(); }

 private:
  FieldReader(core::UniqueFd file, std::size_t longest_field, std::size_t chunk);
  // Whether pos_ lies before the end, reading on as needed; asked at every byte.
  bool has_more() { return pos_ < limit() || read_on(); }
  bool read_on();
  std::size_t limit() const { return ended_ ? end_ : bytes_.size(); }
  bool read_more();
  void forget_read();
  void keep(std::string& text, std::size_t start, std::size_t from, std::size_t count) const;
  void consume_line_end();
  bool lone_lf_at(std::size_t i) const;
  void quoted_field(std::string& text);
  void unquoted_field(std::string& text);

  std::string bytes_;  // a window of the file; bytes_[0] is at offset base_
  std::uint64_t base_ = 0;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;  // where the data ends, once ended_
  bool ended_ = true;
  bool failed_ = false;  // the file could not be read
  core::UniqueFd file_;
  std::size_t longest_ = kLongestField;
  std::size_t chunk_ = 0;
};

}  // namespace fonts
