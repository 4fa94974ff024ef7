// The banner of a command line, drawn as the command-line face draws it on
// a terminal: its options read by the face's own reader, its font found by
// -f's lookup, set by the face's layout, placed, coloured and mapped to the
// terminal's palette as its escape sequences would be.
#include "preview/banner_view.hpp"

#include <optional>

#include "banner/justification.hpp"
#include "banner/standard_font.hpp"
#include "cli/figures.hpp"
#include "cli/look.hpp"
#include "cli/options.hpp"
#include "cli/run_font.hpp"
#include "fonts/loaded_font.hpp"
#include "render/cells.hpp"
#include "render/colour/colouring.hpp"
#include "render/colour/depth.hpp"
#include "render/stages.hpp"

namespace preview {

const std::vector<Choice>& layouts() {
  static const std::vector<Choice> list = {
      {"the font's own", {}}, {"full width (-W)", {"-W"}}, {"fitted (-k)", {"-k"}}, {"smushed (-s)", {"-s"}}};
  return list;
}

const std::vector<Choice>& colourings() {
  static const std::vector<Choice> list = {
      {"none", {}},
      {"rainbow", {"--rainbow"}},
      {"sunset", {"--gradient", "sunset"}},
      {"ocean, diagonal", {"--gradient", "ocean", "--gradient-direction", "diagonal"}},
      {"fire, vertical", {"--gradient", "fire", "--gradient-direction", "vertical"}},
      {"neon, a colour a line", {"--gradient", "neon", "--gradient-direction", "per-line"}},
      {"metal", {"--metal"}},
      {"letters", {"--letters", "cyan,magenta,yellow"}}};
  return list;
}

std::vector<std::string> command_words(const std::vector<std::string>& dirs, const Shown& shown) {
  std::vector<std::string> words;
  for (const std::string& dir : dirs) {
    words.emplace_back("-d");
    words.push_back(dir);
  }
  words.emplace_back("-f");
  words.push_back(shown.font->pick);
  for (const std::string_view option : layouts()[shown.layout].options) words.emplace_back(option);
  for (const std::string_view option : colourings()[shown.colouring].options) words.emplace_back(option);
  // A text that starts like an option is taken as the text all the same.
  if (shown.text.starts_with('-')) words.emplace_back("--");
  words.push_back(shown.text);
  return words;
}

std::string shell_quoted(std::string_view word) {
  static constexpr std::string_view kSafe =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-+=.,:/@%";
  if (!word.empty() && word.find_first_not_of(kSafe) == std::string_view::npos) return std::string(word);
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string command_line(const std::vector<std::string>& words) {
  std::string line = "bannerly";
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The text is the last word; quoted always, so that it reads as one.
    const bool text = i + 1 == words.size();
    line += ' ';
    line += text && shell_quoted(words[i]).front() != '\'' ? "'" + words[i] + "'" : shell_quoted(words[i]);
  }
  return line;
}

namespace {

int palette_number(const render::colour::Colour& colour, render::colour::Depth depth) {
  const render::colour::Shown shown = render::colour::shown_at(colour, depth);
  // A full-colour terminal gets the nearest of the palette here: the screen has only that.
  if (shown.depth == render::colour::Depth::truecolour)
    return colour.palette.value_or(render::colour::nearest_of_256(colour.rgb));
  return shown.number;
}

}  // namespace

Drawing draw_banner(const std::vector<std::string>& words, int width,
                    const render::colour::Surroundings& surroundings) {
  Drawing drawing;
  const cli::Parsed parsed = cli::parse_options(words);
  if (!parsed.error.empty()) {
    drawing.problem = parsed.error;
    return drawing;
  }
  const cli::Options& o = parsed.options;
  std::string text;
  for (const std::string& w : o.words) text += (text.empty() ? "" : " ") + w;
  // Found, read and set as the printed command does it, twin and all.
  cli::RunFont run = cli::run_font(o);
  if (!run.font) {
    drawing.problem = run.problem;
    return drawing;
  }
  fonts::FigFont storage;
  const cli::SetFont set = banner::set_font(*run.font, run.name, run.file, storage);
  drawing.height = set.font->height;

  const bool coloured =
      render::colours_shown(render::Settings{o.look, o.encoding, "", std::nullopt}, surroundings);
  const render::colour::Depth depth =
      o.look.depth.value_or(render::colour::depth_of(surroundings.colorterm, surroundings.term));
  render::colour::Painter painter(coloured ? o.look.scheme : render::colour::Scheme{});
  const banner::Justification justification = cli::justification_for(set, o);
  const int layout_width = !o.look.any() ? width : cli::layout_width(o.look, width);
  cli::Options flush_left = o;
  if (o.look.any()) flush_left.placement = cli::Placement::left;
  cli::Warnings quiet(true);
  const auto keep = [&](banner::Canvas& canvas) {
    // A font's control characters are drawn as every form draws them.
    render::clean_controls(canvas);
    int indent = 0;
    if (o.look.any()) {
      indent = banner::justified_indent(justification, canvas.width(), width);
      banner::justify(canvas, justification, width);
    }
    const render::colour::Painted& painted = painter.paint(canvas, indent);
    for (const auto& row : painted.rows) {
      std::vector<core::GridCell>& cells = drawing.rows.emplace_back();
      for (const render::colour::PaintedCell& p : row) {
        core::GridCell cell;
        cell.ch = p.ch == fonts::kHardblank ? U' ' : p.ch;
        if (p.fg != render::colour::kNoColour) cell.fg = palette_number(painted.colour(p.fg), depth);
        if (p.bg != render::colour::kNoColour) cell.bg = palette_number(painted.colour(p.bg), depth);
        cells.push_back(cell);
      }
    }
  };
  cli::Figures figures(set, flush_left, layout_width, quiet, keep);
  figures.line(text, false);
  figures.finish();
  return drawing;
}

}  // namespace preview
