// Reading the text's characters for the typesetter, and figlet's two ways
// of taking line ends: in normal mode each ends a banner; in paragraph mode
// one is a blank unless a line end comes just before it, or a blank, a tab
// or another line end just after it.
#include "cli/figures.hpp"

#include <algorithm>
#include <utility>

#include "core/cp437.hpp"

namespace cli {
namespace {

constexpr char32_t kTab = U'\t';
constexpr char32_t kBlank = U' ';
constexpr char32_t kDelete = 0x7F;
// Stands for a code no font holds (past 32 bits).
constexpr char32_t kNoCharacter = 0x7FFFFFFF;

bool control(char32_t ch) {
  return ch < 0x20 || (ch >= kDelete && ch < 0xA0);
}

// What figlet counts as a space after a line end.
bool space_after(std::string_view next) {
  if (next.empty()) return true;  // another line end
  const char c = next.front();
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

banner::Fitting fitting_for(const SetFont& font, const Options& options) {
  banner::Fitting fitting;
  fitting.mode = banner::chosen_layout(banner::font_layout(*font.font), options.layout);
  fitting.right_to_left =
      options.direction == Direction::right_to_left ||
      (options.direction == Direction::font && font.font->direction == fonts::PrintDirection::right_to_left);
  fitting.letters_apart = font.letters_apart;
  fitting.whole_spaces = font.whole_spaces;
  fitting.letter_spacing = options.letter_spacing;
  return fitting;
}

// Banners go one under another at full height, or through a stack.
std::optional<banner::VerticalStack> vertical_stack(const SetFont& font, const Options& options,
                                                    const Figures::Sink& sink) {
  const banner::VerticalMode mode = banner::chosen_vertical(*font.font, options.vertical);
  if (mode.spacing == banner::VerticalMode::Spacing::full) return std::nullopt;
  // A frame or a form goes round all the banners at once.
  return std::optional<banner::VerticalStack>(std::in_place, mode, options.look.any(), sink);
}

}  // namespace

banner::Setting setting_for(const SetFont& font, const Options& options, int width) {
  return banner::Setting{fitting_for(font, options), width};
}

banner::Justification justification_for(const SetFont& font, const Options& options) {
  if (options.placement) {
    switch (*options.placement) {
      case Placement::left:
        return banner::Justification::left;
      case Placement::centre:
        return banner::Justification::centre;
      case Placement::right:
        return banner::Justification::right;
    }
  }
  // Left-to-right text stands flush left, right-to-left text flush right.
  return fitting_for(font, options).right_to_left ? banner::Justification::right
                                                  : banner::Justification::left;
}

Figures::Figures(const SetFont& font, const Options& options, int width, Warnings& warnings, Sink sink)
    : font_(font),
      upper_(options.upper),
      stack_(vertical_stack(font, options, sink)),
      input_(options.controls.empty() ? std::nullopt : std::optional<fonts::ControlInput>(options.controls)),
      paragraph_(options.paragraph),
      justification_(justification_for(font, options)),
      width_(width),
      warnings_(warnings),
      sink_(std::move(sink)),
      setter_(*font.font, setting_for(font, options, width), [this](banner::Canvas& canvas) {
        banner::justify(canvas, justification_, width_);
        if (stack_)
          stack_->add(canvas);
        else
          sink_(canvas);
      }) {}

void Figures::line(std::string_view utf8, bool ended) {
  begin_line(utf8);
  piece(utf8);
  end_of_line(ended);
}

void Figures::begin_line(std::string_view first_piece) {
  if (end_pending_) {
    end_pending_ = false;
    line_end(!pending_after_line_end_ && !space_after(first_piece));
  }
  open_ = true;  // a line of text, even one of which nothing is drawn, gives its banner
  line_empty_ = true;
}

void Figures::piece(std::string_view utf8) {
  line_empty_ = line_empty_ && utf8.empty();
  characters(utf8);
}

void Figures::end_of_line(bool ended) {
  if (!ended) return;
  if (!paragraph_) {
    end_line();
  } else {
    end_pending_ = true;
    pending_after_line_end_ = line_empty_ && !first_line_;
  }
  first_line_ = false;
}

void Figures::finish() {
  if (end_pending_) {
    end_pending_ = false;
    line_end(!pending_after_line_end_);  // nothing follows the last line end
  }
  if (open_) end_line();
  if (stack_) stack_->finish();
}

void Figures::line_end(bool blank) {
  if (!blank) return end_line();
  setter_.add(kBlank, letter_++);
  open_ = true;
}

void Figures::end_line() {
  setter_.end_line();
  open_ = false;
}

namespace {

// One character as it is set: a tab as a blank, a small letter as a capital
// when asked; `set` for it, `control_character` for a control character,
// which is not set.
template <typename Set, typename Control>
void take_character(char32_t ch, bool upper, Set& set, Control& control_character) {
  if (ch == kTab) ch = kBlank;
  if (control(ch)) {
    control_character(ch);
    return;
  }
  if (upper && ch >= U'a' && ch <= U'z') ch -= U'a' - U'A';
  set(ch);
}

// Each character of the text, decoded as UTF-8, through take_character.
template <typename Set, typename Control>
void each_character(std::string_view utf8, bool upper, Set set, Control control_character) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    char32_t ch = byte;
    if (byte < 0x80)
      ++pos;
    else
      ch = core::next_utf8(utf8, pos);
    take_character(ch, upper, set, control_character);
  }
}

// The same for a text read by control files: each code translated, a
// code no font can hold given as `missing`.
template <typename Set, typename Control, typename Missing>
void each_code(fonts::ControlInput& input, std::vector<fonts::ControlCode>& codes, std::string_view bytes,
               bool upper, Set set, Control control_character, Missing missing) {
  input.decode(bytes, codes);
  for (const fonts::ControlCode code : codes) {
    const std::optional<char32_t> character = fonts::code_character(code);
    if (!character) {
      missing(code);
      continue;
    }
    take_character(*character, upper, set, control_character);
  }
}

}  // namespace

std::u32string characters_set(std::string_view utf8, bool upper, const fonts::ControlList& controls) {
  std::u32string set(1, kBlank);
  const auto add = [&set](char32_t ch) { set += ch; };
  if (controls.empty()) {
    each_character(utf8, upper, add, [](char32_t) {});
  } else {
    fonts::ControlInput input(controls);
    std::vector<fonts::ControlCode> codes;
    each_code(input, codes, utf8, upper, add, [](char32_t) {}, [](fonts::ControlCode) {});
  }
  std::sort(set.begin(), set.end());
  set.erase(std::unique(set.begin(), set.end()), set.end());
  return set;
}

void Figures::characters(std::string_view utf8) {
  const auto set = [this](char32_t ch) {
    if (!font_.font->glyph(ch)) {
      warnings_.no_picture(ch, font_.name, font_.missing != nullptr);
      if (font_.missing) return setter_.add(ch, letter_++, *font_.missing);
    }
    setter_.add(ch, letter_++);
  };
  const auto control_character = [this](char32_t ch) { warnings_.control(ch); };
  if (!input_) return each_character(utf8, upper_, set, control_character);
  each_code(*input_, codes_, utf8, upper_, set, control_character, [this](fonts::ControlCode code) {
    warnings_.no_code(code, font_.name);
    setter_.add(kNoCharacter, letter_++);
  });
}

}  // namespace cli
