// Reading costs the same small memory whatever the input holds: a font that
// is one field of tens of megabytes, a FIGlet font near or past its caps, a
// saved file or standard input without a line end; and every output form
// streams, those that wait for the end through a spool file. The witness is
// the kernel's peak resident size of the running program (VmHWM in /proc),
// read while it waits for more input, or as it ends.
#include "cli/peak_memory.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/fixture_fonts.hpp"
#include "core/cp437.hpp"
#include "support/packed_fonts.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  long long file_bytes;  // what it reads of files besides its input
};

TEST(PeakMemory, StaysSmallWhateverTheInputHolds) {
  if (!proc_field(::getpid(), "status", "VmHWM:")) GTEST_SKIP() << "no VmHWM in /proc here";
  TempDir dir;
  dir.write("FONT-FX.DAT", font_file(fx_glyph));
  // Each opens with a picture, so that it is taken for a font and the run
  // waits for its input; then one field without end.
  const std::string picture = "\"A\"\r\n";
  write_sparse(dir.path() / "FONT-ZY.DAT", picture, 64 * kMiB);         // a field of NULs
  write_sparse(dir.path() / "FONT-ZQ.DAT", picture + "\"", 64 * kMiB);  // a quoted field
  dir.write("FONT-ZT.DAT", picture + std::string(32 * kMiB, 'x'));      // a field of text
  // A name index whose first line has no end for 64 MiB; the entry after it still counts.
  const std::string entry = "\nFX\tFixture\n";
  write_sparse(dir.path() / "font-names.tsv", "", 64 * kMiB);
  std::ofstream(dir.path() / "font-names.tsv", std::ios::binary | std::ios::app) << entry;
  const std::string text(32 * kMiB, 'x'), blanks(32 * kMiB, ' ');
  const std::vector<Case> cases = {
      {"a font of one field of NULs", {"-d", ".", "-f", "ZY", "-"}, "", 64 * kMiB},
      {"a font of one quoted field", {"-d", ".", "-f", "ZQ", "-"}, "", 64 * kMiB},
      {"a font of one field of text", {"-d", ".", "-f", "ZT", "-"}, "", 32 * kMiB},
      {"a name index of one long line",
       {"-d", ".", "-f", "Fixture", "-"},
       "",
       64 * kMiB + static_cast<long long>(entry.size())},
      {"a saved file of one long line", {"-x", "-"}, text, 0},
      {"a saved file of one long line of blanks", {"-x", "-"}, "x" + blanks, 0},
      {"a line of standard input of 32 MiB, none of it with a picture",
       {"-d", ".", "-f", "FX", "-"},
       text,
       0},
  };
  for (const Case& c : cases) {
    const long long must_read = c.file_bytes + static_cast<long long>(c.input.size());
    const std::optional<long> peak = peak_while_waiting(c.args, c.input, must_read);
    ASSERT_TRUE(peak.has_value()) << c.name << ": never came to wait for input";
    EXPECT_LT(*peak, kPeakLimitKb) << c.name << ": peak resident " << *peak << " kB";
  }
}

