// The installation: cmake --install of the build folder into a fresh prefix
// gives the program, its companions, fontsmith, the fonts with the show file,
// their notices and the man pages, each where the program and man(1) look.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::source_dir;

// A file that can't be opened gives an empty string, so a missing copy differs from any source
// that has content.
std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The mode is looked at only once stat has succeeded. It follows symbolic links, and the execute
// bit tested is the owner's.
bool is_executable_file(const fs::path& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR);
}

// A set, so two folders compare equal whatever order their entries are listed in.
std::set<std::string> font_names(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("FONT-") && name.ends_with(".DAT")) out.insert(name);
  }
  return out;
}

TEST(Install, GivesTheWholeLayoutUnderThePrefix) {
  if (!fs::exists(build_dir() / "bannerly")) GTEST_SKIP() << "the program is not built in " << build_dir();
  testing_support::TempDir prefix(false);
  // Kept beside the install prefix "p", not in it, and shown if the install fails.
  const fs::path log = prefix.path() / "install.log";
  const std::string command = "cmake --install '" + build_dir().string() + "' --prefix '" +
                              (prefix.path() / "p").string() + "' >'" + log.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << file_bytes(log);
  const fs::path p = prefix.path() / "p";

  EXPECT_TRUE(is_executable_file(p / "bin" / "bannerly"));
  for (const char* companion : {"roster", "vidset", "glancer", "proofer", "ornate"})
    EXPECT_TRUE(is_executable_file(p / "libexec" / "bannerly" / companion)) << companion;

  const fs::path share = p / "share" / "bannerly";
  const auto fonts = font_names(share);
  // Two empty sets would compare equal, so this keeps the next check from passing with no fonts at
  // all. That one then catches both a missing font and an extra one.
  EXPECT_FALSE(fonts.empty());
  EXPECT_EQ(fonts, font_names(source_dir() / "fonts"));
  for (const auto& name : fonts)
    EXPECT_EQ(file_bytes(share / name), file_bytes(source_dir() / "fonts" / name));
  ASSERT_TRUE(fs::exists(share / "GLYPHS.PAK"));
  EXPECT_EQ(file_bytes(share / "GLYPHS.PAK"), file_bytes(source_dir() / "fonts" / "GLYPHS.PAK"));

  for (const char* name : {"NOTICE", "README.md", "font-names.tsv"})
    EXPECT_EQ(file_bytes(share / name), file_bytes(source_dir() / "fonts" / name)) << name;
  EXPECT_EQ(file_bytes(p / "share" / "doc" / "bannerly" / "copyright"),
            file_bytes(source_dir() / "fonts" / "NOTICE"));
  EXPECT_TRUE(is_executable_file(p / "bin" / "bannerly-fontsmith"));

  // Every page of docs/, gzipped as man(1) reads it.
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(source_dir() / "docs")) {
    const std::string name = entry.path().filename().string();
    // Takes names ending in a dot and a section digit from 1 to 8; the length test comes first so
    // that the index stays in range. A page named tool.6 is looked for at man6/tool.6.gz.
    if (name.size() < 3 || name[name.size() - 2] != '.' || name.back() < '1' || name.back() > '8') continue;
    ++pages;
    const fs::path man = p / "share" / "man" / ("man" + name.substr(name.size() - 1)) / (name + ".gz");
    ASSERT_TRUE(fs::exists(man)) << man;
    const fs::path plain = prefix.path() / name;
    // The unpacked text is compared, since gzip's own bytes can differ for the same page. With -c
    // the installed file stays as it is and the text goes to a file beside the prefix.
    ASSERT_EQ(std::system(("gzip -dc '" + man.string() + "' >'" + plain.string() + "'").c_str()), 0);
    EXPECT_EQ(file_bytes(plain), file_bytes(entry.path())) << name;
  }
  // Without a lower bound, a docs folder where no name matched would pass with nothing compared.
  EXPECT_GE(pages, 3);
}

}  // namespace
