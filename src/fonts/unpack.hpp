// The compressed containers a font may come in: gzip, and zip (as FIGlet
// fonts are often shipped), both holding deflate data, which zlib decodes.
// The bytes stream through a piece at a time, in and out, so that neither
// side is ever held whole, and what a container holds is capped, so that no
// font can make a run hold or read without end.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fonts {

inline constexpr std::size_t kLargestUnpacked = std::size_t{16} << 20;

// The next piece of a stream; empty at its end.
using ByteSource = std::function<std::string_view()>;
// Takes the next piece of unpacked bytes; false stops the unpacking.
using ByteSink = std::function<bool(std::string_view)>;

enum class Unpacked {
  whole,      // every byte was handed on, and the container's checksum and size agree
  damaged,    // the data breaks the format, ends too early or fails its checksum
  too_large,  // it unpacks to more than the limit
  stopped,    // the sink said stop
};

enum class Container { none, gzip, zip };

// The container the first bytes of a file begin, if any.
Container container_of(std::string_view first_bytes);

// Streams what a container holds (the first member of a zip archive), or the
// bytes themselves for Container::none, from `in` to `out`: at most `limit` bytes.
Unpacked unpack(Container container, const ByteSource& in, const ByteSink& out,
                std::size_t limit = kLargestUnpacked);

// The same over bytes held whole: the contents of a gzip file or of the first
// member of a zip archive, or the bytes unchanged when they are neither;
// nullopt when a container is damaged or holds more than `limit` bytes.
std::optional<std::string> unpack(std::string_view bytes, std::size_t limit = kLargestUnpacked);

}  // namespace fonts
