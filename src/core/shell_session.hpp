// The interactive shell of the empty command line, started so that EXIT, the
// word the screen tells the user to type, leaves it as exit and Ctrl+D do.
// The start-up file that defines EXIT lives in a private folder for as long
// as the session object does.
#pragma once

#include <filesystem>
#include <string>

#include "core/child_process.hpp"

namespace core {

class ShellSession {
 public:
  // shell: the path of the user's shell.
  explicit ShellSession(const std::string& shell);
  ~ShellSession();
  ShellSession(const ShellSession&) = delete;
  ShellSession& operator=(const ShellSession&) = delete;

  const ChildProgram& child() const { return child_; }

 private:
  bool make_folder();
  bool write_file(const std::string& name, const std::string& text) const;

  std::filesystem::path folder_;
  ChildProgram child_;
};

}  // namespace core
