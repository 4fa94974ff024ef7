// The font preview face: `bannerly --preview [-d DIR]... [TEXT]` on the
// whole terminal; on Enter, the command line that draws what it showed goes
// to standard output, and nothing else ever does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/cell_grid.hpp"

namespace preview {

// How the face reaches the terminal, given from above the layers.
struct TerminalAccess {
  std::function<std::string()> refusal;  // why this terminal cannot show it, "" when it can
  std::function<int(const std::function<int(core::GridTerminal&)>&)> run;
};

// `args` are the words after --preview; the exit status.
int run(const std::vector<std::string>& args, const TerminalAccess& access);

}  // namespace preview
