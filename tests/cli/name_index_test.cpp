// A folder's name index (font-names.tsv) is opened as the fonts are: a FIFO
// under its name is passed over at once instead of waited on, and an index
// without line ends (a link to /dev/zero, a sparse file of gigabytes) is read
// only to its first megabyte, in small memory. Each run has a time limit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/fixture_fonts.hpp"
#include "cli/peak_memory.hpp"
#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

TEST(NameIndex, AFifoUnderItsNameIsPassedOver) {
  TempDir here;
  here.write("FONT-FX.DAT", font_file(fx_glyph));
  ASSERT_EQ(::mkfifo((here.path() / "font-names.tsv").c_str(), 0644), 0);
  TempDir other(false);
  other.write("FONT-FY.DAT", font_file(fy_glyph));
  ASSERT_EQ(::mkfifo((other.path() / "FONT-NAMES.TSV").c_str(), 0644), 0);
  const std::string other_dir = other.path().string();
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out_starts, err_has;
  } cases[] = {
      {{"-L", "x"}, 0, "FX  FX, 3 rows\n", ""},
      {{"-d", other_dir, "-L", "x"}, 0, "FY  FY, 6 rows\n", ""},
      // Without an index there is no name Tall.
      {{"-d", other_dir, "-f", "Tall", "x"}, 1, "", "font 'Tall' not found"},
  };
  for (const auto& c : cases) {
    const Result r = run(Invocation{.args = c.args, .time_limit_seconds = 20});
    SCOPED_TRACE(c.args[c.args.size() - 2]);
    EXPECT_EQ(r.status, c.status) << (r.status == 128 + 9 ? "killed at the time limit" : r.err);
    EXPECT_EQ(r.out.rfind(c.out_starts, 0), 0u) << r.out.substr(0, 200);
    EXPECT_NE(r.err.find(c.err_has), std::string::npos) << r.err;
  }
}

TEST(NameIndex, AnIndexWithoutLineEndsIsReadInSmallMemory) {
  if (!proc_field(::getpid(), "status", "VmHWM:")) GTEST_SKIP() << "no VmHWM in /proc here";
  TempDir here;
  here.write("FONT-FX.DAT", font_file(fx_glyph));
  here.write("font-names.tsv", kNameIndex);
  TempDir sparse(false), zero(false), long_lines(false);
  write_sparse(sparse.path() / "font-names.tsv", "", 3LL << 30);
  ASSERT_EQ(::symlink("/dev/zero", (zero.path() / "font-names.tsv").c_str()), 0);
  // A line too long to be an entry, then an entry: the entry still counts.
  long_lines.write("font-names.tsv", std::string(3 * kMiB, 'x') + "\nFY\tFar\tone past a long line\n");
  long_lines.write("FONT-FY.DAT", font_file(fy_glyph));
  const struct {
    const char* name;
    const TempDir& folder;
    long long index_bytes;  // what it must have read of the index before it waits
  } cases[] = {
      {"a sparse index of 3 GB without line ends", sparse, kMiB},
      {"an index that is /dev/zero", zero, 0},
  };
  for (const auto& c : cases) {
    const std::optional<long> peak =
        peak_while_waiting({"-d", c.folder.path().string(), "-f", "Fixture", "-"}, "", c.index_bytes);
    ASSERT_TRUE(peak.has_value()) << c.name << ": never came to wait for input";
    EXPECT_LT(*peak, kPeakLimitKb) << c.name << ": peak resident " << *peak << " kB";
  }
  // Only the first megabyte of an index is read, so an entry past it is not found.
  const Result far =
      run(Invocation{.args = {"-d", long_lines.path().string(), "-f", "Far", "A"}, .time_limit_seconds = 20});
  EXPECT_EQ(far.status, 1) << far.out;
  long_lines.write("font-names.tsv", std::string(5000, 'x') + "\nFY\tFar\tone past a long line\n");
  const Result near =
      run(Invocation{.args = {"-d", long_lines.path().string(), "-f", "Far", "A"}, .time_limit_seconds = 20});
  EXPECT_EQ(near.out, "A\nA\nA\nA\nA\nA\n");
}

}  // namespace
}  // namespace cli_test
