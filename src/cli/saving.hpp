// The -a road's saves: the program's own save into the user's file, its
// waits for a file another saver holds, and its reasons told in the user's
// terms (the file's own name, what is missing of the path).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "banner/output_file.hpp"
#include "core/result.hpp"

namespace cli {

// How a save waits for a file another saver holds, and when it syncs.
struct SaveWay {
  std::optional<double> wait_limit;     // seconds; none waits as long as it takes
  std::function<void()> still_waiting;  // called once a wait has lasted a while
  std::function<bool()> give_up;        // asked while waiting: true ends the wait
  banner::LaterSync* later = nullptr;   // a batch's one sync at its end; none syncs each save
};

// Appends the bytes to the file, all or nothing; else the program's short
// upper-case reason, or what is missing of the path.
core::Result append_to_file(const std::filesystem::path& file, std::string_view bytes, const SaveWay& way);
// Syncs the files of a batch's saves; else the reason they may not be on disk.
core::Result sync_saves(banner::LaterSync& later);

// The output file the program would save to for a name without a folder (its
// name matched without regard to case); any other path as given.
std::filesystem::path output_file_for(const std::string& name);

}  // namespace cli
