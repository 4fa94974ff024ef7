// The command runner: DEL, REN and TYPE on real files, the 124-character
// limit, where companion programs may come from, the interpreter chosen, the
// interactive shell's EXIT and children that cannot be started.
#include "core/command_runner.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "core/failure.hpp"
#include "core/scripted_terminal.hpp"
#include "core/text_screen.hpp"
#include "support/screen_check.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::has_text;
using testing_support::TempDir;

// Sets (or, with nullopt, removes) an environment variable for one test.
class EnvVar {
 public:
  // The name is kept as a bare pointer, so it has to outlive the object; the tests pass string
  // literals.
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before anything changes, because setenv or unsetenv may invalidate
    // the pointer getenv returned. A variable that was unset leaves old_ empty, which the
    // destructor tells apart from one that was set to "".
    if (const char* old = ::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly over a value set in between.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Points one standard stream at a file for one test.
class Redirect {
 public:
  // dup keeps the original stream open under another number, so the destructor can put it back
  // after fd has been replaced.
  Redirect(int fd, const fs::path& file, int flags) : fd_(fd), saved_(::dup(fd)) {
    // O_CLOEXEC covers just this temporary descriptor. dup2 does not carry the flag over to fd, so
    // a child program still inherits the redirected stream. The mode matters when flags hold
    // O_CREAT.
    const int opened = ::open(file.c_str(), flags | O_CLOEXEC, 0644);
    ::dup2(opened, fd);
    ::close(opened);
  }
  ~Redirect() {
    ::dup2(saved_, fd_);
    ::close(saved_);
  }
  // A copy would close saved_ twice, and the second close could hit a descriptor that has since
  // been reused.
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  int fd_;
  int saved_;
};

void write_script(const fs::path& path, const std::string& body) {
  fs::create_directories(path.parent_path());
  {
    // The inner block closes the stream before the script can be run: that flushes the body to
    // disk, and Linux refuses to execute a file that is still open for writing.
    std::ofstream out(path);
    out << "#!/bin/sh\n" << body << "\n";
  }
  // Without an execute bit the script could not be started, and a test expecting it to run would
  // fail for the wrong reason.
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// The regular files of a folder and their contents.
std::map<std::string, std::string> files_in(const TempDir& dir) {
  std::map<std::string, std::string> files;
  // Folders are left out and not searched, so SUB does not show up in the expected maps, and a
  // file moved into it would count as gone. The map sorts by name, which makes the order of the
  // directory listing irrelevant.
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.is_regular_file())
      files[entry.path().filename().string()] = dir.read(entry.path().filename().string());
  return files;
}

// The members are built in the order declared, so terminal and screen exist before the runner that
// is given them, and outlive it. The tests use relative names such as SUB and check them through
// dir, so they depend on dir being the current directory.
struct RunnerTest : testing::Test {
  TempDir dir;
  core::ScriptedTerminal terminal;
  core::TextScreen screen;
  core::CommandRunner runner{terminal, screen};
  std::vector<int> failures;
  std::vector<std::vector<std::string>> launched;
  RunnerTest() {
    // Codes are appended, so a test can compare the whole list and notice a failure reported twice
    // as well as one not reported.
    runner.on_failure = [this](int code) { failures.push_back(code); };
    screen.set_text_window(1, 25);
  }
  // Replaces starting a program by noting its argv; result is what the runner is told about the
  // start. A second call swaps the launcher but keeps the entries already in launched.
  void record_launches(bool result = true) {
    runner.launcher = [this, result](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return result;
    };
  }
};

// DEL, REN and TYPE: files before, the command, the message at the cursor
// ("" for none) and the files after with their contents. Each file starts
// holding its own name.
struct FileCase {
  const char* name;
  std::vector<std::string> before;
  std::string command;
  std::string message;
  std::map<std::string, std::string> after;
};

// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}

class FileCommands : public RunnerTest, public testing::WithParamInterface<FileCase> {};

TEST_P(FileCommands, ChangeFilesAndWriteTheInterpretersMessage) {
  const FileCase& c = GetParam();
  // The folder gives each case something that a file command must leave alone; no expected map
  // mentions it.
  fs::create_directory("SUB");
  // With its own name as content, a file can be recognised after a rename: ORNATE.COM holding
  // "GLYPHS.PAK" is the old file moved, not a new one.
  for (const std::string& f : c.before) dir.write(f, f);
  // Row 23 leaves room below in the 25-row window, so a message and its line end bring the cursor
  // to row 24 without scrolling the message away.
  screen.move_cursor(23, 1);
  runner.run_command(c.command);

  EXPECT_EQ(files_in(dir), c.after);
  EXPECT_TRUE(fs::is_directory("SUB"));
  if (c.message.empty()) {
    EXPECT_TRUE(has_text(screen, 23, 1, std::string(40, ' ')));
    EXPECT_EQ(screen.cursor_row(), 23);
  } else {
    // The added space proves that the message ends there and is not the start of a longer one.
    EXPECT_TRUE(has_text(screen, 23, 1, c.message + " "));
    EXPECT_EQ(screen.cursor_row(), 24);
    EXPECT_EQ(screen.cursor_column(), 1);
  }
  // A missing or refused file is reported on the screen alone. It does not reach on_failure, and
  // since no child is started the terminal is not given up either.
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(terminal.suspends(), 0);
}

const std::string kNotFound = "File not found";
const std::string kRenRefused = "Duplicate file name or file not found";

// These cases need a case-sensitive file system: "del exact spelling first" keeps bl.txt and
// BL.TXT side by side and expects the exact one to go. A new name is compared without regard to
// case too, so REN A B is refused when b exists, and REN A sub is refused because of the folder
// SUB.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileCommands,
    testing::Values(
        FileCase{"del", {"BL.TXT", "KEEP"}, "DEL BL.TXT", "", {{"KEEP", "KEEP"}}},
        FileCase{"del any case", {"BL.TXT"}, "del bl.txt", "", {}},
        FileCase{"del lower-case file", {"bl.txt"}, "DEL BL.TXT", "", {}},
        FileCase{"del exact spelling first", {"bl.txt", "BL.TXT"}, "DEL BL.TXT", "", {{"bl.txt", "bl.txt"}}},
        FileCase{"del missing", {"KEEP"}, "DEL BL.TXT", kNotFound, {{"KEEP", "KEEP"}}},
        FileCase{"del no name", {"KEEP"}, "DEL", "Required parameter missing", {{"KEEP", "KEEP"}}},
        FileCase{"del no wildcards", {"A.TXT"}, "DEL *.TXT", kNotFound, {{"A.TXT", "A.TXT"}}},
        FileCase{"del no paths", {"A.TXT"}, "DEL ./A.TXT", kNotFound, {{"A.TXT", "A.TXT"}}},
        FileCase{"del not a folder", {}, "DEL SUB", kNotFound, {}},
        FileCase{"ren", {"GLYPHS.PAK"}, "REN GLYPHS.PAK ORNATE.COM", "", {{"ORNATE.COM", "GLYPHS.PAK"}}},
        FileCase{
            "ren any case", {"glyphs.pak"}, "ren GLYPHS.PAK ORNATE.COM", "", {{"ORNATE.COM", "glyphs.pak"}}},
        FileCase{"ren never replaces", {"A", "B"}, "REN A B", kRenRefused, {{"A", "A"}, {"B", "B"}}},
        FileCase{
            "ren never replaces another case", {"A", "b"}, "REN A B", kRenRefused, {{"A", "A"}, {"b", "b"}}},
        FileCase{"ren onto a folder", {"A"}, "REN A sub", kRenRefused, {{"A", "A"}}},
        FileCase{"ren missing", {"B"}, "REN A C", kRenRefused, {{"B", "B"}}},
        FileCase{"ren into a folder", {"A"}, "REN A SUB/A", kRenRefused, {{"A", "A"}}},
        FileCase{"ren one name", {"A"}, "REN A", "Invalid number of parameters", {{"A", "A"}}},
        FileCase{"type missing", {"A"}, "TYPE BL.TXT", kNotFound, {{"A", "A"}}},
        FileCase{"type a folder", {}, "TYPE SUB", kNotFound, {}}));

TEST_F(RunnerTest, TypeShowsTheFileByThePrintingRules) {
  // One file covers the rules together. The tab after A moves to column 9, the 85 x's wrap as 80
  // and 5, the bare LF ends a line as CR LF does, and byte 0x1a ends the text, so HIDDEN is not
  // shown.
  dir.write("bl.txt", std::string("ONE\r\nA\tB\r\n") + std::string(85, 'x') + "\nCR\rZ\r\nEND\x1aHIDDEN");
  screen.clear_screen();
  runner.run_command("type BL.TXT");
  EXPECT_TRUE(has_text(screen, 1, 1, "ONE "));
  EXPECT_TRUE(has_text(screen, 2, 1, "A       B "));
  EXPECT_TRUE(has_text(screen, 3, 1, std::string(80, 'x')));
  EXPECT_TRUE(has_text(screen, 4, 1, "xxxxx "));
  EXPECT_TRUE(has_text(screen, 5, 1, "ZR "));  // a lone CR goes back to column 1
  EXPECT_TRUE(has_text(screen, 6, 1, "END "));
  // Nothing follows END, not even a line end, so the cursor stays right behind it in column 4.
  EXPECT_EQ(screen.cursor_row(), 6);
  EXPECT_EQ(screen.cursor_column(), 4);
}

TEST_F(RunnerTest, TypeScrollsOnlyTheTextWindow) {
  screen.print_at(25, 1, "ROW 25");
  // Row 25 now lies outside the window and must keep its text while the rows above it scroll.
  screen.set_text_window(1, 24);
  std::string text;
  // The first 23 line ends take the cursor from row 1 to row 24 and the other 7 scroll, so LINE1
  // to LINE7 are gone and LINE30 stands on row 23.
  for (int i = 1; i <= 30; ++i) text += "LINE" + std::to_string(i) + "\r\n";
  dir.write("BL.TXT", text);
  runner.run_command("TYPE BL.TXT");
  // 30 line ends from row 1 leave the cursor on the bottom row after 7 scrolls.
  EXPECT_TRUE(has_text(screen, 1, 1, "LINE8 "));
  EXPECT_TRUE(has_text(screen, 23, 1, "LINE30 "));
  EXPECT_TRUE(has_text(screen, 24, 1, "      "));
  EXPECT_TRUE(has_text(screen, 25, 1, "ROW 25"));
  EXPECT_EQ(screen.cursor_row(), 24);
}

TEST_F(RunnerTest, LinesOver124CharactersFailWithoutRunning) {
  record_launches();
  dir.write("KEEP", "");
  // "DEL " is 4 characters, so this line has exactly 124 and still runs; the message about the
  // missing file proves it.
  const std::string at_limit = "DEL " + std::string(120, 'N');
  runner.run_command(at_limit);
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(has_text(screen, 1, 1, kNotFound));

  // Both lines have 125 characters: 11 + 114 here and 8 + 117 in the next. Trailing spaces count
  // towards the limit, so KEEP survives although the command itself is short.
  runner.run_command("VIDSET.COM " + std::string(114, 'a'));
  runner.run_command("DEL KEEP" + std::string(117, ' '));
  EXPECT_EQ(failures, (std::vector<int>{core::kIllegalFunctionCall, core::kIllegalFunctionCall}));
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(fs::exists("KEEP"));
  // Refused lines enter the history as well.
  ASSERT_EQ(runner.history().size(), 3u);
  EXPECT_EQ(runner.history()[0], at_limit);
}

TEST_F(RunnerTest, CompanionsComeOnlyFromTheCompanionFolders) {
  TempDir planted_path(false), own(false);
  // A vidset is planted in the current directory and in a PATH folder. Each one touches PLANTED by
  // its full path, so a run from either place would be noticed.
  for (const fs::path& where : {dir.path(), planted_path.path()})
    write_script(where / "vidset", "touch " + (dir.path() / "PLANTED").string());
  // The planted folder and "." come first so that a PATH search would hit them. The real PATH
  // stays at the end because the scripts need touch.
  const EnvVar path("PATH", planted_path.path().string() + ":.:" + ::getenv("PATH"));

  // The list names "." and the current directory does hold a vidset, yet the command must not be
  // found: a relative companion folder is not used.
  runner.set_companion_dirs({own.path(), "."});
  runner.run_command("VIDSET.COM");
  EXPECT_FALSE(fs::exists("PLANTED"));
  EXPECT_TRUE(has_text(screen, 1, 1, "Bad command or file name"));
  EXPECT_TRUE(failures.empty());

  // $0 shows which file was run and $* the arguments it got. The two spaces in "-x  two" separate
  // words like one, and the name is looked up in lower case without .COM.
  write_script(own.path() / "vidset", "echo \"$0 $*\" > RAN");
  runner.run_command("vidset.com -x  two");
  EXPECT_FALSE(fs::exists("PLANTED"));
  EXPECT_EQ(dir.read("RAN"), (own.path() / "vidset").string() + " -x two\n");
  // The earlier line that found no program did not suspend the terminal, so the count is 1 after
  // two commands.
  EXPECT_EQ(terminal.suspends(), 1);
}

TEST_F(RunnerTest, TheListerRunsWithoutTakingTheScreenAndGetsItsPatternUnexpanded) {
  TempDir own(false);
  // The script quotes "$1", so FONTS.DIR receives the argument just as it was passed. FONT-AB.DAT
  // exists to give the pattern a match: had the runner expanded it, that name would be written
  // instead.
  write_script(own.path() / "roster", "echo to-the-screen; printf '%s\\n' \"$1\" > \"$2\"");
  dir.write("FONT-AB.DAT", "");
  runner.set_companion_dirs({own.path()});
  {
    // The block gives the test its own standard output back before the checks; the lister's echo
    // must not have arrived in this file.
    const Redirect out(STDOUT_FILENO, dir.path() / "STDOUT", O_WRONLY | O_CREAT | O_TRUNC);
    runner.run_command("ROSTER FONT*.DAT FONTS.DIR");
  }
  EXPECT_EQ(dir.read("FONTS.DIR"), "FONT*.DAT\n");
  EXPECT_EQ(dir.read("STDOUT"), "");
  EXPECT_EQ(terminal.suspends(), 0);
}

// The lister started ahead runs while vidset does, and the same line run
// later waits for it instead of starting it again; the screen sees what it
// would have seen.
TEST_F(RunnerTest, TheListerStartedAheadRunsOnceAndIsWaitedFor) {
  TempDir own(false);
  // STARTED shows that the script is running, and the loop then holds it until GO exists. RAN is
  // appended to, so a second run would add a second line.
  write_script(
      own.path() / "roster",
      "touch STARTED; while [ ! -e GO ]; do sleep 0.01; done; echo lister >> RAN; printf '%s\\n' \"$1\" > "
      "\"$2\"");
  write_script(own.path() / "vidset", "echo vidset >> RAN");
  runner.set_companion_dirs({own.path()});
  runner.start_ahead("ROSTER FONT*.DAT FONTS.DIR");
  runner.start_ahead("VIDSET.COM");  // not the silent lister: nothing now
  // A limit only against a hang: the lister runs before its line is run.
  for (int i = 0; i < 1000 && !fs::exists("STARTED"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists("STARTED"));
  // RAN would exist by now if the lister had not been held back.
  EXPECT_FALSE(fs::exists("RAN"));
  // vidset has to finish while the lister is still held, which shows that other commands do not
  // wait for it.
  runner.run_command("VIDSET.COM");
  EXPECT_EQ(dir.read("RAN"), "vidset\n");
  // GO must be there before the lister's line is run, because that call waits for the script and
  // would otherwise not return.
  dir.write("GO", "");
  screen.print_at(13, 35, "INITIALIZING");
  runner.run_command("ROSTER FONT*.DAT FONTS.DIR");
  EXPECT_EQ(dir.read("RAN"), "vidset\nlister\n") << "the lister ran once, and had ended";
  EXPECT_EQ(dir.read("FONTS.DIR"), "FONT*.DAT\n");
  // Column 35 is index 34 in the row's text. The drawn text has to reach the terminal even though
  // this line starts no new program.
  EXPECT_EQ(terminal.shown().row_text(13).substr(34, 12), "INITIALIZING");
  // start_ahead leaves no trace in the history; the lister's line enters it when it is run.
  EXPECT_EQ(runner.history(), (std::vector<std::string>{"VIDSET.COM", "ROSTER FONT*.DAT FONTS.DIR"}));
  EXPECT_EQ(terminal.suspends(), 1) << "vidset's only";
  EXPECT_TRUE(failures.empty());

  // Without the lister nothing starts ahead, and its line says so where it runs.
  runner.set_companion_dirs({dir.path() / "none"});
  runner.start_ahead("ROSTER FONT*.DAT FONTS.DIR");
  screen.clear_screen();
  runner.run_command("ROSTER FONT*.DAT FONTS.DIR");
  EXPECT_TRUE(has_text(screen, 1, 1, "Bad command or file name"));
}

// A companion done in-process starts no program, takes the terminal as the
// program would, and still has to be installed; other word counts and a
// test's launcher start the program.
TEST_F(RunnerTest, InProcessCompanionsRunInPlaceOfTheirPrograms) {
  TempDir own(false);
  write_script(own.path() / "roster", "echo roster \"$*\" >> RAN");
  write_script(own.path() / "vidset", "echo vidset \"$*\" >> RAN");
  runner.set_companion_dirs({own.path()});
  std::vector<std::string> done;
  // Notes the first word as it was typed and the number of words, the command itself included: the
  // lister's line gives "ROSTER3".
  const auto record = [&done](const std::vector<std::string>& words) {
    done.push_back(words[0] + std::to_string(words.size()));
  };
  // The count is part of the match: three words for ROSTER and one for VIDSET. The name matches in
  // any case and with or without .COM, as "vidset.com" below shows.
  runner.run_in_process("ROSTER", 3, record);
  runner.run_in_process("VIDSET", 1, record);
  // With the lister done in-process there is nothing to start ahead: this call neither runs the
  // script nor calls record, so ROSTER3 appears once in done.
  runner.start_ahead("ROSTER FONT*.DAT FONTS.DIR");
  runner.run_command("ROSTER FONT*.DAT FONTS.DIR");
  EXPECT_EQ(terminal.suspends(), 0) << "the lister needs no terminal";
  runner.run_command("vidset.com");
  EXPECT_EQ(terminal.suspends(), 1);
  EXPECT_EQ(done, (std::vector<std::string>{"ROSTER3", "vidset.com1"}));
  EXPECT_FALSE(fs::exists("RAN"));

  // "-h" makes it two words where one was registered, so the installed script runs instead.
  runner.run_command("VIDSET.COM -h");
  EXPECT_EQ(dir.read("RAN"), "vidset -h\n");
  runner.set_companion_dirs({dir.path() / "none"});
  runner.run_command("VIDSET.COM");
  EXPECT_TRUE(has_text(screen, 1, 1, "Bad command or file name"));
  // A launcher takes precedence over the in-process function. The folder set last does not exist,
  // so argv[0] is the bare name "roster" rather than a full path.
  record_launches();
  runner.run_command("ROSTER FONT*.DAT FONTS.DIR");
  EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"roster", "FONT*.DAT", "FONTS.DIR"}}));
  EXPECT_EQ(done.size(), 2U);
  EXPECT_TRUE(failures.empty());
}

