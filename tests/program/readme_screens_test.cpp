// The pictures of the title and the working screen in docs/ and in the README
// are the program's own screens: a road on the scripted terminal (virtual
// clock, the real lister) draws them again, and they must match. Run with
// BANNERLY_UPDATE_DOCS=1 to write the new pictures after a change of a screen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/text_screen.hpp"
#include "program/spine.hpp"
#include "screens/startup/title.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::source_dir;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_text(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The screen's text, UTF-8, without the blanks that end its rows.
std::string picture(const core::TextScreen& screen) {
  std::string out;
  for (int row = 1; row <= core::kRows; ++row) {
    std::string line = screen.row_utf8(row);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

// The README's copy: the lines of the ```text block after the marker line.
const std::string kFence = "```text\n";

std::string readme_copy(const std::string& readme, const std::string& marker) {
  const std::size_t at = readme.find("<!-- " + marker + " -->\n" + kFence);
  if (at == std::string::npos) return "";
  const std::size_t start = readme.find(kFence, at) + kFence.size();
  const std::size_t end = readme.find("```\n", start);
  return end == std::string::npos ? "" : readme.substr(start, end - start);
}

std::string with_readme_copy(std::string readme, const std::string& marker, const std::string& text) {
  const std::string head = "<!-- " + marker + " -->\n" + kFence;
  const std::size_t at = readme.find(head);
  if (at == std::string::npos) return readme;
  const std::size_t start = at + head.size();
  return readme.replace(start, readme.find("```\n", start) - start, text);
}

struct Screens {
  std::string title, working;
};

// From the start to a first line: the title as start-up draws it, then R, two
// bundled fonts and a line, and the working screen waiting for a command.
Screens draw_the_screens() {
  testing_support::TempDir dir;
  for (const char* font : {"FONT-ST.DAT", "FONT-SW.DAT"})
    fs::copy_file(source_dir() / "fonts" / font, dir.path() / font);
  testing_support::ScriptedProgram run;
  run.program.runner.launcher = [](const std::vector<std::string>& argv) {
    if (fs::path(argv[0]).filename() != "roster") return true;
    const std::string command = "'" + argv[0] + "' '" + argv[1] + "' '" + argv[2] + "'";
    return std::system(command.c_str()) == 0;
  };
  Screens screens;
  const program::Step title = program::start_up(run.program);
  EXPECT_EQ(title.fn, &screens::title_screen);
  screens::draw_title_screen(run.program);
  screens.title = picture(run.program.screen);

  run.terminal.type("R");
  run.terminal.type("2\r1\r");  // Swiss first, then Standard
  run.terminal.type("Bannerly\r");
  EXPECT_EQ(run.run(program::Step{screens::title_animation}), std::nullopt);
  EXPECT_EQ(run.terminal.keys_left(), 0u);
  screens.working = picture(run.terminal.shown());
  return screens;
}

TEST(ReadmeScreens, PicturesAreThoseTheProgramDraws) {
  const Screens screens = draw_the_screens();
  EXPECT_NE(screens.title.find("UN PROGRAM"), std::string::npos) << screens.title;
  EXPECT_NE(screens.working.find("FONT-SW"), std::string::npos) << screens.working;
  const fs::path readme_path = source_dir() / "README.md";
  const std::vector<std::pair<std::string, const std::string*>> pictures = {
      {"title-screen", &screens.title}, {"working-screen", &screens.working}};
  if (std::getenv("BANNERLY_UPDATE_DOCS")) {
    std::string readme = file_text(readme_path);
    for (const auto& [name, text] : pictures) {
      write_text(source_dir() / "docs" / (name + ".txt"), *text);
      readme = with_readme_copy(readme, name, *text);
    }
    write_text(readme_path, readme);
  }
  const std::string readme = file_text(readme_path);
  for (const auto& [name, text] : pictures) {
    EXPECT_EQ(file_text(source_dir() / "docs" / (name + ".txt")), *text)
        << "docs/" << name << ".txt is not the program's screen; BANNERLY_UPDATE_DOCS=1 rewrites it";
    EXPECT_EQ(readme_copy(readme, name), *text)
        << "README.md's " << name << " is not the program's screen; BANNERLY_UPDATE_DOCS=1 rewrites it";
  }
}

}  // namespace
