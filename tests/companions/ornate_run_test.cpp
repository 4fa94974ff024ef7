// ornate started with a terminal: a show file that is missing ends it quietly,
// but a FIFO or a folder under the show's name is never read, and ornate says
// so and fails rather than ending as if it had played.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::TempDir;

cli_test::Result run_ornate() {
  cli_test::Invocation r{{}, ""};
  r.input_kind = cli_test::Input::terminal;
  r.program = (testing_support::build_dir() / "ornate").string();
  r.time_limit_seconds = 60;
  return cli_test::run(r);
}

TEST(OrnateRun, SomethingElseThanAFileUnderTheShowsNameIsReported) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir.path() / "ORNATE.COM").c_str(), 0600), 0);
  const cli_test::Result fifo = run_ornate();
  EXPECT_EQ(fifo.status, 1);
  EXPECT_EQ(fifo.err, "ornate: ORNATE.COM is not a regular file; there is no show to play\n");
  std::filesystem::remove(dir.path() / "ORNATE.COM");

  std::filesystem::create_directory(dir.path() / "ornate.com");
  const cli_test::Result folder = run_ornate();
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.err.find("ornate.com is not a regular file"), std::string::npos) << folder.err;
  std::filesystem::remove(dir.path() / "ornate.com");

  const cli_test::Result missing = run_ornate();
  EXPECT_EQ(missing.status, 0);
  EXPECT_EQ(missing.err, "");
}

}  // namespace
