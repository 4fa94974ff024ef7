// A FIFO or pipe the user names is read, whenever its writer comes: a wait
// of more than two seconds is told once on standard error, and the bytes
// written then are read as from a file. For the export (-x, standard input
// and a process substitution too), ornate --check and fontsmith fix.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/run_bannerly.hpp"
#include "core/posix_io.hpp"
#include "core/unique_fd.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::build_dir;
using testing_support::TempDir;

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(NamedFifo, IsReadOnceItsWriterComesAndTheWaitIsTold) {
  const struct Case {
    const char* what;
    std::string program;
    std::vector<std::string> args;
    std::string written;  // by the writer that comes after the notice
    std::string notice;   // on standard error while waiting
    std::string shows;    // on standard output at the end
  } cases[] = {
      {"export",
       cli_test::bannerly_path(),
       {"-x", "xf"},
       "HI\r\n",
       "bannerly: waiting for a writer on xf",
       "HI\n"},
      {"ornate --check",
       (build_dir() / "ornate").string(),
       {"--check", "xf"},
       "ORNATE SHOW 1\nSCENE\nEND\n",
       "ornate: waiting for a writer on xf",
       "xf: 1 scenes, 3.0 seconds\n"},
      {"fontsmith fix",
       (build_dir() / "bannerly-fontsmith").string(),
       {"fix", "xf"},
       "\"x\"\r\n",
       "bannerly-fontsmith: waiting for a writer on xf",
       "xf: its lines already end with CR LF\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    ASSERT_EQ(::mkfifo("xf", 0600), 0);
    cli_test::Invocation r{c.args, ""};
    r.program = c.program;
    r.time_limit_seconds = 30;
    bool written = false;
    r.on_error_output = [&](const std::string& err) {
      if (written || err.find(c.notice) == std::string::npos) return;
      const core::UniqueFd writer(::open((dir.path() / "xf").c_str(), O_WRONLY | O_NONBLOCK));
      EXPECT_TRUE(writer.is_open()) << "the reader has the FIFO open";
      EXPECT_TRUE(core::write_all(writer.get(), c.written));
      written = true;
    };
    const cli_test::Result got = cli_test::run(r);
    EXPECT_TRUE(written) << got.err;
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(count_of(got.err, "waiting for a writer"), 1u) << got.err;
    EXPECT_EQ(got.out, c.shows);
  }
}

// Standard input and a process substitution are pipes whose writer is slow.
TEST(NamedFifo, ASlowPipeIsWaitedForAndTold) {
  const std::string bannerly = "'" + cli_test::bannerly_path() + "'";
  const struct Case {
    const char* what;
    std::string line;
    std::string notice;
  } cases[] = {
      {"standard input", "(sleep 3; printf 'HI\\r\\n') | " + bannerly + " -x -",
       "bannerly: waiting for a writer on standard input\n"},
      {"process substitution", bannerly + " -x <(sleep 3; printf 'HI\\r\\n')",
       "bannerly: waiting for a writer on /dev/fd/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    cli_test::Invocation r{{"-c", c.line}, ""};
    r.program = "/bin/bash";
    r.time_limit_seconds = 30;
    const cli_test::Result got = cli_test::run(r);
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(got.err.rfind(c.notice, 0), 0u) << got.err;
    EXPECT_EQ(count_of(got.err, "waiting for a writer"), 1u) << got.err;
    EXPECT_EQ(got.out, "HI\n");
  }
}

}  // namespace
