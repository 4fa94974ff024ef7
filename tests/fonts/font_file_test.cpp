// A font file's kind comes from what it holds, not from its name; what is no
// font is refused with a reason, a FIFO without waiting for a writer, and a
// file or a container past the cap without reading it through.
#include "fonts/font_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "support/bytes_read.hpp"
#include "support/packed_fonts.hpp"
#include "support/temp_dir.hpp"

namespace {

using fonts::FontKind;
using testing_support::TempDir;

std::string fixture_bytes(const std::string& name) {
  std::ifstream in(testing_support::source_dir() / "tests" / "tools" / "fixtures" / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using testing_support::bytes_read;

TEST(FontFile, TellsTheKindByContentWhateverTheName) {
  TempDir dir;
  std::string random(4096, '\0');
  std::mt19937 gen(16);
  for (char& c : random) c = static_cast<char>(gen());
  random[0] = 'r';  // not by chance a quotation mark or a signature
  struct Case {
    const char* name;
    std::string bytes;
    FontKind kind;
    std::string problem;
  };
  const Case cases[] = {
      {"figlet.DAT", fixture_bytes("tiny.flf"), FontKind::fig, ""},
      {"toilet.txt", fixture_bytes("heavy.tlf"), FontKind::fig, ""},
      {"zipped.flf", fixture_bytes("heavy-zipped.tlf"), FontKind::fig, ""},
      {"gzipped", testing_support::gzip_of(testing_support::deflate_bomb(fixture_bytes("tiny.flf"), '\n', 0)),
       FontKind::fig, ""},
      {"ours.flf", "\"ab\"\r\n\"cd\"\r\n", FontKind::dat, ""},
      {"indented.tlf", "   \"ab\"\r\n", FontKind::dat, ""},
      {"passwd.flf", "root:x:0:0:root:/root:/bin/bash\n", FontKind::none, "of no font kind"},
      {"random.flf", random, FontKind::none, "of no font kind"},
      {"empty.flf", "", FontKind::none, "empty"},
      {"blanks.DAT", std::string(100, ' '), FontKind::none, "of no font kind"},
      {"zipped-text.flf", testing_support::zip_of(testing_support::deflate_bomb("just text\n", 'x', 1)),
       FontKind::none, "compressed, but no FIGlet or TOIlet font"},
      {"damaged.flf", fixture_bytes("heavy-zipped.tlf").substr(0, 300), FontKind::fig,
       "its compressed data is damaged"},
      {"bad-header.tlf", "tlf2a$ x\n", FontKind::fig, "damaged header (height \"x\")"},
      {"marked.flf", "\xEF\xBB\xBF" + fixture_bytes("tiny.flf"), FontKind::fig, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write(c.name, c.bytes);
    const fonts::FontFile file = fonts::read_font_file(dir.path() / c.name);
    EXPECT_EQ(file.kind, c.kind);
    EXPECT_EQ(file.problem, c.problem);
    EXPECT_EQ(file.fig.has_value(), c.kind == FontKind::fig && c.problem.empty());
    EXPECT_EQ(file.dat, c.kind == FontKind::dat ? c.bytes : "") << "a small DAT font's bytes come along";
  }
}

// Fonts mostly come whole in the one read that tells their kind; a larger
// one is read again in pieces, and the font is the same.
TEST(FontFile, AFontLargerThanOneReadIsTheSameFont) {
  TempDir dir;
  const std::string tiny = fixture_bytes("tiny.flf");
  std::string large = tiny;
  constexpr int kMoreComments = 700;
  large.replace(0, large.find('\n'), "flf2a$ 3 3 6 -1 " + std::to_string(1 + kMoreComments));
  std::string comments;
  for (int i = 0; i < kMoreComments; ++i) comments += std::string(99, 'c') + "\n";
  large.insert(large.find('\n') + 1, comments);
  ASSERT_GT(large.size(), std::size_t{64} << 10);
  dir.write("tiny.flf", tiny);
  dir.write("large.flf", large);
  const fonts::FontFile small = fonts::read_font_file(dir.path() / "tiny.flf");
  const fonts::FontFile big = fonts::read_font_file(dir.path() / "large.flf");
  ASSERT_TRUE(small.fig && big.fig) << small.problem << big.problem;
  EXPECT_EQ(big.fig->comments.size(), small.fig->comments.size() + kMoreComments);
  ASSERT_EQ(big.fig->codes(), small.fig->codes());
  for (const char32_t ch : small.fig->codes()) EXPECT_EQ(*big.fig->glyph(ch), *small.fig->glyph(ch));

  dir.write("large.DAT", "\"ab\"\r\n" + std::string(70'000, ' '));
  const fonts::FontFile dat = fonts::read_font_file(dir.path() / "large.DAT");
  EXPECT_EQ(dat.kind, FontKind::dat);
  EXPECT_EQ(dat.dat, "") << "read by its fields instead";
}

TEST(FontFile, OnlyRegularFilesAreFontsAndAFifoDoesNotHang) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir.path() / "fifo.flf").c_str(), 0644), 0);
  std::filesystem::create_directory(dir.path() / "folder.flf");
  EXPECT_EQ(fonts::read_font_file(dir.path() / "fifo.flf").problem, "not a regular file");
  EXPECT_EQ(fonts::read_font_file(dir.path() / "folder.flf").problem, "a folder, not a file");
  EXPECT_EQ(fonts::read_font_file(dir.path() / "missing.flf").problem, "No such file or directory");
  EXPECT_EQ(fonts::read_font_file("/dev/zero").problem, "not a regular file");
}

// A plain font past the cap is refused by its size, without a byte of it
// read; a compressed one that unpacks past the cap is read only to the cap.
TEST(FontFile, FilesAndContainersPastTheCapAreRefused) {
  if (!bytes_read()) GTEST_SKIP() << "no /proc/self/io here";
  TempDir dir;
  const std::string plain = dir.path() / "huge.flf";
  std::ofstream(plain) << "flf2a$ 1 1 1 0 0\n";
  ASSERT_EQ(::truncate(plain.c_str(), 3LL << 30), 0);
  long long before = *bytes_read();
  EXPECT_EQ(fonts::read_font_file(plain).problem, "it holds more than 16 MiB");
  EXPECT_LT(*bytes_read() - before, 1 << 20);

  // 17 MiB of one byte in about a hundred kilobytes: a zip bomb, and its gzip twin.
  const testing_support::Deflated bomb =
      testing_support::deflate_bomb("flf2a$ 1 1 1 0 1\n", 'x', 17L * 1024 * 1024 / 258);
  ASSERT_LT(bomb.bytes.size(), 120'000u);
  for (const auto& [name, bytes] : {std::pair{"bomb.flf", testing_support::zip_of(bomb)},
                                    std::pair{"bomb.gz", testing_support::gzip_of(bomb)}}) {
    SCOPED_TRACE(name);
    dir.write(name, bytes);
    before = *bytes_read();
    EXPECT_EQ(fonts::read_font_file(dir.path() / name).problem, "it holds more than 16 MiB");
    EXPECT_LT(*bytes_read() - before, 1 << 20);
  }
  // Just under the cap it is a font (of one long comment line).
  const testing_support::Deflated under =
      testing_support::deflate_bomb("flf2a$ 1 1 1 0 1\n", 'x', 15L * 1024 * 1024 / 258);
  dir.write("under.gz", testing_support::gzip_of(under));
  EXPECT_EQ(fonts::read_font_file(dir.path() / "under.gz").problem, "");
}

}  // namespace
