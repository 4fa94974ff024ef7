// Reading costs the same small memory whatever the input holds: a font that
// is one field of tens of megabytes, a saved file or standard input without a
// line end. The witness is the kernel's peak resident size of the running
// program (VmHWM in /proc), read while it waits for more input.
#include "cli/peak_memory.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/fixture_fonts.hpp"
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
  write_sparse(dir.path() / "FONT-ZY.DAT", "", 64 * kMiB);    // one unquoted field of NULs
  write_sparse(dir.path() / "FONT-ZQ.DAT", "\"", 64 * kMiB);  // one quoted field
  dir.write("FONT-ZT.DAT", std::string(32 * kMiB, 'x'));      // one unquoted field of text
  const std::string text(32 * kMiB, 'x'), blanks(32 * kMiB, ' ');
  const std::vector<Case> cases = {
      {"a font of one field of NULs", {"-d", ".", "-f", "ZY", "-"}, "", 64 * kMiB},
      {"a font of one quoted field", {"-d", ".", "-f", "ZQ", "-"}, "", 64 * kMiB},
      {"a font of one field of text", {"-d", ".", "-f", "ZT", "-"}, "", 32 * kMiB},
      {"a saved file of one long line", {"-x", "-"}, text, 0},
      {"a saved file of one long line of blanks", {"-x", "-"}, "x" + blanks, 0},
      {"a line of standard input too long to draw", {"-d", ".", "-f", "FX", "-"}, text, 0},
  };
  for (const Case& c : cases) {
    const long long must_read = c.file_bytes + static_cast<long long>(c.input.size());
    const std::optional<long> peak = peak_while_waiting(c.args, c.input, must_read);
    ASSERT_TRUE(peak.has_value()) << c.name << ": never came to wait for input";
    EXPECT_LT(*peak, kPeakLimitKb) << c.name << ": peak resident " << *peak << " kB";
  }
}

}  // namespace
}  // namespace cli_test
