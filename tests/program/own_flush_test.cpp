// Start-up, the run sequence and shut-down flush only what the program wrote
// itself: the system-wide sync() can stall a busy machine for seconds. This
// test program's own sync() counts the calls instead of flushing.
#include <gtest/gtest.h>

#include <atomic>

#include "program/spine.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

namespace {
std::atomic<int> sync_calls{0};
}  // namespace

extern "C" void sync() {
  ++sync_calls;
}

namespace {

TEST(OwnFlush, NoSystemWideSyncAtStartRunSequenceOrEnd) {
  testing_support::TempDir dir;
  dir.write("FONTS.DIR", "+++END\r\n");
  testing_support::ScriptedProgram run;
  sync_calls = 0;
  program::start_up(run.program);
  program::run_sequence(run.program);
  program::shut_down(run.program);
  EXPECT_EQ(sync_calls, 0);
}

}  // namespace