TEST_F(RunnerTest, WhatWasDrawnIsShownBeforeAChildStarts) {
  std::string shown_at_start;
  // The launcher is called at the point where a child would start, so reading the terminal inside
  // it shows what was visible then; a check after run_command could not tell the order.
  runner.launcher = [&](const std::vector<std::string>&) {
    shown_at_start = terminal.shown().row_text(13).substr(34, 12);
    return true;
  };
  screen.print_at(13, 35, "INITIALIZING");
  runner.run_command("ROSTER FONT*.DAT FONTS.DIR");
  EXPECT_EQ(shown_at_start, "INITIALIZING");
}

TEST_F(RunnerTest, DefaultCompanionFoldersAreBesideTheProgram) {
  // On Linux this link leads to the running test binary, so the expected folders follow it
  // wherever the build puts it.
  const fs::path exe_dir = fs::read_symlink("/proc/self/exe").parent_path();
  ASSERT_EQ(runner.companion_dirs().size(), 2u);
  EXPECT_EQ(runner.companion_dirs()[0], exe_dir);
  EXPECT_EQ(runner.companion_dirs()[1], (exe_dir / BANNERLY_LIBEXEC_REL).lexically_normal());
}

TEST_F(RunnerTest, LauncherGetsTheArgvAndItsRefusalIsFailure5) {
  TempDir own(false);
  // roster is installed and is launched by its full path. Ornate is not, so the launcher gets its
  // bare name in lower case.
  write_script(own.path() / "roster", "exit 0");
  runner.set_companion_dirs({own.path()});
  record_launches();
  runner.run_command("ROSTER FONT*.DAT FONTS.DIR");
  runner.run_command("Ornate");
  runner.run_command("DEL NOTHERE");  // done by the program, never launched
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0],
            (std::vector<std::string>{(own.path() / "roster").string(), "FONT*.DAT", "FONTS.DIR"}));
  EXPECT_EQ(launched[1], std::vector<std::string>{"ornate"});
  EXPECT_TRUE(failures.empty());

  record_launches(false);
  runner.run_command("GLANCER.COM");
  EXPECT_EQ(failures, std::vector<int>{core::kIllegalFunctionCall});
  // The history keeps the spelling that was typed, and also holds the line done by the program
  // itself and the one the launcher refused.
  EXPECT_EQ(runner.history(),
            (std::vector<std::string>{"ROSTER FONT*.DAT FONTS.DIR", "Ornate", "DEL NOTHERE", "GLANCER.COM"}));
}

