// libFuzzer target for the fonts layer's FIGlet and TOIlet reader, plain or
// in a zip or gzip container: any bytes give a font whose characters have the
// font's height and whose rows and pictures stay within their caps, or are
// refused with a reason; and the bytes fed in pieces read as the same font.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fonts/field_reader.hpp"
#include "fonts/fig_reader.hpp"
#include "fonts/unpack.hpp"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fonts::FigResult whole = fonts::read_fig_font(bytes);
  require(whole.font.has_value() != !whole.problem.empty());

  // The same bytes streamed in small pieces, the piece size taken from the data.
  const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 13;
  const fonts::Container container = fonts::container_of(bytes);
  const fonts::FigResult pieces = fonts::read_fig_font([&](const fonts::ByteSink& sink) {
    std::size_t at = 0;
    const fonts::ByteSource source = [&]() {
      const std::string_view next = bytes.substr(std::min(at, size), piece);
      at += next.size();
      return next;
    };
    return fonts::unpack(container, source, sink);
  });
  require(pieces.problem == whole.problem);
  if (!whole.font) return 0;

  const fonts::FigFont& font = *whole.font;
  require(font.height >= 1 && font.height <= fonts::kTallestFigFont);
  require(font.pictures_bytes() <= fonts::kLargestPictures);
  require(pieces.font->codes() == font.codes());
  for (const char32_t ch : font.codes()) {
    const fonts::FigGlyph* glyph = font.glyph(ch);
    require(glyph != nullptr && glyph->height() == font.height);
    require(*glyph == *pieces.font->glyph(ch));
    for (int r = 0; r < glyph->height(); ++r) require(glyph->row(r).size() <= fonts::kLongestField);
  }
  return 0;
}
