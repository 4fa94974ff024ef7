// fontsmith's subcommands and their options as data, for the shell
// completions the build writes; a test holds it to the words of --help.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace fontsmith {

// What an option's value is: none, a file, or one of a few words.
enum class ValueKind { none, file, number, text, words };

// One option of a subcommand, an aggregate so that the tables below can be compile-time constants.
// Its string_views own nothing: they must point at text that outlives the table, as the string
// literals here do. Under ValueKind::words the choices are one string to split at its blanks, so
// "single double" offers two.
struct CommandOption {
  std::string_view name;  // "--window", "-o"
  ValueKind value = ValueKind::none;
  std::string_view words = {};  // for ValueKind::words, blank-separated
  std::string_view help = {};
};

// A subcommand with a view of its option table. The span copies no options, so the array behind it
// needs static storage, which the inline constexpr arrays below have.
struct Command {
  std::string_view name;
  std::span<const CommandOption> options;
};

// The array deduces its element type and length from the entries, so a new option needs just its
// own line, with CommandOption spelled out.
inline constexpr std::array kConvertOptions = {
    CommandOption{"-o", ValueKind::file, {}, "the font data file written"},
    CommandOption{"--window", ValueKind::number, {}, "the first of the six source rows kept"},
    CommandOption{"--top", ValueKind::number, {}, "blank rows above a shorter font"},
    CommandOption{"--lines", ValueKind::words, "single double", "heavy box lines drawn as"},
    CommandOption{"--quadrants", ValueKind::none, {}, "every source column as two half blocks"},
    CommandOption{"--trim", ValueKind::none, {}, "blank side columns dropped"},
    CommandOption{"--pixels", ValueKind::words, "half full", "pixel rows a text row"},
    CommandOption{"--columns", ValueKind::number, {}, "text columns a pixel"},
    CommandOption{"--ink", ValueKind::words, "full dark medium light square", "the full-block ink"},
    CommandOption{"--shadow", ValueKind::none, {}, "a light-shade drop shadow"},
    CommandOption{"--box-shadow", ValueKind::none, {}, "a shadow outlined in double box lines"},
    CommandOption{"--small-capitals", ValueKind::none, {}, "lower case as capitals a row lower"},
    CommandOption{"--shift", ValueKind::number, {}, "pixel rows the glyphs move down"},
    CommandOption{"--tight", ValueKind::none, {}, "each glyph as wide as its ink"},
    CommandOption{"--spacing", ValueKind::number, {}, "blank columns that end every picture"},
    CommandOption{"--space", ValueKind::number, {}, "the width of the blank"},
    CommandOption{"--compose", ValueKind::text, {}, "accented letters always composed"},
    CommandOption{"--drawings", ValueKind::file, {}, "our own pictures of some characters"},
    CommandOption{"--twin", ValueKind::text, {}, "also the FIGfont twin, as NAME.flf or .tlf"},
    CommandOption{"--companion", ValueKind::file, {}, "a BDF font lending the twin Greek and Cyrillic"},
    CommandOption{"--notes", ValueKind::none, {}, "how each missing character was filled"},
    CommandOption{"--force", ValueKind::none, {}, "written even where the check fails"},
};
// Here -o is text, while convert's -o is a file: the name is a base to which the twin's ending may
// be added, so the file written can differ from what was typed.
inline constexpr std::array kTwinOptions = {
    CommandOption{"-o", ValueKind::text, {}, "the twin's name, its ending added"},
    CommandOption{"--fitting", ValueKind::none, {}, "kerned instead of full width"},
};
inline constexpr std::array kCheckOptions = {
    CommandOption{"--verbose", ValueKind::none, {}, "near-alike letters as warnings too"},
};
// --drawings takes no value here but a file in convert, so an option's kind has to be looked up
// under its command, not by its name alone.
inline constexpr std::array kTableOptions = {
    CommandOption{"--brief", ValueKind::none, {}, "code, name, look and the name drawn"},
    CommandOption{"--drawings", ValueKind::none, {}, "the drawn fonts' table"},
    CommandOption{"--marker", ValueKind::text, {}, "the markers' name"},
    CommandOption{"--check", ValueKind::none, {}, "only whether the file is up to date"},
};
inline constexpr std::array kShowOptions = {
    CommandOption{"--as-typed", ValueKind::none, {}, "small letters as typed"},
};

// Stands after the option arrays because its spans are built from them. The span keeps its length
// at run time, which lets tables of different sizes share one element type; fix and header take {}
// and get an empty span.
inline constexpr std::array kCommands = {
    Command{"convert", kConvertOptions},
    Command{"twin", kTwinOptions},
    Command{"check", kCheckOptions},
    Command{"fix", {}},
    Command{"table", kTableOptions},
    Command{"show", kShowOptions},
    Command{"header", {}},
};

// The options in place of a command.
inline constexpr std::array kProgramOptions = {
    CommandOption{"--help", ValueKind::none, {}, "the usage"},
    CommandOption{"--version", ValueKind::none, {}, "the version"},
};

}  // namespace fontsmith