struct InterpreterCase {
  std::optional<std::string> comspec, shell;
  std::string expected;
};

void PrintTo(const InterpreterCase& c, std::ostream* os) {
  const auto shown = [](const std::optional<std::string>& v) { return v ? "\"" + *v + "\"" : "unset"; };
  *os << "COMSPEC " << shown(c.comspec) << ", SHELL " << shown(c.shell) << " gives " << c.expected;
}

class InterpreterChoice : public RunnerTest, public testing::WithParamInterface<InterpreterCase> {};

TEST_P(InterpreterChoice, ComspecThenShellThenSh) {
  const EnvVar comspec("COMSPEC", GetParam().comspec);
  const EnvVar shell("SHELL", GetParam().shell);
  record_launches();
  runner.run_command("echo hi");
  // An empty line is handed over without "-c"-style checks here: the options may depend on the
  // shell, so the test looks just at the program chosen.
  runner.run_command("");  // the same interpreter, interactively
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{GetParam().expected, "-c", "echo hi"}));
  ASSERT_FALSE(launched[1].empty());
  EXPECT_EQ(launched[1][0], GetParam().expected);
}

// An empty COMSPEC counts as unset, which is why the third case falls through to SHELL; with both
// unset the choice is /bin/sh.
INSTANTIATE_TEST_SUITE_P(Environments, InterpreterChoice,
                         testing::Values(InterpreterCase{"/opt/interp", "/bin/bash", "/opt/interp"},
                                         InterpreterCase{std::nullopt, "/bin/bash", "/bin/bash"},
                                         InterpreterCase{"", "/usr/bin/dash", "/usr/bin/dash"},
                                         InterpreterCase{std::nullopt, std::nullopt, "/bin/sh"}));

