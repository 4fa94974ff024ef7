// The command-line face linked alone, every object of it, on the engine
// layers only: it answers --version.
#include "cli/cli.hpp"

int main() {
  return cli::run({"--version"});
}
