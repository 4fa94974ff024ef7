// The preview's keys and screen. Three modes share the keys: browsing (the
// moving keys), typing the text and typing the filter, the last two through
// the program's line editor. The banner is drawn again only when what it
// depends on changed; the screen's texts and rows are in the table below.
#include "preview/session.hpp"

#include <algorithm>

#include "core/ascii.hpp"
#include "core/cp437.hpp"
#include "core/line_editor.hpp"
#include "preview/banner_view.hpp"

namespace preview {
namespace {

// The screen's rows (from 0; negative from the bottom) and texts.
constexpr int kFontRow = 0;
constexpr int kChoiceRow = 1;
constexpr int kBannerTop = 3;
// Negative rows are added to the screen's row count: with 25 rows this one is 25 - 3 = 22, the
// entry 23 and the keys 24, which leaves rows 3 to 21 for the banner.
constexpr int kMoreRow = -3;
constexpr int kEntryRow = -2;
constexpr int kKeysRow = -1;
// Each key line fits the smallest screen, 80 columns.
constexpr std::string_view kBrowseKeys =
    "Up/Down font  Left/Right layout  Tab colour  / filter  Enter print  Esc/q quit";
constexpr std::string_view kTypingKeys = "typing the text: Enter or Esc to go back to the fonts";
constexpr std::string_view kFilterKeys = "typing a filter: Enter keeps it, Esc clears it";
constexpr std::string_view kNoMatch = "no font's name holds the filter";
constexpr std::string_view kTooSmall = "The preview needs a terminal of at least 80x25; this one is ";
constexpr std::string_view kTooSmallHow = "Enlarge it, or press Esc to leave.";
constexpr int kPageStep = 10;

// PC key texts of the keys the preview takes itself.
const std::string kUp{'\0', 'H'};
// These are built from character lists because their first character is NUL: a string made from
// the literal "\0P" would end there and come out empty.
const std::string kDown{'\0', 'P'};
const std::string kLeft{'\0', 'K'};
const std::string kRight{'\0', 'M'};
const std::string kPageUp{'\0', 'I'};
const std::string kPageDown{'\0', 'Q'};
const std::string kHome{'\0', 'G'};
const std::string kEnd{'\0', 'O'};
const std::string kShiftTab{'\0', '\x0F'};
const std::string kEnter = "\r";
const std::string kEscape = "\x1b";
const std::string kTab = "\t";

constexpr core::GridCell kBar{U' ', -1, -1, false, true};
constexpr core::GridCell kNote{U' ', -1, -1, true, false};

enum class Mode { browsing, typing, filtering };

// run() draws, waits for a key and hands it to browse() or edit() by the mode. The place in the
// list goes through two indices: at_ points into shown_, whose entries point into fonts_. fonts_
// must not change after construction, or those entries and the pointers current() gives would go
// stale.
class Session {
 public:
  Session(core::GridTerminal& terminal, const Start& start, std::vector<FontChoice> fonts,
          const render::colour::Surroundings& surroundings)
      : terminal_(terminal),
        dirs_(start.dirs),
        text_(start.text),
        fonts_(std::move(fonts)),
        surroundings_(surroundings) {
    // The filter is still empty here, so this lists all the fonts and starts on the first.
    refilter();
  }

  std::optional<std::string> run();

 private:
  // Returns false when the preview ends.
  bool browse(const std::string& key);
  void edit(const core::Key& key);
  void move(int by);
  void refilter();
  // Null when the filter lets nothing through, so callers check it before they use the font or
  // build the words.
  const FontChoice* current() const { return shown_.empty() ? nullptr : &fonts_[shown_[at_]]; }
  std::vector<std::string> words() const {
    return command_words(dirs_, Shown{current(), layout_, colouring_, text_});
  }
  void draw();
  void draw_banner(core::CellGrid& grid);