TEST_F(RunnerTest, TheInterpreterRunsTheLineInTheCurrentDirectory) {
  // COMSPEC would win over SHELL, so it is removed in case the surrounding environment sets it.
  const EnvVar comspec("COMSPEC", std::nullopt);
  const EnvVar shell("SHELL", "/bin/sh");
  runner.run_command("echo made > OUT.TXT");
  EXPECT_EQ(dir.read("OUT.TXT"), "made\n");
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(terminal.suspends(), 1);
}

TEST_F(RunnerTest, AChildThatCannotBeStartedIsFailure5) {
  write_script(dir.path() / "planted", "touch PLANTED");
  const EnvVar path("PATH", std::string(".:") + ::getenv("PATH"));
  // The names cover a missing absolute path, a bare name that PATH would find just through ".", a
  // relative path to an existing script, and a name found nowhere. Each must be refused, and
  // PLANTED shows whether the script ran after all.
  for (const char* interpreter : {"/nonexistent/interp", "planted", "./planted", "no-such-interpreter"}) {
    failures.clear();
    const EnvVar comspec("COMSPEC", interpreter);
    runner.run_command("echo hi");
    EXPECT_EQ(failures, std::vector<int>{core::kIllegalFunctionCall}) << interpreter;
  }
  EXPECT_FALSE(fs::exists("PLANTED"));

  // A companion that is there but is no program the system can start.
  TempDir own(false);
  // The temporary stream closes at the end of the statement, before the file is run. The literal
  // is split because E is a hex digit and would otherwise become part of \x7f.
  std::ofstream(own.path() / "proofer") << "\x7f"
                                           "ELF garbage";
  // The execute bits make sure that the start itself fails, not the search for the program.
  fs::permissions(own.path() / "proofer", fs::perms::owner_all);
  runner.set_companion_dirs({own.path()});
  failures.clear();
  runner.run_command("PROOFER.COM");
  EXPECT_EQ(failures, std::vector<int>{core::kIllegalFunctionCall});
}

