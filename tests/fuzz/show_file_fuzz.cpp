// libFuzzer target for the demonstration's show file reader: any text reads
// to a show that keeps the format's limits, or to a fault with its reason.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ornate/show_file.hpp"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ornate::ShowReading reading = ornate::read_show(text);
  if (!reading.show) {
    require(!reading.fault.reason.empty());
    require(reading.fault.line >= 0);
    return 0;
  }
  for (const ornate::Scene& scene : reading.show->scenes) {
    require(scene.lines.size() <= static_cast<std::size_t>(ornate::kMaxLinesPerScene));
    for (const auto& line : scene.lines) require(line.size() <= ornate::kMaxTextLength);
    require(scene.seconds >= ornate::kMinSeconds && scene.seconds <= ornate::kMaxSeconds);
    require(!scene.colours.empty());
    for (const int colour : scene.colours) require(colour >= 0 && colour <= 15);
    require(scene.background >= 0 && scene.background <= 7);
    require(scene.font.empty() || ornate::is_font_name(scene.font));
  }
  return 0;
}
