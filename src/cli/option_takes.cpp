// The face's options taken into Options, each value checked as it is read;
// what goes with what is the table's, checked once everything is read.
#include "cli/option_takes.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace cli {
namespace {

using core::failed;
using core::Result;

// A default Result counts as success. The reader tests what a take returns and stops at the first
// failure, so each take must end in one or the other.
Result done() {
  return {};
}

// A whole number of all of `text`.
std::optional<int> whole_number(const std::string& text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars stops at the first character it cannot use, so the end is compared too: "80" gives
  // 80, while "80x" stops at the x and is refused. Empty text, a leading space or plus sign, and a
  // number too big for int give nothing either.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

Result layout(Options& o, banner::LayoutChoice choice) {
  // Replaces the whole request, not just its choice, so nothing from an earlier layout number
  // lingers.
  o.layout = {choice};
  return done();
}

Result placement(Options& o, Placement p) {
  o.placement = p;
  return done();
}

Result direction(Options& o, Direction d) {
  o.direction = d;
  return done();
}

}  // namespace

Result take_font(Options& o, Arg& a) {
  // The value is dereferenced unchecked, so this row must be Value::required: the reader then
  // fails before the take when no value follows. An empty one, as after a bare "=", still arrives
  // here.
  if (a.value->empty()) return failed("empty font name for " + a.shown);
  o.font = *a.value;
  return done();
}

Result take_dir(Options& o, Arg& a) {
  if (a.value->empty()) return failed("empty folder name for " + a.shown);
  // Folders add up in the order given, whereas a second font replaces the first.
  o.dirs.push_back(*a.value);
  return done();
}

Result take_width(Options& o, Arg& a) {
  const auto w = whole_number(*a.value);
  if (!w || *w < kMinWidth || *w > kMaxWidth)
    return failed("invalid width '" + *a.value + "' for " + a.shown + " (a number of columns, " +
                  std::to_string(kMinWidth) + " to " + std::to_string(kMaxWidth) + ")");
  o.width = w;
  // A number given after the terminal's width switches that off again. The other way round,
  // take_terminal_width sets its flag and leaves the number in place.
  o.terminal_width = false;
  return done();
}

Result take_terminal_width(Options& o, Arg&) {
  o.terminal_width = true;
  return done();
}

Result take_left(Options& o, Arg&) {
  return placement(o, Placement::left);
}

Result take_centre(Options& o, Arg&) {
  return placement(o, Placement::centre);
}

Result take_right(Options& o, Arg&) {
  return placement(o, Placement::right);
}

Result take_upper(Options& o, Arg&) {
  o.upper = true;
  return done();
}

Result take_control_file(Options& o, Arg& a) {
  if (a.value->empty()) return failed("empty file name for " + a.shown);
  o.control_files.push_back(*a.value);
  return done();
}

Result take_no_control_files(Options& o, Arg&) {
  // Drops only the control files read so far; those named later on the command line are added as
  // usual.
  o.control_files.clear();
  return done();
}

Result take_deutsch(Options& o, Arg&) {
  o.deutsch = true;
  return done();
}

Result take_no_deutsch(Options& o, Arg&) {
  o.deutsch = false;
  return done();
}

Result take_full_width(Options& o, Arg&) {
  return layout(o, banner::LayoutChoice::full_width);
}

Result take_kern(Options& o, Arg&) {
  return layout(o, banner::LayoutChoice::fitting);
}

Result take_smush(Options& o, Arg&) {
  return layout(o, banner::LayoutChoice::smushing);
}

Result take_smush_force(Options& o, Arg&) {
  return layout(o, banner::LayoutChoice::forced_smushing);
}

Result take_overlap(Options& o, Arg&) {
  return layout(o, banner::LayoutChoice::overlapping);
}

Result take_layout_number(Options& o, Arg& a) {
  const auto n = whole_number(*a.value);
  // Text that is no number and a number layout_number does not accept both end as nullopt, so one
  // message serves both.
  const auto request = n ? banner::layout_number(*n) : std::nullopt;
  if (!request)
    return failed("invalid layout number '" + *a.value + "' for " + a.shown + " (a number from " +
                  std::to_string(banner::kLowestLayoutNumber) + " to " +
                  std::to_string(banner::kHighestLayoutNumber) + ")");
  o.layout = *request;
  // Full width is how a save draws.
  a.binds = request->choice != banner::LayoutChoice::full_width;
  return done();
}

Result take_vertical_layout(Options& o, Arg& a) {
  const auto mode = banner::vertical_layout_named(*a.value);
  if (!mode)
    return failed("invalid vertical layout '" + *a.value + "' for " + a.shown +
                  " (full, fit, smush, smush-force or font)");
  o.vertical = *mode;
  // With "full" the row no longer binds: validate skips its conflicts and needs, and first_given
  // does not find it for other rows.
  a.binds = *mode != banner::VerticalLayout::full;
  return done();
}

Result take_right_to_left(Options& o, Arg&) {
  return direction(o, Direction::right_to_left);
}

Result take_left_to_right(Options& o, Arg&) {
  return direction(o, Direction::left_to_right);
}

Result take_font_direction(Options& o, Arg&) {
  return direction(o, Direction::font);
}

Result take_paragraph(Options& o, Arg&) {
  o.paragraph = true;
  return done();
}

Result take_normal(Options& o, Arg&) {
  // figlet's normal mode on standard output; no separator line in a save.
  o.separator = false;
  // Undoes an earlier take_paragraph; a later one sets it again but does not bring the separator
  // back.
  o.paragraph = false;
  return done();
}

Result take_fit(Options& o, Arg& a) {
  // A bare option and one with an empty value leave the same empty text.
  o.fit = a.value.value_or("");
  return done();
}

Result take_cp437(Options& o, Arg&) {
  o.encoding = render::Encoding::cp437;
  return done();
}

Result take_html(Options& o, Arg&) {
  o.encoding = render::Encoding::html;
  return done();
}

Result take_prefix(Options& o, Arg& a) {
  o.prefix = *a.value;
  return done();
}

Result take_append(Options& o, Arg& a) {
  if (a.value->empty()) return failed("empty file name for " + a.shown);
  o.append = *a.value;
  return done();
}

Result take_as_saved(Options& o, Arg&) {
  o.as_saved = true;
  return done();
}

Result take_wait(Options& o, Arg& a) {
  double seconds = 0;
  const std::string& v = *a.value;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
  // from_chars reads "inf" and "nan" as valid doubles, and nan < 0 is false, so isfinite has to
  // catch them. "0.5" and "0" pass; "2s" fails on the end check.
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(seconds) || seconds < 0)
    return failed("invalid time '" + v + "' for " + a.shown + " (a number of seconds)");
  o.wait = seconds;
  return done();
}

