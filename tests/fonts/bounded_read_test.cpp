// The readers read only as far as the fields they need: a font followed by a
// hundred megabytes, or a catalog whose end marker stands before gigabytes of
// other bytes, costs what the fields cost. The kernel's count of the bytes
// this process read (/proc/self/io) is the witness.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "fonts/field_reader.hpp"
#include "fonts/font_loading.hpp"
#include "support/bytes_read.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::bytes_read;

// `head` followed by `tail_bytes` zero bytes (a sparse file: no disk space).
void write_with_tail(const std::filesystem::path& path, const std::string& head, long long tail_bytes) {
  std::ofstream(path, std::ios::binary) << head;
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(head.size() + tail_bytes)), 0);
}

std::string font_fields() {
  std::string out;
  for (int field = 0; field < 942; ++field) out += "\"#  #\"\r\n";
  return out;
}

constexpr long long kMiB = 1 << 20;

TEST(BoundedRead, AFontFollowedByAHundredMegabytesIsReadOnlyToItsFields) {
  if (!bytes_read()) GTEST_SKIP() << "no /proc/self/io here";
  testing_support::TempDir dir;
  write_with_tail(dir.path() / "FONT-AB.DAT", font_fields(), 100 * kMiB);
  auto table = std::make_unique<fonts::GlyphTable>();
  const long long before = *bytes_read();
  ASSERT_TRUE(fonts::load_font_file(*table, 1, dir.path() / "FONT-AB.DAT"));
  EXPECT_LT(*bytes_read() - before, kMiB);
  EXPECT_EQ(table->entry(1, 157, 6), "#  #");
}

TEST(BoundedRead, ACatalogIsReadOnlyToItsEndMarker) {
  if (!bytes_read()) GTEST_SKIP() << "no /proc/self/io here";
  testing_support::TempDir dir;
  write_with_tail(dir.path() / "FONTS.DIR", "FONT-AB  DAT  1234\r\n+++END\r\n", 4096 * kMiB);
  const long long before = *bytes_read();
  auto catalog = fonts::FieldReader::open(dir.path() / "FONTS.DIR");
  ASSERT_TRUE(catalog.has_value());
  std::string field;
  while (auto next = catalog->read_field()) {
    field = *next;
    if (field == "+++END") break;
  }
  EXPECT_EQ(field, "+++END");
  EXPECT_LT(*bytes_read() - before, kMiB);
}

}  // namespace
