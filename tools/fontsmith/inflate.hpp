// Unpacking the compressed containers font sources come in: gzip (.gz) and
// zip (zipped TOIlet fonts), both holding raw deflate data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fontsmith {

// Decodes a raw deflate stream; nullopt when the data is damaged.
std::optional<std::string> inflate(std::string_view deflated);

// The contents of a gzip file or of the first member of a zip archive, or
// the bytes unchanged when they are neither; nullopt when a container is damaged.
std::optional<std::string> unpack(std::string_view bytes);

}  // namespace fontsmith