TEST_F(RunnerTest, WhileAChildRunsCtrlCIsTheChildsOnly) {
  // A plain sh is needed for $PPID, the waiting test process, and $$, the shell itself; the two
  // commands send the signal to one and then the other.
  const EnvVar comspec("COMSPEC", "/bin/sh");
  struct sigaction before{};
  sigaction(SIGINT, nullptr, &before);
  // The waiting program would die of this if it did not ignore it.
  runner.run_command("kill -INT $PPID; touch PARENT_LIVED");
  // The child has Ctrl+C at its default, so it ends at once.
  runner.run_command("kill -INT $$; touch CHILD_LIVED");
  EXPECT_TRUE(fs::exists("PARENT_LIVED"));
  EXPECT_FALSE(fs::exists("CHILD_LIVED"));
  struct sigaction after{};
  sigaction(SIGINT, nullptr, &after);
  // Ignoring the signal has to end with the child, so the handler found before the commands is in
  // place again.
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  EXPECT_TRUE(failures.empty());
}

// The empty command: the user's shell, left with EXIT, with a hint first and
// no start-up files left behind.
class InteractiveShell : public RunnerTest, public testing::WithParamInterface<std::string> {};

// Runs `body` in a child process with a session and a pseudo-terminal of its
// own: an interactive shell's job control then takes that terminal, never the
// one the tests were started from (which would stop `make test` there). What
// `body` found wrong comes back ("" for nothing).
std::string in_own_session(const std::function<std::string()>& body) {
  int found[2];
  if (::pipe(found) != 0) return "no pipe";
  // After the fork the child works on its own copy of the fixture. Suspends and failures counted
  // there are not seen by the parent, so body must do those checks itself and report them as text.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(found[0]);
    int master = -1, slave = -1;
    // The order matters: a new session has no controlling terminal, and that is what lets
    // TIOCSCTTY give it the new one. A forked child is not a group leader, so setsid can succeed.
    const bool own = ::setsid() >= 0 && ::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0 &&
                     ::ioctl(slave, TIOCSCTTY, 0) == 0;
    const std::string faults = own ? body() : "no terminal of its own";
    // _exit follows directly, so the child skips the destructors and the test framework's own
    // ending, which belong to the parent.
    [[maybe_unused]] const ssize_t n = ::write(found[1], faults.data(), faults.size());
    ::_exit(0);
  }
  ::close(found[1]);
  std::string faults;
  char buffer[256];
  // read returns 0 once every write end is closed, which is why the parent closes its own first.
  // Reading before waitpid keeps a long report from blocking the child on a full pipe.
  for (ssize_t n; (n = ::read(found[0], buffer, sizeof buffer)) > 0;)
    faults.append(buffer, static_cast<std::size_t>(n));
  ::close(found[0]);
  int status = 0;
  // A child killed by a signal may have written nothing, so this is what turns a crash into a
  // fault.
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) faults += "the child did not end by itself";
  return faults;
}

