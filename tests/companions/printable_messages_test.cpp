// Every program's messages show what a name, an option, a font or a file
// holds without letting it act on the terminal: control characters (C0, DEL,
// C1) arrive as U+XXXX, a stray byte a terminal could take for C1 as \xHH.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::TempDir;

// Sets the terminal's title, were it shown raw.
const std::string kTitle = "x\x1b]0;PWN\a";
const std::string kTitleShown = "xU+001B]0;PWNU+0007";

struct Ran {
  std::string out, err;
  int status = -1;
};

// Runs `program` with `args` in the current folder, `input` on standard input.
Ran run(const fs::path& program, const std::vector<std::string>& args, const std::string& input = "") {
  const TempDir files(false);
  const fs::path in = files.path() / "in", out = files.path() / "out", err = files.path() / "err";
  files.write("in", input);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fds[] = {::open(in.c_str(), O_RDONLY), ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                       ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    for (int i = 0; i < 3; ++i) ::dup2(fds[i], i);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {files.read("out"), files.read("err"),
          WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

// Where a byte could act on a terminal: C0 but LF, DEL, a C1 character, or a
// byte 0x80-0x9F that follows a plain ASCII byte (so is no part of a character).
std::string first_raw_control(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    const auto before = i > 0 ? static_cast<unsigned char>(text[i - 1]) : 0;
    const bool c1 = b >= 0x80 && b <= 0x9F && (before == 0xC2 || before < 0x80);
    if ((b < 0x20 && b != '\n') || b == 0x7F || c1)
      return "byte " + std::to_string(b) + " at " + std::to_string(i);
  }
  return "";
}

struct Case {
  const char* what;
  fs::path program;
  std::vector<std::string> args;
  std::string input;
  std::string shown;  // a part of standard output or error
};

TEST(PrintableMessages, NoProgramLetsANameActOnTheTerminal) {
  TempDir dir;
  const fs::path folder = dir.path() / ("d" + kTitle);
  fs::create_directory(folder);
  dir.write("d" + kTitle + "/font-names.tsv", "QQ\tName" + kTitle + "\tlook\xc2\x9b\n");
  fs::copy_file(testing_support::source_dir() / "fonts" / "FONT-MI.DAT", folder / "FONT-QQ.DAT");
  dir.write("two.bdf",
            "STARTFONT 2.1\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nSTARTCHAR " + kTitle +
                "\nENCODING 65\nDWIDTH 8 0\nBBX 8 1 0 0\nBITMAP\nFF\nBITMAP\n00\nENDCHAR\nENDFONT\n");
  dir.write("comment.flf", "flf2a$ 1 1 4 -1 1\nmade by " + kTitle + "\n" + std::string(95, 'x'));
  // A program started under a name that carries the sequence.
  for (const char* program : {"roster", "glancer", "vidset"})
    fs::create_symlink(build_dir() / program, dir.path() / (std::string(program) + kTitle));

  const fs::path bannerly = build_dir() / "bannerly", fontsmith = build_dir() / "bannerly-fontsmith";
  const std::vector<Case> cases = {
      {"bannerly -f", bannerly, {"-f", kTitle, "Hi"}, "", "font '" + kTitleShown + "' not found"},
      {"bannerly -d", bannerly, {"-d", kTitle, "Hi"}, "", "no folder '" + kTitleShown + "' for --dir"},
      {"bannerly -a",
       bannerly,
       {"-a", kTitle + "/BL.TXT", "Hi"},
       "",
       "cannot save to " + kTitleShown + "/BL.TXT"},
      {"bannerly -x", bannerly, {"-x", kTitle}, "", "cannot read " + kTitleShown},
      {"bannerly --unknown", bannerly, {"--" + kTitle}, "", "unknown option '--" + kTitleShown + "'"},
      {"bannerly -unknown", bannerly, {"-\x1b"}, "", "unknown option '-U+001B'"},
      {"bannerly --help", bannerly, {"-d", folder.filename().string(), "--help"}, "", "d" + kTitleShown},
      {"bannerly --list", bannerly, {"-d", folder.filename().string(), "-L", "A"}, "", "QQ  Name"},
      {"bannerly input",
       bannerly,
       {"-f", "MI", "-"},
       "a\xc2\x85z\x9b\n",
       "control character U+0085 left out"},
      {"bannerly stray byte", bannerly, {"-f", "MI", "-"}, "a\x9b\n", "control character U+009B left out"},
      {"fontsmith check", fontsmith, {"check", kTitle}, "", kTitleShown + ": cannot be read"},
      {"fontsmith glyph",
       fontsmith,
       {"convert", "two.bdf", "-o", "FONT-ZZ.DAT"},
       "",
       "damaged BDF glyph " + kTitleShown},
      {"fontsmith header", fontsmith, {"header", "comment.flf"}, "", "made by " + kTitleShown},
      {"fontsmith command", fontsmith, {kTitle}, "", "unknown command " + kTitleShown},
      {"roster",
       dir.path() / ("roster" + kTitle),
       {"FONT*.DAT", kTitle + "/FONTS.DIR"},
       "",
       "roster" + kTitleShown + ": cannot create a file in " + kTitleShown},
      {"ornate --check", build_dir() / "ornate", {"--check", kTitle}, "", kTitleShown + ": cannot be read"},
      {"glancer", dir.path() / ("glancer" + kTitle), {}, "", "glancer" + kTitleShown + ": standard input"},
      {"vidset", dir.path() / ("vidset" + kTitle), {"--version"}, "", "vidset" + kTitleShown + " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Ran ran = run(c.program, c.args, c.input);
    EXPECT_EQ(first_raw_control(ran.out), "") << ran.out;
    EXPECT_EQ(first_raw_control(ran.err), "") << ran.err;
    EXPECT_NE((ran.out + ran.err).find(c.shown), std::string::npos) << ran.out << ran.err;
  }
}

}  // namespace
