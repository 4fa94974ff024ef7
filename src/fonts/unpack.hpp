// The compressed containers a font may come in: gzip, and zip (as FIGlet
// fonts are often shipped), both holding raw deflate data. What a container
// holds is capped, so that no font can make a run hold or read without end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "fonts/inflate.hpp"

namespace fonts {

inline constexpr std::size_t kLargestUnpacked = std::size_t{16} << 20;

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
