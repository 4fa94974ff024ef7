// The options of the command line as data: one row each, with its names, its
// value, its words in --help and what it cannot be used with. The reader, the
// check after reading, --help and the shell completions all read these rows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/options.hpp"
#include "core/result.hpp"

namespace cli {

enum class Value { none, required, optional };

// Where --help lists a row.
enum class Section { rendering, layout, output, colour, forms, modes };

// What a shell completes an option's value with.
enum class Completion {
  nothing,
  file,
  folder,
  font,
  colour,
  colours,
  gradient,  // a palette's name or colours
  when,
  depth,
  border,
  language,
  vertical,
  direction,
  page
};

// One option as it was met on the command line.
struct Arg {
  std::string shown;  // the name as the user spelled it: "-f", "--center"
  std::optional<std::string> value;
  // A row's take clears `binds` when its value asks for nothing that the
  // conflicts are about (-m -1 is full width, as a save draws), and `hint`
  // when its message already says what to use instead of --help.
  bool binds = true;
  bool hint = true;
};

using Take = core::Result (*)(Options& options, Arg& arg);

// `other` (a row's long name) cannot be given with the row. In `message`, %a
// stands for the row's option and %b for the other, each as spelled.
struct Conflict {
  std::string_view other;
  std::string_view message;
};

// The row goes only with `other`, else `message`.
struct Need {
  std::string_view other;
  std::string_view message;
};

struct OptionRow {
  char short_name = 0;           // 0: none
  std::string_view long_name{};  // "": none
  std::string_view also{};       // a second spelling of the long name
  Value value = Value::none;
  std::string_view value_shown{};  // the value in --help: " FONT", "[=WHEN]"
  Completion completion = Completion::nothing;
  Section section = Section::rendering;
  std::string_view help{};  // --help's words; "" when only the prose tells of it
  std::span<const Conflict> conflicts{};
  std::span<const Need> needs{};
  // Rows of one group exclude each other; the group's name in the message.
  std::string_view one_of{};
  Take take = nullptr;
  bool hidden = false;  // a helper for the shell completions: neither --help nor the manual
};

std::span<const OptionRow> option_rows();

const OptionRow* find_short(char name, Dialect dialect = Dialect::bannerly);
const OptionRow* find_row(std::string_view long_name);

// A long name matched exactly or as the beginning of one option's names.
struct LongMatch {
  const OptionRow* row = nullptr;
  std::string_view name;  // the spelling matched
  bool ambiguous = false;
};
LongMatch find_long(std::string_view name);

}  // namespace cli