  core::GridTerminal& terminal_;
  std::vector<std::string> dirs_;
  std::string text_;
  std::vector<FontChoice> fonts_;
  render::colour::Surroundings surroundings_;
  std::vector<std::size_t> shown_;  // the fonts the filter lets through
  std::size_t at_ = 0;              // in shown_
  std::size_t layout_ = 0;
  std::size_t colouring_ = 0;
  std::string filter_;
  Mode mode_ = Mode::browsing;
  core::LineEditor editor_;
  std::string before_;  // the filter when its typing began
  // Set only by Enter on a font; it tells run() that leaving browse() means printing rather than
  // quitting.
  bool done_ = false;
  // The banner last drawn, and what it was drawn from.
  std::vector<std::string> drawn_words_;
  // No grid is -1 columns wide, so the first banner is drawn whatever its words are.
  int drawn_width_ = -1;
  Drawing drawing_;
};

void Session::refilter() {
  // Taken before shown_ is cleared, since current() reads it. The same font stays chosen if it
  // still matches: with shown_ {1, 3, 4} and at_ 1, font 3 is current, and emptying the filter
  // moves at_ to 3. Otherwise the choice falls back to the first match.
  const FontChoice* was = current();
  shown_.clear();
  for (std::size_t i = 0; i < fonts_.size(); ++i)
    if (matches(fonts_[i], filter_)) shown_.push_back(i);
  at_ = 0;
  for (std::size_t i = 0; i < shown_.size(); ++i)
    if (&fonts_[shown_[i]] == was) at_ = i;
}

void Session::move(int by) {
  if (shown_.empty()) return;
  const auto last = static_cast<long>(shown_.size()) - 1;
  // Signed arithmetic lets a step go below zero before it is clamped: from 3, a page up gives -7
  // and lands on 0. Home and End pass the whole count, which reaches either end from anywhere.
  at_ = static_cast<std::size_t>(std::clamp(static_cast<long>(at_) + by, 0L, last));
}

// A line editor holding `text` (CP437), its cursor at the end.
core::LineEditor editor_with(const std::string& text) {
  core::LineEditor editor;
  // Each byte goes in as a key of its own, as if typed. Results are dropped, so a beep the editor
  // asks for here is not sounded.
  for (const char c : text) editor.handle(core::Key{std::string(1, c)});
  return editor;
}

// The bound letters k, j, q and / are tested before the branch that starts typing, so none of them
// can be the key that opens the text.
bool Session::browse(const std::string& key) {
  const auto cycle = [](std::size_t& at, std::size_t size, int by) {
    // Adding size - 1 steps back without taking an unsigned 0 below zero: with 5 entries, 0 goes
    // to (0 + 4) % 5 = 4, and forward from 4 comes 0. The size must not be 0.
    at = (by > 0 ? at + 1 : at + size - 1) % size;
  };
  if (key == kUp || key == "k")
    move(-1);
  else if (key == kDown || key == "j")
    move(1);
  else if (key == kPageUp)
    move(-kPageStep);
  else if (key == kPageDown)
    move(kPageStep);
  else if (key == kHome)
    move(-static_cast<int>(shown_.size()));
  else if (key == kEnd)
    move(static_cast<int>(shown_.size()));
  else if (key == kLeft)
    cycle(layout_, layouts().size(), -1);
  else if (key == kRight)
    cycle(layout_, layouts().size(), 1);
  else if (key == kTab)
    cycle(colouring_, colourings().size(), 1);
  else if (key == kShiftTab)
    cycle(colouring_, colourings().size(), -1);
  else if (key == kEscape || key == "q")
    return false;
  else if (key == kEnter) {
    if (current() == nullptr) {
      terminal_.beep();
      return true;
    }
    done_ = true;
    return false;
  } else if (key == "/") {
    mode_ = Mode::filtering;
    before_ = filter_;
    editor_ = editor_with(core::cp437(filter_));
  } else if (key.size() == 1 && (static_cast<unsigned char>(key[0]) >= 32 || key == "\b")) {
    // Any other character begins the typing of the text, and is its first key.
    mode_ = Mode::typing;
    // The present text is kept and the key is applied to its end. The mode has to be set first,
    // because edit() reads it to know whether the line is the text or the filter.
    editor_ = editor_with(core::cp437(text_));
    edit(core::Key{key});
  } else {
    terminal_.beep();
  }
  return true;
}

void Session::edit(const core::Key& key) {
  // A paste is no string key, so k is null and it goes on to the editor. Enter and Esc both keep a
  // typed text, which text_ already holds after each change.
  if (const std::string* k = std::get_if<std::string>(&key); k && (*k == kEnter || *k == kEscape)) {
    if (mode_ == Mode::filtering && *k == kEscape) {
      filter_.clear();
      refilter();
    }
    mode_ = Mode::browsing;
    return;
  }
  const core::EditResult result = editor_.handle(key);
  if (result.beep) terminal_.beep();
  // A key that changes nothing in the line needs no new filtering.
  if (!result.changed) return;
  // The editor's line is CP437, while text_ and filter_ are kept in UTF-8.
  const std::string typed = core::cp437_to_utf8(editor_.line());
  if (mode_ == Mode::typing) {
    text_ = typed;
  } else {
    filter_ = typed;
    refilter();
  }
}

void Session::draw_banner(core::CellGrid& grid) {
  const int bottom = grid.rows() + kMoreRow;  // the first row below the banner's room
  if (current() == nullptr) {
    grid.text(kBannerTop, 0, kNoMatch, kNote);
    return;
  }
  const std::vector<std::string> now = words();
  // The words cover folders, font, layout, colouring and text, so keys that leave these alone
  // reuse the last drawing. Height is not compared: it only decides how many finished rows fit.
  if (now != drawn_words_ || grid.columns() != drawn_width_) {
    drawing_ = preview::draw_banner(now, grid.columns(), surroundings_);
    drawn_words_ = now;
    drawn_width_ = grid.columns();
  }
  if (!drawing_.problem.empty()) {
    grid.text(kBannerTop, 0, core::cp437_to_utf8(core::cp437(drawing_.problem)), kNote);
    return;
  }
  const int room = bottom - kBannerTop;
  const int rows = static_cast<int>(drawing_.rows.size());
  // On 25 rows the room is 22 - 3 = 19: a banner of 24 rows shows 19, and the note under them
  // counts 5 more.
  for (int r = 0; r < std::min(rows, room); ++r) {
    const auto& row = drawing_.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()) && c < grid.columns(); ++c)
      grid.put(kBannerTop + r, c, row[static_cast<std::size_t>(c)]);
  }
  if (rows > room)
    grid.text(bottom, 0, "(" + std::to_string(rows - room) + " more rows below: a narrower text shows them)",
              kNote);
}

