// Rendering a 60-character line: the row building alone and the whole
// render_line with its screen output, beside a plain read() of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "banner/renderer.hpp"
#include "core/scripted_terminal.hpp"
#include "fonts/glyph_table.hpp"
#include "program/program.hpp"
#include "screens/work/banner_view.hpp"

namespace {

// Sixty characters of the kind a user types: capitals, digits and blanks.
constexpr std::string_view kLine = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789 HELLO";
static_assert(kLine.size() == 60);

// Every code 1..157 in slot 1 drawn `width` columns wide, a different character per row.
fonts::GlyphTable font_of_width(int width) {
  fonts::GlyphTable table;
  for (int code = 1; code <= fonts::kLastCode; ++code)
    for (int r = 1; r <= 6; ++r)
      table.set(1, code, r, std::string(static_cast<std::size_t>(width), "#@%*+="[r - 1]));
  return table;
}

std::size_t built_bytes(const banner::BuiltRows& built) {
  std::size_t n = 0;
  for (int r = 1; r <= 6; ++r) n += built.rows[r].size();
  return n;
}

// Width 1 fits all sixty characters in every row; width 8 is cut after nine.
void BM_BuildRows(benchmark::State& state) {
  const fonts::GlyphTable table = font_of_width(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    banner::BuiltRows built = banner::build_rows(table, 1, kLine);
    bytes = built_bytes(built);
    benchmark::DoNotOptimize(built);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BuildRows)->Arg(1)->Arg(8);

void BM_RenderLine(benchmark::State& state) {
  core::ScriptedTerminal terminal;
  program::Program program(terminal);
  program.state.fonts.glyph_table = font_of_width(static_cast<int>(state.range(0)));
  program.state.fonts.current_slot = 1;
  program.state.banner.line_text = kLine;
  program.state.top_bar = std::string(80, '\xDF');
  program.state.bottom_bar = std::string(80, '\xDC');
  for (auto _ : state) benchmark::DoNotOptimize(screens::render_line(program));
  state.SetBytesProcessed(static_cast<std::int64_t>(
      state.iterations() * built_bytes(banner::build_rows(program.state.fonts.glyph_table, 1, kLine))));
}
BENCHMARK(BM_RenderLine)->Arg(1)->Arg(8);

// A temporary file holding as many bytes as the rendering builds.
class ScratchFile {
 public:
  explicit ScratchFile(std::size_t bytes) {
    std::string name = "/tmp/render_bench.XXXXXX";
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) return;
    ::unlink(name.c_str());
    const std::string content(bytes, 'x');
    if (::write(fd_, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~ScratchFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

void BM_ReadSameBytes(benchmark::State& state) {
  const fonts::GlyphTable table = font_of_width(static_cast<int>(state.range(0)));
  const std::size_t bytes = built_bytes(banner::build_rows(table, 1, kLine));
  const ScratchFile file(bytes);
  if (file.fd() < 0) {
    state.SkipWithError("no scratch file");
    return;
  }
  std::array<char, 4096> buffer{};
  for (auto _ : state) {
    ::lseek(file.fd(), 0, SEEK_SET);
    std::size_t total = 0;
    for (ssize_t n; (n = ::read(file.fd(), buffer.data(), buffer.size())) > 0;)
      total += static_cast<std::size_t>(n);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadSameBytes)->Arg(1)->Arg(8);

}  // namespace

BENCHMARK_MAIN();
