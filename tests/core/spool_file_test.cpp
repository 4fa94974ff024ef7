// The spool file: what is written comes back whole and in order, by pieces
// or by lines, and no file of it is ever seen in its folder; a TMPDIR that
// takes no file gives way to /tmp.
#include "core/spool_file.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace core {
namespace {

using testing_support::TempDir;

// Sets TMPDIR for the life of the object.
class Tmpdir {
 public:
  explicit Tmpdir(const std::string& value) {
    if (const char* old = ::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", value.c_str(), 1);
  }
  ~Tmpdir() {
    if (old_)
      ::setenv("TMPDIR", old_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  Tmpdir(const Tmpdir&) = delete;
  Tmpdir& operator=(const Tmpdir&) = delete;

 private:
  std::optional<std::string> old_;
};

bool empty_folder(const std::filesystem::path& folder) {
  return std::filesystem::directory_iterator(folder) == std::filesystem::directory_iterator();
}

TEST(SpoolFile, GivesBackWhatWasWrittenAndLeavesNoFile) {
  TempDir dir;
  const Tmpdir tmpdir(dir.path().string());
  for (const std::size_t lines : {std::size_t{3}, std::size_t{50000}}) {
    SpoolFile spool;
    std::string written;
    for (std::size_t i = 0; i < lines; ++i) {
      const std::string line = std::string(i % 300, static_cast<char>('a' + i % 26)) + "\n";
      spool.write(line);
      written += line;
    }
    EXPECT_TRUE(empty_folder(dir.path()));
    std::string back;
    std::size_t largest = 0;
    spool.read_back([&](std::string_view piece) {
      back += piece;
      largest = std::max(largest, piece.size());
    });
    EXPECT_EQ(back, written);
    EXPECT_LE(largest, std::size_t{1} << 16);
    std::string joined;
    std::size_t count = 0;
    spool.read_lines([&](std::string_view line) {
      joined.append(line).append("\n");
      ++count;
    });
    EXPECT_EQ(count, lines);
    EXPECT_EQ(joined, written);
  }
  EXPECT_TRUE(empty_folder(dir.path()));
}

TEST(SpoolFile, ATmpdirThatTakesNoFileGivesWayToTmp) {
  const Tmpdir tmpdir("/nonexistent-folder-of-bannerly-tests");
  SpoolFile spool;
  const std::string piece(1 << 17, 'x');
  spool.write(piece);
  std::string back;
  spool.read_back([&](std::string_view p) { back += p; });
  EXPECT_EQ(back, piece);
}

}  // namespace
}  // namespace core