void Session::draw() {
  const int columns = terminal_.columns();
  const int rows = terminal_.rows();
  // The grid gets at least one cell each way, even if the terminal reports a size of zero.
  core::CellGrid grid(std::max(columns, 1), std::max(rows, 1));
  if (columns < kMinColumns || rows < kMinRows) {
    grid.text(0, 0, std::string(kTooSmall) + std::to_string(columns) + "x" + std::to_string(rows) + ".");
    grid.text(1, 0, kTooSmallHow);
    terminal_.present(grid, std::nullopt);
    return;
  }
  for (int c = 0; c < columns; ++c) grid.put(kFontRow, c, kBar);
  draw_banner(grid);  // first: the font's height comes from drawing it
  if (const FontChoice* f = current()) {
    // The extension is compared in capitals, so .tlf and .TLF both count as TOIlet fonts.
    const bool toilet = core::ascii_upper(f->file.extension().string()) == ".TLF";
    const std::string kind = f->ours ? "ours" : toilet ? "TOIlet font" : "FIGlet font";
    const std::string heading = (f->ours ? f->code : std::string("-")) + "  " + f->name + "  " +
                                (drawing_.height > 0 ? std::to_string(drawing_.height) + " rows  " : "") +
                                kind + " in " + f->folder.string() + "   font " + std::to_string(at_ + 1) +
                                " of " + std::to_string(shown_.size());
    grid.text(kFontRow, 0, heading, kBar);
  } else {
    grid.text(kFontRow, 0, "no font", kBar);
  }
  grid.text(kChoiceRow, 0,
            "layout: " + std::string(layouts()[layout_].label) +
                "   colour: " + std::string(colourings()[colouring_].label) +
                (filter_.empty() ? "" : "   filter: " + filter_));
  // Stays empty while browsing, when no line is being edited.
  std::optional<std::pair<int, int>> cursor;
  const int entry = rows + kEntryRow;
  if (mode_ == Mode::browsing) {
    grid.text(entry, 0, "text: " + text_);
    grid.text(rows + kKeysRow, 0, kBrowseKeys, kBar);
  } else {
    const std::string label = mode_ == Mode::typing ? "text: " : "filter: ";
    const int at = grid.text(entry, 0, label);
    grid.text(entry, at, core::cp437_to_utf8(editor_.line()));
    // The cursor stops at the last column when the line runs past it: on 80 columns, a label
    // ending at 6 and position 90 give 96, held to 79.
    cursor = std::pair{entry, std::min(at + static_cast<int>(editor_.position()), columns - 1)};
    grid.text(rows + kKeysRow, 0, mode_ == Mode::typing ? kTypingKeys : kFilterKeys, kBar);
  }
  terminal_.present(grid, cursor);
}

std::optional<std::string> Session::run() {
  for (;;) {
    draw();
    const std::optional<core::Key> key = terminal_.next_key(-1);
    if (!key) continue;  // the terminal's size changed
    // Measured again after the wait, since the size may have changed since the drawing. On a small
    // screen other keys are dropped, so that nothing changes unseen; the mode is kept for when the
    // screen grows.
    const bool small = terminal_.columns() < kMinColumns || terminal_.rows() < kMinRows;
    const std::string* pressed = std::get_if<std::string>(&*key);
    if (small) {
      if (pressed && (*pressed == kEscape || *pressed == "q")) return std::nullopt;
      continue;
    }
    // Ahead of the paste check below, so that pastes reach the editor and q is an ordinary letter
    // while typing.
    if (mode_ != Mode::browsing) {
      edit(*key);
      continue;
    }
    if (!pressed) continue;  // a paste is text for a line being typed only
    if (!browse(*pressed)) break;
  }
  if (!done_) return std::nullopt;
  // Built from the same words as the banner on screen. A font is certain to be current, because
  // browse() sets done_ only then.
  return command_line(words());
}

}  // namespace

std::optional<std::string> run_session(core::GridTerminal& terminal, const Start& start,
                                       std::vector<FontChoice> fonts,
                                       const render::colour::Surroundings& surroundings) {
  return Session(terminal, start, std::move(fonts), surroundings).run();
}

}  // namespace preview
