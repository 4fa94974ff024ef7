// roster PATTERN OUTFILE: writes the catalog of the font data files of the
// current directory that match PATTERN to OUTFILE. Silent when it succeeds.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "catalog_run.hpp"
#include "core/invocation.hpp"
#include "core/printable.hpp"

namespace {

constexpr std::string_view kUsage = "usage: roster PATTERN OUTFILE\n";
constexpr std::string_view kHelp =
    "usage: roster PATTERN OUTFILE\n"
    "\n"
    "Writes the catalog of the files of the current directory whose names match\n"
    "PATTERN without regard to case (for instance FONT*.DAT; '*' and '?' as\n"
    "wildcards, base name and extension matched separately) to OUTFILE, as a\n"
    "directory listing ending in +++END. Only names of the form FONT-xx.DAT are\n"
    "listed. OUTFILE is replaced as a whole; nothing is printed on success.\n";

// Gives exit status 1, which keeps a failed run apart from wrong usage, status 2.
int fail(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", name.c_str(), core::printable(why).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = core::invoked_name(argc > 0 ? argv[0] : nullptr, "roster");
  // Options count only as the sole argument; with a second argument, "--version" is taken as
  // PATTERN.
  if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-V") == 0)) {
    std::fputs(core::version_line(name, BANNERLY_VERSION).c_str(), stdout);
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
    return 0;
  }
  // A PATTERN the shell has expanded ends here too: three matching names plus OUTFILE make argc 5.
  // An empty OUTFILE is refused, but an empty PATTERN passes and matches only names with nothing
  // before their last dot.
  if (argc != 3 || argv[2][0] == '\0') {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
    return 2;
  }
  const std::string error = roster::write_catalog(argv[1], argv[2]);
  // An empty string means success, even when no file matched: the catalog is then written without
  // entries.
  if (!error.empty()) return fail(name, error);
  return 0;
}
