// libFuzzer target for the field rule: any bytes must read to an end without
// reading past it, the fields must keep the rule's promises, and a file read
// in chunks of any size must give the same fields as its bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fonts/field_reader.hpp"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

// The fields up to the end, at most `most` of them.
std::vector<std::string> fields_of(fonts::FieldReader& reader, std::size_t most) {
  std::vector<std::string> out;
  while (out.size() < most)
    if (auto field = reader.read_field())
      out.push_back(std::move(*field));
    else
      break;
  return out;
}

// A file in memory that each run rewrites; opened again by its /proc name.
int memory_file() {
  static const int fd = [] {
    const int made = ::memfd_create("fields", MFD_CLOEXEC);
    if (made < 0) std::abort();
    return made;
  }();
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the chunk size and the longest field kept.
  const std::size_t chunk = 1 + data[0] % 17;
  const std::size_t longest = data[0] & 0x80 ? 5 : fonts::kLongestField;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t marker = bytes.find('\x1a');
  const std::size_t end = marker == std::string::npos ? bytes.size() : marker;

  fonts::FieldReader reader(bytes, longest);
  const std::vector<std::string> fields = fields_of(reader, bytes.size() + 1);
  require(fields.size() <= end);
  std::size_t text = 0;
  for (const std::string& field : fields) {
    text += field.size();
    require(field.size() <= longest);
    require(field.find('\x1a') == std::string::npos);
  }
  require(text <= end);
  require(!reader.read_field().has_value());

  const int fd = memory_file();
  require(::ftruncate(fd, 0) == 0);
  require(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
  auto opened = fonts::FieldReader::open("/proc/self/fd/" + std::to_string(fd), longest, chunk);
  require(opened.has_value());
  require(fields_of(*opened, bytes.size() + 1) == fields);
  return 0;
}
