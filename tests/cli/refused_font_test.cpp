// A file that is no font is refused, whatever its name: status 1 and one
// message naming the file, why, and the kinds a font can be. A FIFO is
// refused without waiting for a writer, a zip bomb without unpacking it whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>
#include <string>

#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/packed_fonts.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

std::size_t lines_of(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(RefusedFonts, WhatIsNoFontIsRefusedWithOneMessage) {
  TempDir dir;
  std::string random(4096, '\0');
  std::mt19937 gen(22);
  for (char& c : random) c = static_cast<char>(gen());
  random[0] = 'r';
  dir.write("random.flf", random);
  dir.write("passwd.flf",
            "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n");
  dir.write("FONT-EM.DAT", "");
  dir.write("FONT-NU.DAT", std::string(5652, '\0'));
  std::string no_picture;
  for (int field = 0; field < 942; ++field) no_picture += "\"\"\r\n";
  dir.write("FONT-NP.DAT", no_picture);
  std::filesystem::create_directory(dir.path() / "folder.flf");
  ASSERT_EQ(::mkfifo((dir.path() / "fifo.flf").c_str(), 0644), 0);
  dir.write("bomb.flf", testing_support::zip_of(testing_support::deflate_bomb("flf2a$ 1 1 1 0 1\n", 'x',
                                                                              17L * 1024 * 1024 / 258)));
  dir.write("blank.flf", fig_font("", "flf2a$ 1 1 1 -1 0").substr(0, 18));  // a header and no pictures

  struct Case {
    std::string font;
    std::string why;
  };
  const Case cases[] = {
      {"./random.flf", "of no font kind"},
      {"passwd.flf", "of no font kind"},
      {"EM", "empty"},
      {"NU", "of no font kind"},
      {"./FONT-NP.DAT", "holds no picture"},
      {"./folder.flf", "a folder, not a file"},
      {"fifo.flf", "not a regular file"},
      {"bomb.flf", "it holds more than 16 MiB"},
      {"blank.flf", "holds no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    const Result r = run(Invocation{.args = {"-f", c.font, "Hi"}, .time_limit_seconds = 30});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(lines_of(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find("bannerly: cannot use "), std::string::npos) << r.err;
    EXPECT_NE(
        r.err.find(" as a font: " + c.why + "; a font is a FIGlet font (flf2a) or a TOIlet font (tlf2a)"),
        std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("one of ours (FONT-xx.DAT)"), std::string::npos) << r.err;
  }
  // The file is named as it was found.
  const Result named = run({"-f", "EM", "Hi"});
  EXPECT_NE(named.err.find("cannot use ./FONT-EM.DAT as a font: empty;"), std::string::npos) << named.err;
}

// /etc/passwd is plain text, whatever -f calls it.
TEST(RefusedFonts, PlainTextByPathIsNoFont) {
  const Result r = run({"-f", "/etc/passwd", "Hi"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("cannot use /etc/passwd as a font: of no font kind;"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace cli_test
