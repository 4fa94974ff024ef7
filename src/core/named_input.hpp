// Reading a file the user named, a FIFO or a pipe too: its open and first
// read may wait for a writer, and a wait of more than a moment is told once.
#pragma once

#include <functional>
#include <string>

#include "core/unique_fd.hpp"

namespace core {

// How long a FIFO or pipe may keep the reader waiting before it is told.
inline constexpr int kWriterNoticeMs = 2000;

// Opens `path` for reading, without the wait for a writer that open() does
// on a FIFO; closed (errno set) when it cannot be opened. When the file is a
// FIFO or pipe, waits for its writer's first bytes (or its end), calling
// `waiting` once if that takes more than kWriterNoticeMs. The descriptor it
// gives blocks as usual.
UniqueFd open_named_input(const std::string& path, const std::function<void()>& waiting);

// The same wait on a descriptor already open (standard input).
void wait_for_writer(int fd, const std::function<void()>& waiting);

}  // namespace core
