// The terminal helpers both curses screens share: locale, streams, terminfo
// strings and the monotonic clock.
#include "curses/terminfo.hpp"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace curses {

double monotonic_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

namespace {
bool locale_is_utf8() {
  // Reads the codeset of the locale now in force, so it means something only after a setlocale()
  // call that succeeded.
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}
}  // namespace

void choose_utf8_locale() {
  if (std::setlocale(LC_CTYPE, "") && locale_is_utf8()) return;
  // When none of these gives UTF-8 either, the function returns without an error and the last
  // locale that could be set stays.
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
    if (std::setlocale(LC_CTYPE, name) && locale_is_utf8()) return;
}

FilePtr open_stream(int fd, const char* mode) {
  const int copy = ::dup(fd);
  FILE* f = copy >= 0 ? ::fdopen(copy, mode) : nullptr;
  if (!f) {
    // Until fdopen() succeeds no stream owns the copy, so it is closed here.
    if (copy >= 0) ::close(copy);
    throw std::runtime_error("cannot open the terminal");
  }
  return FilePtr(f);
}

const char* capability(const char* name) {
  const char* cap = tigetstr(name);
  // terminfo's mark for a capability that is not a string.
  const auto* not_a_string = reinterpret_cast<const char*>(-1);  // NOLINT(performance-no-int-to-ptr)
  return cap == not_a_string ? nullptr : cap;
}

std::string capability_text(const char* name, int parameter) {
  const char* cap = capability(name);
  if (cap == nullptr) return {};
  // Zero is a real parameter (colour 0), so only a negative one leaves the string unexpanded.
  std::string text = parameter >= 0 ? tiparm(cap, parameter) : cap;
  for (std::size_t at; (at = text.find("$<")) != std::string::npos;) {
    const std::size_t end = text.find('>', at);
    // "ab$<5>cd" has at 2 and end 5: four characters go, leaving "abcd". An unclosed "$<" cuts the
    // rest.
    text.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
  }
  return text;
}

}  // namespace curses