// The mode follows from the rows given, once all are read.
Result take_list(Options&, Arg&) {
  // Nothing to store: Reader::take records the row as given, and settle_mode looks for it there.
  return done();
}

Result take_export(Options& o, Arg& a) {
  // The file joins the plain words, so settle_mode can count them together: a value "a" and a word
  // "b" make two, and the message names "b".
  if (a.value) o.words.push_back(*a.value);
  return done();
}

Result take_figlet_version(Options& o, Arg&) {
  o.info = 0;
  return done();
}

Result take_info(Options& o, Arg& a) {
  const auto n = whole_number(*a.value);
  if (!n)
    return failed("invalid information code '" + *a.value + "' for " + a.shown + " (a whole number, 0 to 5)");
  // A negative code is accepted as well. validate switches to Mode::info only from 0 up, so -1
  // after an earlier code leaves the mode as it was.
  o.info = n;
  return done();
}

// Between help and version the first one given stands, since each leaves the other's mode alone.
Result take_help(Options& o, Arg&) {
  // --help --palettes lists the palettes alone.
  if (o.mode != Mode::version && o.mode != Mode::palettes) o.mode = Mode::help;
  return done();
}

Result take_version(Options& o, Arg&) {
  if (o.mode != Mode::help) o.mode = Mode::version;
  return done();
}

Result take_complete_fonts(Options& o, Arg&) {
  // validate returns early in this mode, so conflicts among the other options are not reported.
  o.mode = Mode::font_names;
  return done();
}

Result take_font_justification(Options& o, Arg&) {
  // Empties the placement, undoing an earlier left, centre or right.
  o.placement.reset();
  return done();
}

}  // namespace cli