// Runs the empty command with these lines as the shell's input; true when
// the line after EXIT was never run.
bool exit_leaves_the_shell(core::CommandRunner& runner, const TempDir& dir) {
  // BEFORE proves that the shell ran its input at all; without it, a shell that failed to start
  // would look like one that EXIT had left.
  dir.write("INPUT", "touch BEFORE\nEXIT\ntouch AFTER\n");
  {
    const Redirect in(STDIN_FILENO, dir.path() / "INPUT", O_RDONLY);
    const Redirect out(STDOUT_FILENO, dir.path() / "STDOUT", O_WRONLY | O_CREAT | O_TRUNC);
    // Prompts and other chatter on standard error are kept out of the test's output.
    const Redirect err(STDERR_FILENO, "/dev/null", O_WRONLY);
    runner.run_command("");
  }
  return fs::exists("BEFORE") && !fs::exists("AFTER");
}

TEST_P(InteractiveShell, ExitInCapitalsLeavesIt) {
  if (!fs::exists(GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
  // Empty folders stand in for the user's own, so personal start-up files cannot change the result
  // and anything left in tmp is noticed.
  TempDir tmp(false), home(false);
  const EnvVar comspec("COMSPEC", std::nullopt);
  const EnvVar shell("SHELL", GetParam());
  const EnvVar tmpdir("TMPDIR", tmp.path().string());
  const EnvVar home_var("HOME", home.path().string());
  // An interactive sh may read the file named by ENV, so it is removed too.
  const EnvVar env("ENV", std::nullopt);
  // The test draws the hint itself, as the program would, and later looks for it on the screen
  // that was lent to the shell.
  screen.print_at(1, 1, "Type EXIT to return to BANNERLY");
  const std::string faults = in_own_session([&] {
    std::string found;
    if (!exit_leaves_the_shell(runner, dir)) found += "EXIT did not leave the shell; ";
    if (terminal.suspends() != 1) found += std::to_string(terminal.suspends()) + " suspends; ";
    // The shell goes on on the program's screen, under the hint.
    if (!terminal.lent_screen() ||
        !has_text(*terminal.lent_screen(), 1, 1, "Type EXIT to return to BANNERLY"))
      found += "the shell was not lent the program's screen; ";
    if (!failures.empty()) found += "a failure was reported; ";
    return found;
  });
  EXPECT_EQ(faults, "");
  // Files are shared with the child although memory is not, so the parent can check that the
  // shell's start-up files were removed.
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

// With TMPDIR naming a folder that is not there, the start-up file that
// defines EXIT goes elsewhere, so the hint on the screen stays true.
TEST_P(InteractiveShell, ExitWorksWhenTmpdirIsMissing) {
  if (!fs::exists(GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
  TempDir home(false);
  const EnvVar comspec("COMSPEC", std::nullopt);
  const EnvVar shell("SHELL", GetParam());
  const EnvVar tmpdir("TMPDIR", (dir.path() / "no-such-folder").string());
  const EnvVar home_var("HOME", home.path().string());
  const EnvVar env("ENV", std::nullopt);
  // The checks run in the child for the same reason as above: failures recorded there do not reach
  // the parent's copy.
  const std::string faults = in_own_session([&] {
    if (!exit_leaves_the_shell(runner, dir)) return "EXIT did not leave the shell";
    return failures.empty() ? "" : "a failure was reported";
  });
  EXPECT_EQ(faults, "");
}

// The last part of the path names the case, because GoogleTest does not accept slashes in such
// names.
INSTANTIATE_TEST_SUITE_P(Shells, InteractiveShell, testing::Values("/bin/sh", "/bin/bash", "/usr/bin/zsh"),
                         [](const auto& info) { return fs::path(info.param).filename().string(); });

TEST_F(RunnerTest, CursorBelowTheWindowComesBackAfterACommand) {
  screen.set_text_window(1, 24);
  // BOTTOM marks the window's last row; finding it on row 23 afterwards proves one scroll.
  screen.print_at(24, 1, "BOTTOM");
  screen.move_cursor(25, 10);
  runner.run_command("DEL NONE");
  // The message fills row 25 from column 10; the line end after it scrolls
  // the window, and the cursor is then inside it.
  EXPECT_TRUE(has_text(screen, 25, 10, kNotFound));
  EXPECT_TRUE(has_text(screen, 23, 1, "BOTTOM"));
  EXPECT_EQ(screen.cursor_row(), 24);
}

}  // namespace
