// The command-line face from start to end: options, the one font, and the
// road asked for (banners to standard output or appended to a file, the
// gallery, an export, help), with the exit status of each.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "banner/standard_font.hpp"
#include "cli/cli.hpp"
#include "cli/export.hpp"
#include "cli/figlet_face.hpp"
#include "cli/figures.hpp"
#include "cli/fit.hpp"
#include "cli/gallery.hpp"
#include "cli/help.hpp"
#include "cli/input.hpp"
#include "cli/layout.hpp"
#include "cli/look.hpp"
#include "cli/options.hpp"
#include "cli/picture_takes.hpp"
#include "cli/png.hpp"
#include "cli/run_font.hpp"
#include "cli/saving.hpp"
#include "core/cp437.hpp"
#include "core/printable.hpp"
#include "core/scoped_signal.hpp"
#include "core/spool_file.hpp"
#include "core/unique_fd.hpp"
#include "fonts/font_folders.hpp"
#include "fonts/loaded_font.hpp"
#include "render/output.hpp"
#include "render/stages.hpp"

namespace cli {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kBrokenPipe = 128 + 13;  // as a filter ended by SIGPIPE
constexpr int kSaveWidth = 80;         // the program's screen

void say(const std::string& message) {
  std::fprintf(stderr, "bannerly: %s\n", core::printable(message).c_str());
}

int bad_usage(const std::string& message) {
  say(message);
  std::fputs("Try 'bannerly --help' for more information.\n", stderr);
  return kBadUsage;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// The one font of a run, read from `file`, and the name warnings give it;
// nullopt after saying why there is none.
std::optional<fonts::LoadedFont> load_font(const Options& o, std::string& font_name, fonts::Path& file) {
  RunFont run = run_font(o);
  if (!run.font) {
    say(run.problem);
    return std::nullopt;
  }
  font_name = std::move(run.name);
  file = std::move(run.file);
  return std::move(run.font);
}

// Lines of standard input, each handed to `each` until it returns false.
// Too long lines are reported and skipped; `status` becomes 1 for them.
template <typename Each>
void each_input_line(LineReader& reader, int& status, Each each) {
  long number = 0;
  while (auto line = reader.next()) {
    ++number;
    if (line->too_long) {
      say("line " + std::to_string(number) + " is longer than " + std::to_string(kLongestLine) +
          " bytes; left out");
      status = kFailed;
      continue;
    }
    if (!each(*line)) return;
  }
  if (reader.error() != 0) {
    say(std::string("cannot read standard input: ") + std::strerror(reader.error()));
    status = kFailed;
  }
}

// The signal that stopped a batch of saves; 0 while none has.
volatile std::sig_atomic_t stop_signal = 0;

// C linkage for sigaction; internal linkage all the same.
extern "C" {
// Ends the batch after the save in hand: standard input is closed, so that a
// read that waits for the next line (or is about to) ends at once.
static void stop_the_batch(int signal_number) {
  stop_signal = signal_number;
  ::close(STDIN_FILENO);
}
}

bool batch_stopped() {
  return stop_signal != 0;
}

std::string lines_saved(long saved) {
  return " (" + std::to_string(saved) + (saved == 1 ? " line" : " lines") + " saved)";
}

// What -a would append, each banner's bytes as UTF-8 on standard output.
int as_saved_road(const Options& o, const fonts::Font& font, const std::string& font_name) {
  const Layout layout{kSaveWidth, o.placement.value_or(Placement::left), o.separator};
  Warnings warnings;
  std::string bytes;
  const auto show = [&](std::string_view text) {
    bytes.clear();
    text_bytes(font, font_name, text, o.upper, layout, warnings, bytes);
    // The rows as UTF-8; the line ends stay the CR LF they are in the file.
    std::string utf8;
    for (std::string_view rest = bytes; !rest.empty();) {
      const std::size_t end = std::min(rest.find("\r\n"), rest.size());
      utf8 += core::cp437_to_utf8(rest.substr(0, end));
      if (end < rest.size()) utf8 += "\r\n";
      rest.remove_prefix(std::min(end + 2, rest.size()));
    }
    render::write_all(STDOUT_FILENO, utf8);
    return true;
  };
  if (!o.words.empty()) {
    show(joined(o.words));
    return 0;
  }
  int status = 0;
  LineReader reader(STDIN_FILENO);
  each_input_line(reader, status, [&](const LineReader::Line& line) { return show(line.text); });
  return status;
}

int append_road(const Options& o, const fonts::Font& font, const std::string& font_name) {
  const fonts::Path file = output_file_for(*o.append);
  const Layout layout{kSaveWidth, o.placement.value_or(Placement::left), o.separator};
  Warnings warnings;
  std::string bytes;
  long saved = 0;
  core::Result failure;
  bool waiting_told = false;
  SaveWay way;
  way.wait_limit = o.wait;
  way.still_waiting = [&] {
    if (!std::exchange(waiting_told, true)) say("waiting for " + *o.append + ", which another program holds");
  };
  const auto save = [&](std::string_view text) {
    bytes.clear();
    text_bytes(font, font_name, text, o.upper, layout, warnings, bytes);
    failure = append_to_file(file, bytes, way);
    if (failure) ++saved;
    return failure.ok();
  };
  if (!o.words.empty()) {
    if (save(joined(o.words))) return 0;
    say("cannot save to " + *o.append + ": " + failure.error());
    return kFailed;
  }
  // A batch syncs once, when it ends: after its last save, before it says a
  // save failed, and when a signal stops it, so that every line it counts as
  // saved is on disk.
  int status = 0;
  banner::LaterSync later;
  way.later = &later;
  way.give_up = batch_stopped;
  {
    const core::ScopedSignalAction stops({SIGTERM, SIGINT, SIGHUP}, stop_the_batch);
    LineReader reader(STDIN_FILENO);
    reader.stop_reading = batch_stopped;
    each_input_line(reader, status,
                    [&](const LineReader::Line& line) { return !batch_stopped() && save(line.text); });
  }
  const core::Result synced = sync_saves(later);
  if (const int signal_number = stop_signal) {
    say(std::string("stopped by SIG") + sigabbrev_np(signal_number) + lines_saved(saved));
    // Ends as the signal would have ended it.
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
    return 128 + signal_number;
  }
  if (!failure) {
    say("cannot save to " + *o.append + ": " + failure.error() + lines_saved(saved));
    return kFailed;
  }
  if (!synced) {
    say("cannot save to " + *o.append + ": " + synced.error() + " (" + std::to_string(saved) +
        " lines written, which may not all be on disk)");
    return kFailed;
  }
  return status;
}

// The text of the run, when it must be read whole before it is drawn.
constexpr std::size_t kLongestWholeText = std::size_t{1} << 20;

// TEXT given as words may be as long as a line of standard input.
bool words_fit(const Options& o) {
  if (joined(o.words).size() <= kLongestLine) return true;
  say("the text is longer than " + std::to_string(kLongestLine) + " bytes");
  return false;
}

render::Settings render_settings(const Options& o, const SetFont& font) {
  render::Settings settings{o.look, o.encoding, o.prefix.value_or(""), std::nullopt};
  // Once per font: its frames hold the rows its printable ASCII characters ink.
  if (framed(o) && font.font != nullptr) settings.font_rows = render::filters::ink_rows(*font.font);
  return settings;
}

int render_road(const Options& o, const SetFont& font, const std::vector<TextLine>* whole) {
  // --png: the SVG picture goes to the painter instead of standard output.
  std::optional<PngPainter> painter;
  if (o.png) {
    painter.emplace(*o.png);
    if (!painter->problem().empty()) {
      say("cannot make " + *o.png + ": " + painter->problem());
      return kFailed;
    }
  }
  render::Output out(painter ? painter->fd() : STDOUT_FILENO, o.encoding, o.prefix);
  Warnings warnings;
  const int width = output_width(o);
  std::optional<render::Stages> look;
  std::optional<Figures> made;
  if (!o.look.any()) {
    made.emplace(font, o, width, warnings, [&out](banner::Canvas& banner) { out.banner(banner); });
  } else {
    // The stages place each banner themselves, after its frames and mirrors.
    look.emplace(render_settings(o, font), justification_for(font, o), width,
                 render::colour::surroundings(STDOUT_FILENO), out);
    Options flush_left = o;
    flush_left.placement = Placement::left;
    made.emplace(font, flush_left, layout_width(o.look, width), warnings,
                 [&look](banner::Canvas& banner) { look->banner(banner); });
  }
  Figures& figures = *made;
  int status = 0;
  if (whole) {
    for (const TextLine& line : *whole) figures.line(line.text, line.ended);
  } else if (!o.words.empty()) {
    figures.line(joined(o.words), false);
  } else {
    // A line of any length, in pieces: what is held is one banner's worth.
    LineReader reader(STDIN_FILENO);
    // What is drawn is shown before more input is waited for.
    reader.before_read = [&out] { out.flush(); };
    while (const auto piece = reader.next_piece()) {
      if (piece->first) figures.begin_line(piece->text);
      figures.piece(piece->text);
      if (piece->last) figures.end_of_line(piece->ended);
    }
    if (reader.error() != 0) {
      say(std::string("cannot read standard input: ") + std::strerror(reader.error()));
      status = kFailed;
    }
  }
  figures.finish();
  if (look) {
    if (const core::Result finished = look->finish(); !finished) {
      say("cannot write the banner as a comment: " + finished.error());
      return kFailed;
    }
  }
  out.finish();
  if (painter)
    if (const std::string problem = painter->finish(); !problem.empty()) {
      say("cannot make " + *o.png + ": " + problem);
      return kFailed;
    }
  return status;
}

// The text read whole: the words, or standard input up to kLongestWholeText bytes.
bool whole_text(const Options& o, std::vector<TextLine>& text, int& status) {
  if (!o.words.empty()) {
    text.push_back({joined(o.words), false});
    return words_fit(o);
  }
  LineReader reader(STDIN_FILENO);
  std::size_t bytes = 0;
  bool fits = true;
  each_input_line(reader, status, [&](const LineReader::Line& line) {
    bytes += line.text.size() + 1;
    if (bytes > kLongestWholeText) return fits = false;
    text.push_back({std::string(line.text), line.ended});
    return true;
  });
  if (!fits) say("--fit takes at most " + std::to_string(kLongestWholeText) + " bytes of standard input");
  return fits;
}

int fit_road(const Options& o) {
  std::vector<TextLine> text;
  int status = 0;
  if (!whole_text(o, text, status)) return kFailed;
  const FitChoice choice = fit_font(o, text, layout_width(o.look, output_width(o)));
  if (!choice.file) {
    say(choice.problem);
    return kFailed;
  }
  if (!choice.wrapped.empty()) say(choice.wrapped);
  Options chosen = o;
  chosen.font = choice.file->string();
  std::string font_name;
  fonts::Path file;
  std::optional<fonts::LoadedFont> font = load_font(chosen, font_name, file);
  if (!font) return kFailed;
  fonts::FigFont seen;
  const int drawn = render_road(chosen, banner::set_font(*font, font_name, file, seen), &text);
  return drawn != 0 ? drawn : status;
}

// What -f can be given, one a line, each once: our codes and index names,
// then the FIGlet and TOIlet font files, by name and without the ending.
std::string font_names(const std::vector<std::string>& dirs) {
  std::set<std::string> seen;
  std::string text;
  const auto add = [&](const std::string& name) {
    if (!name.empty() && name.find('\n') == std::string::npos && seen.insert(name).second)
      text += name + "\n";
  };
  const std::vector<fonts::Path> folders = fonts::font_folders(dirs);
  for (const fonts::Path& folder : folders) {
    for (const auto& [code, file] : fonts::font_files(folder)) add(code);
    for (const fonts::FontName& n : fonts::read_name_index(folder)) add(n.name);
  }
  for (const fonts::Path& folder : folders)
    for (const fonts::Path& file : fonts::fig_font_files(folder)) {
      add(file.stem().string());
      add(file.filename().string());
    }
  return text;
}

int run_mode(const Options& o) {
  switch (o.mode) {
    case Mode::help:
      render::write_all(STDOUT_FILENO, core::printable_lines(help_text(fonts::font_folders(o.dirs))));
      return 0;
    case Mode::version:
      render::write_all(STDOUT_FILENO, version_text());
      return 0;
    case Mode::palettes:
      render::write_all(STDOUT_FILENO, palettes_help());
      return 0;
    case Mode::preview:
      // Started as figlet: the preview is bannerly's own.
      return bad_usage("--preview is bannerly's, not figlet's: run it as bannerly --preview");
    case Mode::exporting: {
      render::Output out(STDOUT_FILENO, o.encoding, o.prefix);
      return export_file(o.words.empty() ? banner::kOutputFile : o.words.front(), out);
    }
    case Mode::list: {
      render::Output out(STDOUT_FILENO, o.encoding, o.prefix);
      const int status = list_fonts(o, output_width(o), out);
      out.finish();
      return status;
    }
    case Mode::font_names:
      render::write_all(STDOUT_FILENO, font_names(o.dirs));
      return 0;
    case Mode::info:  // answered before the font is chosen
    case Mode::render:
      break;
  }
  if (o.fit) return fit_road(o);
  std::string font_name;
  fonts::Path file;
  std::optional<fonts::LoadedFont> font = load_font(o, font_name, file);
  if (!font) return kFailed;
  if (font->fig && (o.append || o.as_saved))
    return bad_usage("--append takes our fonts (FONT-xx.DAT) only, and " + font_name +
                     " is a FIGlet or TOIlet font: the saved file holds the program's six-row code page 437 "
                     "banners");
  if (o.append) return append_road(o, *font->dat, font_name);
  if (o.as_saved) return as_saved_road(o, *font->dat, font_name);
  fonts::FigFont seen;
  return render_road(o, banner::set_font(*font, font_name, file, seen), nullptr);
}

}  // namespace

int run(const std::vector<std::string>& args, bool as_figlet) {
  Parsed parsed = parse_options(args, as_figlet ? Dialect::figlet : Dialect::bannerly);
  if (!parsed.error.empty()) {
    if (parsed.hint) return bad_usage(parsed.error);
    say(parsed.error);
    return kBadUsage;
  }
  if (parsed.options.mode == Mode::info) return info_road(parsed.options);
  if (const std::string problem = read_control_files(parsed.options); !problem.empty()) {
    say(problem);
    return kFailed;
  }
  const Options& o = parsed.options;
  // Its bytes 1-31 and 127 are pictures in a file, but commands to a terminal.
  if (o.encoding == render::Encoding::cp437 && o.mode != Mode::help && o.mode != Mode::version &&
      ::isatty(STDOUT_FILENO))
    return bad_usage(
        "--cp437 writes code page 437 bytes, which a terminal would take for commands; "
        "send them to a file or a pipe");
  for (const std::string& dir : o.dirs)
    if (std::error_code ec; !std::filesystem::is_directory(dir, ec))
      return bad_usage("no folder '" + dir + "' for --dir");
  try {
    return run_mode(o);
  } catch (const render::BrokenPipe&) {
    return kBrokenPipe;
  } catch (const render::OutputError& e) {
    say(std::string("cannot write standard output: ") + std::strerror(e.error));
    return kFailed;
  } catch (const core::SpoolError& e) {
    say("cannot keep the output in a temporary file in " + e.folder + ": " + std::strerror(e.error));
    return kFailed;
  }
}

int refuse_without_terminal() {
  say("standard output is not a terminal; the full-screen program needs one. "
      "To make a banner, give its text (bannerly TEXT) or pipe lines in (bannerly -); see bannerly --help");
  return kFailed;
}

}  // namespace cli
