// What both curses screens need from the terminal around them: a UTF-8
// character type, stdio streams on the terminal's descriptors, terminfo
// strings as they are sent, and a clock for key timing.
#pragma once

#include <curses.h>

#include <cstdio>
#include <memory>
#include <string>

namespace curses {

// Seconds on a clock that never jumps; only differences mean anything.
double monotonic_seconds();

// The glyphs need a UTF-8 character type even when LANG is unset or C. Only
// the character type is taken from the environment: numbers stay in C form.
void choose_utf8_locale();

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }  // NOLINT(cppcoreguidelines-owning-memory): owned here
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;
struct ScreenDeleter {
  void operator()(SCREEN* s) const { delscreen(s); }
};

// A stream on a copy of fd, so closing the stream leaves fd open.
FilePtr open_stream(int fd, const char* mode);

// A terminfo string of the terminal, or nullptr when it lacks it.
const char* capability(const char* name);

// A terminfo string as it is sent (padding dropped: a terminal emulator needs
// none), with its one parameter filled in when given; "" when the terminal lacks it.
std::string capability_text(const char* name, int parameter = -1);

}  // namespace curses
