// libFuzzer target for the field rule: any bytes must read to an end without
// reading past it, and the fields must keep the rule's promises.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fonts/field_reader.hpp"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t marker = bytes.find('\x1a');
  const std::size_t end = marker == std::string::npos ? size : marker;

  fonts::FieldReader reader(bytes);
  std::size_t fields = 0, text = 0;
  while (auto field = reader.read_field()) {
    // Every field that begins uses up at least one byte before the end.
    require(++fields <= end);
    text += field->size();
    require(text <= end);
    require(field->find('\x1a') == std::string::npos);
  }
  require(!reader.read_field().has_value());
  return 0;
}
