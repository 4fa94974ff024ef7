// Start-up files for the shells: bash gets an rcfile, zsh a ZDOTDIR, fish an
// init command and every other shell an ENV file; each first reads the user's
// own start-up file and then defines EXIT.
#include "core/shell_session.hpp"

#include <fcntl.h>
#include <stdlib.h>

#include <string_view>
#include <vector>

#include "core/environment.hpp"
#include "core/posix_io.hpp"
#include "core/unique_fd.hpp"

namespace core {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBashRc =
    "if [ -r /etc/bash.bashrc ]; then . /etc/bash.bashrc; fi\n"
    "if [ -r \"$HOME/.bashrc\" ]; then . \"$HOME/.bashrc\"; fi\n"
    "EXIT() { builtin exit \"$@\"; }\n";

constexpr std::string_view kShEnv =
    "if [ -n \"${BANNERLY_USER_ENV-}\" ] && [ -r \"$BANNERLY_USER_ENV\" ]; then . \"$BANNERLY_USER_ENV\"; "
    "fi\n"
    "EXIT() { exit \"$@\"; }\n";

constexpr std::string_view kZshEnv =
    "if [[ -r \"${BANNERLY_USER_ZDOTDIR:-$HOME}/.zshenv\" ]]; then . "
    "\"${BANNERLY_USER_ZDOTDIR:-$HOME}/.zshenv\"; fi\n";
constexpr std::string_view kZshRc =
    "ZDOTDIR=\"${BANNERLY_USER_ZDOTDIR:-$HOME}\"\n"
    "if [[ -r \"$ZDOTDIR/.zshrc\" ]]; then . \"$ZDOTDIR/.zshrc\"; fi\n"
    "EXIT() { exit \"$@\"; }\n";

constexpr std::string_view kFishInit = "function EXIT; exit $argv; end";

}  // namespace

ShellSession::ShellSession(const std::string& shell) {
  child_.argv = {shell};
  const std::string name = fs::path(shell).filename().string();
  if (name == "fish") {
    child_.argv.insert(child_.argv.end(), {"-i", "-C", std::string(kFishInit)});
    return;
  }
  if (!make_folder()) return;  // the shell still runs; only EXIT is missing
  if (name == "bash") {
    if (write_file("bashrc", std::string(kBashRc)))
      child_.argv.insert(child_.argv.end(), {"--rcfile", (folder_ / "bashrc").string(), "-i"});
  } else if (name == "zsh") {
    if (write_file(".zshenv", std::string(kZshEnv)) && write_file(".zshrc", std::string(kZshRc))) {
      child_.env = {{"ZDOTDIR", folder_.string()}, {"BANNERLY_USER_ZDOTDIR", env_or_empty("ZDOTDIR")}};
      child_.argv.push_back("-i");
    }
  } else if (write_file("env.sh", std::string(kShEnv))) {
    child_.env = {{"ENV", (folder_ / "env.sh").string()}, {"BANNERLY_USER_ENV", env_or_empty("ENV")}};
    child_.argv.push_back("-i");
  }
}

ShellSession::~ShellSession() {
  std::error_code ec;
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

// TMPDIR first; when it is missing or not writable, the usual places after
// it, so that EXIT works whatever TMPDIR says.
bool ShellSession::make_folder() {
  const std::string tmp = env_or_empty("TMPDIR");
  std::vector<std::string> places;
  if (tmp.size() > 1 && tmp[0] == '/') places.push_back(tmp);
  places.insert(places.end(), {"/tmp", "/var/tmp", "/dev/shm"});
  const std::string home = env_or_empty("HOME");
  if (home.size() > 1 && home[0] == '/') places.push_back(home);
  for (const std::string& place : places) {
    std::string pattern = place + "/bannerly-shell-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) continue;
    folder_ = buffer.data();
    return true;
  }
  return false;
}

bool ShellSession::write_file(const std::string& name, const std::string& text) const {
  // Plain calls: file streams would bring the locale machinery into every start.
  const UniqueFd out(::open((folder_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  return out.is_open() && write_all(out.get(), text);
}

}  // namespace core