// A line of any length is drawn in the memory of a banner at the width: one
// of 100,000 characters and one of 10 MB, of words and of one word, without
// its line end (so that the run waits for more of it).
TEST(PeakMemory, ALongLineIsDrawnInTheMemoryOfItsBanners) {
  if (!proc_field(::getpid(), "status", "VmHWM:")) GTEST_SKIP() << "no VmHWM in /proc here";
  const auto words = [](std::size_t size) {
    std::string text;
    while (text.size() < size) text += "Hello World " + std::string(text.size() % 9, 'w') + " ";
    return text;
  };
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
  } cases[] = {
      {"100,000 characters of words", {"-f", "ST", "-w", "80", "-"}, words(100'000)},
      {"10 MB of words", {"-f", "ST", "-w", "80", "-"}, words(10'000'000)},
      {"10 MB of one word", {"-f", "ST", "-w", "80", "-"}, std::string(10'000'000, 'x')},
      {"10 MB of words in paragraph mode", {"-f", "ST", "-w", "80", "-p", "-"}, words(10'000'000)},
  };
  for (const auto& c : cases) {
    const std::optional<long> peak =
        peak_while_waiting(c.args, c.input, static_cast<long long>(c.input.size()));
    ASSERT_TRUE(peak.has_value()) << c.name << ": never came to wait for input";
    EXPECT_LT(*peak, 16 * 1024) << c.name << ": peak resident " << *peak << " kB";
  }
}

// A FIGlet font of `count` code-tagged pictures of 3 rows of 100 cells.
std::string tagged_pictures(int count) {
  std::string tail;
  const std::string row(100, 'x');
  for (int code = 0x400; code < 0x400 + count; ++code)
    tail += std::to_string(code) + "\n" + row + "@\n" + row + "@\n" + row + "@@\n";
  return fig_font(tail);
}

// Whatever a FIGlet or TOIlet font holds, plain or packed, reading it takes
// small memory: a font is refused once its pictures or what it unpacks to
// pass their caps, and a row without end is cut as it is read.
TEST(PeakMemory, ReadingAFigletFontStaysSmall) {
  if (!proc_field(::getpid(), "status", "VmHWM:")) GTEST_SKIP() << "no VmHWM in /proc here";
  TempDir dir;
  using testing_support::deflate_bomb, testing_support::gzip_of, testing_support::zip_of;
  // Near the cap of 4 MiB of pictures, and past it: 4 bytes a cell, 300 cells a picture.
  const std::string near = tagged_pictures(3000), past = tagged_pictures(3600);
  dir.write("near.flf", near);
  dir.write("near.flf.gz", gzip_of(deflate_bomb(near, '\n', 0)));
  write_sparse(dir.path() / "endless.flf", fig_font("300\n"), 15 * kMiB);
  dir.write("past.flf", past);
  dir.write("past.flf.gz", gzip_of(deflate_bomb(past, '\n', 0)));
  write_sparse(dir.path() / "huge.flf", fig_font(), 64 * kMiB);
  const long repeats = 17 * kMiB / 258;  // past the 16 MiB that a font may unpack to
  dir.write("bomb.flf", zip_of(deflate_bomb("flf2a$ 1 1 1 0 1\n", 'x', repeats)));
  dir.write("bomb.tlf.gz", gzip_of(deflate_bomb("tlf2a$ 1 1 1 0 1\n", 'x', repeats)));

  // Fonts taken: measured while the run waits for its input.
  const struct {
    const char* file;
    long long bytes;
  } taken[] = {{"near.flf", static_cast<long long>(near.size())},
               {"near.flf.gz", static_cast<long long>(near.size()) / 8},
               {"endless.flf", 15 * kMiB}};
  for (const auto& c : taken) {
    const std::optional<long> peak = peak_while_waiting({"-f", "./" + std::string(c.file), "-"}, "", c.bytes);
    ASSERT_TRUE(peak.has_value()) << c.file << ": never came to wait for input";
    EXPECT_LT(*peak, kPeakLimitKb) << c.file << ": peak resident " << *peak << " kB";
  }
  // Fonts refused: measured at the end of the run.
  for (const char* file : {"past.flf", "past.flf.gz", "huge.flf", "bomb.flf", "bomb.tlf.gz"}) {
    const std::optional<long> peak = peak_at_end({"-f", "./" + std::string(file), "A"});
    ASSERT_TRUE(peak.has_value()) << file << ": did not end by itself";
    EXPECT_LT(*peak, kPeakLimitKb) << file << ": peak resident " << *peak << " kB";
  }
}

// A font as tall as a font may be, every picture one column wide: a text
// that goes through all its characters measures each of them, and what is
// kept of those measures must stay small beside the font itself.
TEST(PeakMemory, SettingEveryLetterOfATallFontStaysSmall) {
  if (!proc_field(::getpid(), "status", "VmHWM:")) GTEST_SKIP() << "no VmHWM in /proc here";
  constexpr int kHeight = 1000, kTagged = 100;
  std::string picture;
  for (int r = 1; r < kHeight; ++r) picture += "x@\n";
  picture += "x@@\n";
  std::string font = "flf2a$ " + std::to_string(kHeight) + " 1 4 0 0\n";
  for (int required = 0; required < 95 + 7; ++required) font += picture;
  std::u32string text;
  for (char32_t c = '!'; c < 127; ++c) text += c;
  for (int code = 0x400; code < 0x400 + kTagged; ++code) {
    font += std::to_string(code) + "\n" + picture;
    text += static_cast<char32_t>(code);
  }
  TempDir dir;
  dir.write("tall.flf", font);
  // Short lines, so that each banner stays small and only the measures add up.
  std::string input;
  for (std::size_t i = 0; i < text.size(); ++i) {
    core::append_utf8(input, text[i]);
    if (i % 16 == 15) input += "\n";
  }
  input += "\n";
  const std::optional<long> peak = peak_while_waiting({"-f", "./tall.flf", "-"}, input,
                                                      static_cast<long long>(font.size() + input.size()));
  ASSERT_TRUE(peak.has_value()) << "never came to wait for input";
  EXPECT_LT(*peak, kPeakLimitKb) << "peak resident " << *peak << " kB";
}

// Every output form, given far more text than it may hold: lines of
// standard input by the ten thousand, long lines drawn at the widest width,
// and lines of every length, each banner a gradient of its own.
TEST(PeakMemory, EveryOutputFormStreams) {
  if (!proc_field(::getpid(), "status", "VmHWM:")) GTEST_SKIP() << "no VmHWM in /proc here";
  TempDir dir;
  std::string many, long_lines;
  for (int i = 0; i < 20000; ++i) many += "Banner line " + std::to_string(i) + " of the stream\n";
  for (int i = 0; i < 30; ++i) long_lines += std::string(4000, static_cast<char>('A' + i % 26)) + "\n";
  // Lines of every length, so that no two banners span the same columns.
  std::string growing;
  for (int i = 1; i <= 800; ++i) growing += std::string(static_cast<std::size_t>(i), 'x') + "\n";
  dir.write("many.txt", many);
  dir.write("long.txt", long_lines);
  dir.write("growing.txt", growing);
  const std::vector<std::vector<std::string>> forms = {
      {},
      {"--fg", "red", "--colour=always"},
      {"--rainbow", "--bg", "blue", "--colour=always", "--colour-depth", "24"},
      {"--html"},
      {"--gradient", "red,blue", "--colour=always", "--colour-depth", "24"},
      {"--html", "--gradient", "red,blue"},
      {"--svg"},
      {"--svg", "--gradient", "red,blue"},
      {"--comment", "c"},
      {"--comment", "python"},
      {"--border=double"},
      {"--flop"},
      {"--cp437"},
  };
  for (const char* input : {"many.txt", "long.txt", "growing.txt"}) {
    for (std::vector<std::string> args : forms) {
      std::string shown = input;
      for (const std::string& a : args) shown += " " + a;
      if (std::string(input) != "many.txt") args.insert(args.begin(), {"-w", "10000"});
      int status = -1;
      const std::optional<long> peak = peak_at_end(args, (dir.path() / input).string(), &status);
      ASSERT_TRUE(peak.has_value()) << shown << ": did not end by itself";
      EXPECT_EQ(status, 0) << shown;
      EXPECT_LT(*peak, kFormPeakLimitKb) << shown << ": peak resident " << *peak << " kB";
    }
  }
  // The gallery, one font after another.
  int status = -1;
  const std::optional<long> gallery = peak_at_end({"-L", many.substr(0, 4000)}, "/dev/null", &status);
  ASSERT_TRUE(gallery.has_value());
  EXPECT_EQ(status, 0);
  EXPECT_LT(*gallery, kFormPeakLimitKb) << "-L: peak resident " << *gallery << " kB";
}

}  // namespace
}  // namespace cli_test
