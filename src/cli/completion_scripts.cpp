// The completion scripts. Each shell gets the same options and values: the
// option names, the words an option's value is one of, files and folders,
// and the fonts, asked of the program itself (--complete-fonts) as the user
// types, so that they follow the font folders and -d of the moment.
#include "cli/completion_scripts.hpp"

#include <algorithm>

#include "cli/option_table.hpp"
#include "render/colour/palettes.hpp"
#include "render/colour/rgb.hpp"
#include "render/forms/comment.hpp"

namespace cli {
namespace {

// Builds a shell-neutral table of options and writes it out as bash, zsh or fish script text.
// bannerly_completions copies the visible option rows into the table, with offer() settling what
// each value completes to; the three script functions then read that table and nothing else. Each
// shell has its own helpers for values and options, and all of them share joined and
// command_names. Each script takes one of two shapes, depending on whether the table has commands.
std::vector<std::string> colour_names() {
  std::vector<std::string> names;
  for (const auto& c : render::colour::pc_colours()) names.emplace_back(c.name);
  return names;
}

std::vector<std::string> languages() {
  std::vector<std::string> names;
  for (const auto& l : render::forms::comment_languages()) names.emplace_back(l.name);
  return names;
}

// The first words of a row's help, for a shell's menu.
std::string first_words(std::string_view help) {
  // npos is the largest value, so the smaller of the two searches is the earlier mark, and a help
  // text with neither mark is taken whole. "frame style; see below" becomes "frame style".
  std::string words(help.substr(0, std::min(help.find_first_of(";:"), help.find(" ("))));
  while (!words.empty() && words.back() == ' ') words.pop_back();
  // The cut falls on the last blank at or before position 60, so no word is split; a text without
  // such a blank stays whole.
  if (words.size() > 60) words = words.substr(0, words.rfind(' ', 60));
  return words;
}

// Cases that return have set their own offer, or left the default of nothing. Cases that break
// have only filled in words and share the Offer::words set at the end, so a new word list must
// break and any other kind must return.
void offer(CompletedOption& o, Completion completion) {
  switch (completion) {
    case Completion::nothing:
      return;
    case Completion::file:
      o.offer = Offer::file;
      return;
    case Completion::folder:
      o.offer = Offer::folder;
      return;
    case Completion::font:
      o.offer = Offer::fonts;
      return;
    case Completion::colours:
      o.offer = Offer::colour_list;
      o.words = colour_names();
      return;
    case Completion::gradient:
      o.offer = Offer::colour_list;
      o.words = colour_names();
      // Palette names go into whole, apart from the colours, because a palette cannot be one item
      // of a comma-separated list.
      for (const auto& p : render::colour::palettes()) o.whole.emplace_back(p.name);
      return;
    case Completion::colour:
      o.words = colour_names();
      break;
    case Completion::when:
      o.words = {"never", "always", "auto"};
      break;
    case Completion::depth:
      o.words = {"16", "256", "24"};
      break;
    case Completion::border:
      o.words = {"single", "double", "rounded", "heavy"};
      break;
    case Completion::language:
      o.words = languages();
      break;
    case Completion::vertical:
      o.words = {"full", "fit", "smush", "smush-force", "font"};
      break;
    case Completion::direction:
      o.words = {"horizontal", "vertical", "diagonal", "per-line"};
      break;
    case Completion::page:
      o.words = colour_names();
      o.words.emplace_back("auto");
      break;
  }
  o.offer = Offer::words;
}

// Words are joined as they stand, without quoting, so a blank inside one would make the shell see
// two.
std::string joined(const std::vector<std::string>& words, const std::string& between = " ") {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : between) + w;
  return text;
}

std::string function_name(const std::string& program) {
  std::string name = "_" + program;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

// A short spelling is the only one of two characters, which bash_cases and zsh_specs use to tell
// it from the long ones.
std::vector<std::string> spellings(const CompletedOption& o) {
  std::vector<std::string> names;
  if (o.short_name) names.push_back(std::string("-") + o.short_name);
  if (!o.long_name.empty()) names.push_back("--" + o.long_name);
  if (!o.also.empty()) names.push_back("--" + o.also);
  return names;
}

std::vector<std::string> all_spellings(const std::vector<CompletedOption>& options) {
  std::vector<std::string> names;
  for (const CompletedOption& o : options)
    for (const std::string& s : spellings(o)) names.push_back(s);
  return names;
}

// bash: what COMPREPLY gets for the value `cur` of one option.
std::string bash_value(const CompletedOption& o, const std::string& name) {
  // Each result is the body of one case arm and ends in return, so the option names offered
  // further down in the script are not added to a value's words.
  switch (o.offer) {
    case Offer::nothing:
      return "return";
    case Offer::words:
      return "COMPREPLY=($(compgen -W \"" + joined(o.words) + "\" -- \"$cur\")); return";
    case Offer::file:
      return "compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\")); return";
    case Offer::folder:
      return "compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- \"$cur\")); return";
    case Offer::fonts:
      return name + "_fonts \"$cur\"; return";
    case Offer::colour_list:
      // The whole-value words are offered only while no comma has been typed. They must come
      // first: they assign COMPREPLY, and the list helper after them appends to it, so the other
      // order would lose the colours.
      return (o.whole.empty() ? ""
                              : "[[ $cur == *,* ]] || COMPREPLY=($(compgen -W \"" + joined(o.whole) +
                                    "\" -- \"$cur\")); ") +
             name + "_list \"$cur\" " + joined(o.words) + "; return";
  }
  return "return";
}

std::string bash_cases(const std::vector<CompletedOption>& options, bool attached, const std::string& name) {
  std::string text;
  for (const CompletedOption& o : options) {
    // An optional value counts only when attached with '=', so in the detached case the word after
    // such an option is not its value and the option gets no arm.
    if (!o.value || (o.optional && !attached)) continue;
    std::vector<std::string> names = spellings(o);
    if (attached) std::erase_if(names, [](const std::string& n) { return n.size() == 2; });
    // An arm without a pattern would be a syntax error in the script; it arises when an attached
    // option has only a short spelling.
    if (names.empty()) continue;
    text += "    " + joined(names, "|") + ") " + bash_value(o, name) + " ;;\n";
  }
  return text;
}

// The value and option part of one command (or of the program).
std::string bash_options(const std::vector<CompletedOption>& options, const std::string& name,
                         const std::string& indent) {
  // The value arms come before the option names, so a word after an option that takes a value is
  // completed as that value even if it begins with '-'.
  std::string text;
  text += indent + "if [[ -n $attached ]]; then\n" + indent + "  case $prev in\n";
  text += bash_cases(options, true, name);
  text += indent + "  esac\n" + indent + "else\n" + indent + "  case $prev in\n";
  text += bash_cases(options, false, name);
  text += indent + "  esac\n" + indent + "fi\n";
  text += indent + "if [[ $cur == -* ]]; then\n";
  text += indent + "  COMPREPLY=($(compgen -W \"" + joined(all_spellings(options)) + "\" -- \"$cur\"))\n";
  text += indent + "  return\n" + indent + "fi\n";
  return text;
}

// zsh: one _arguments entry of an option.
std::string zsh_action(const CompletedOption& o, const std::string& fonts) {
  switch (o.offer) {
    case Offer::nothing:
      return " ";
    case Offer::words:
      return "(" + joined(o.words) + ")";
    case Offer::file:
      return "_files";
    case Offer::folder:
      return "_files -/";
    case Offer::fonts:
      return fonts;
    case Offer::colour_list:
      if (o.whole.empty()) return "_sequence compadd - " + joined(o.words);
      // The braces make zsh run both commands, so the palettes are offered beside a
      // comma-separated list of colours.
      return "{compadd - " + joined(o.whole) + "; _sequence compadd - " + joined(o.words) + "}";
  }
  return " ";
}

// These characters have a meaning inside an _arguments entry: the quote ends the string, the
// brackets enclose the help and the colon parts the fields. They are dropped, not escaped, so
// "don't" becomes "dont".
std::string zsh_quoted(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != '\'' && c != '[' && c != ']' && c != ':') out += c;
  return out;
}

std::string zsh_specs(const std::vector<CompletedOption>& options, const std::string& fonts,
                      const std::string& indent) {
  std::string text;
  for (const CompletedOption& o : options) {
    const std::string help = "[" + zsh_quoted(o.help) + "]";
    // A doubled colon marks the value as optional to _arguments, a single one as required.
    const std::string value =
        !o.value ? "" : (o.optional ? ":" : "") + std::string(":value:") + zsh_action(o, fonts);
    for (const std::string& name : spellings(o)) {
      std::string entry = name;
      // The suffix says where the value may stand: "-f+" takes it in the same word or the next,
      // "--font=" after the '=' or in the next word, and "--colour=-" only after the '='.
      if (o.value) entry += name.size() == 2 ? "+" : (o.optional ? "=-" : "=");
      text += indent;
      text += "'" + entry;
      text += help;
      text += value;
      // Each entry ends in a line continuation, so the caller must follow the last one with a
      // further argument.
      text += "' \\\n";
    }
  }
  return text;
}

// fish: the complete lines of an option, under `condition` when not empty.
std::string fish_lines(const std::string& program, const std::vector<CompletedOption>& options,
                       const std::string& condition) {
  std::string text;
  for (const CompletedOption& o : options) {
    std::string line = "complete -c " + program;
    if (!condition.empty()) line += " -n '" + condition + "'";
    if (o.short_name) line += std::string(" -s ") + o.short_name;
    if (!o.long_name.empty()) line += " -l " + o.long_name;
    if (!o.also.empty()) line += " -l " + o.also;
    if (o.value) {
      switch (o.offer) {
        case Offer::nothing:
          line += o.optional ? "" : " -x";
          break;
        case Offer::words:
          // -x would make fish demand a value; an optional one gets -f, which only keeps file
          // names out.
          line += std::string(o.optional ? " -f" : " -x") + " -a '" + joined(o.words) + "'";
          break;
        case Offer::file:
          line += " -r -F";
          break;
        case Offer::folder:
          line += " -x -a '(__fish_complete_directories)'";
          break;
        case Offer::fonts:
          line += " -x -a '(__fish_complete_list , \"" + program + " --complete-fonts\")'";
          break;
        case Offer::colour_list:
          // The script holds %s\\n, and the single quotes around the -a argument reduce it to
          // %s\n, so printf puts each colour on its own line for the list function. Whole-value
          // words follow outside that call and so are not joined by commas.
          line += " -x -a '(__fish_complete_list , \"printf %s\\\\n " + joined(o.words) + "\")";
          if (!o.whole.empty()) line += " " + joined(o.whole);
          line += "'";
          break;
      }
    }
    std::string help = o.help;
    std::erase(help, '\'');
    line += " -d '" + help + "'";
    text += line + "\n";
  }
  return text;
}

std::vector<std::string> command_names(const CompletionTable& table) {
  std::vector<std::string> names;
  names.reserve(table.commands.size());
  for (const CompletedCommand& c : table.commands) names.push_back(c.name);
  return names;
}

// Commands are searched as well as the program's own options, since the bash and zsh font helpers
// must be defined if either refers to them. fish calls the program inline and needs no helper.
bool offers_fonts(const CompletionTable& table) {
  const auto any = [](const std::vector<CompletedOption>& options) {
    for (const CompletedOption& o : options)
      if (o.offer == Offer::fonts) return true;
    return false;
  };
  if (any(table.options)) return true;
  for (const CompletedCommand& c : table.commands)
    if (any(c.options)) return true;
  return false;
}

}  // namespace

// No commands are added, so the script functions take their branch for a program without
// subcommands.
CompletionTable bannerly_completions() {
  CompletionTable table;
  table.program = "bannerly";
  for (const OptionRow& row : option_rows()) {
    if (row.hidden) continue;
    CompletedOption& o = table.options.emplace_back();
    o.short_name = row.short_name;
    o.long_name = row.long_name;
    o.also = row.also;
    o.value = row.value != Value::none;
    o.optional = row.value == Value::optional;
    o.help = first_words(row.help);
    offer(o, row.completion);
  }
  return table;
}

std::string bash_script(const CompletionTable& table) {
  const std::string name = function_name(table.program);
  const std::string fonts = name + "_fonts";
  std::string text = "# bash completion for " + table.program + ", written by the build from its options.\n";
  if (offers_fonts(table)) {
    text += fonts + "() {\n";
    text += "  local cur=$1 head=\"\" line\n";
    // Typing "big,sm" sets head to "big," and cur to "sm"; the match is made on the last item
    // alone, and head is put back before each candidate so that the earlier items survive.
    text += "  [[ $cur == *,* ]] && head=${cur%,*}, && cur=${cur##*,}\n";
    // Reading line by line keeps a font name with blanks in one piece.
    text += "  while IFS= read -r line; do\n";
    text += "    [[ $line == \"$cur\"* ]] && COMPREPLY+=(\"$head$line\")\n";
    text += "  done < <(\"${COMP_WORDS[0]}\" --complete-fonts 2>/dev/null)\n";
    text += "}\n";
  }
  text += name + "_list() {\n";
  text += "  local cur=$1 head=\"\" word; shift\n";
  text += "  [[ $cur == *,* ]] && head=${cur%,*}, && cur=${cur##*,}\n";
  text += "  for word; do [[ $word == \"$cur\"* ]] && COMPREPLY+=(\"$head$word\"); done\n";
  // Without nospace, bash would add a blank after a colour and the user could not go straight on
  // with a comma.
  text += "  compopt -o nospace 2>/dev/null\n";
  text += "}\n";
  text += name + "() {\n";
  text += "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} attached=\"\"\n";
  text += "  COMPREPLY=()\n";
  text += "  # --name=VALUE\n";
  // "--font=big" in one word becomes prev "--font" and cur "big", the same pair that a detached
  // value gives.
  text += "  if [[ $cur == --*=* ]]; then prev=${cur%%=*}; cur=${cur#*=}; attached=yes; fi\n";
  text += "  # the same where bash broke the word at the '='\n";
  // When '=' is a word of its own, a cursor right after it has the option name already in prev and
  // an empty value; once the value is begun, prev is the '=' and the name stands two words back.
  text += "  if [[ $cur == = ]]; then cur=\"\"; attached=yes\n";
  text += "  elif [[ $prev == = ]]; then prev=${COMP_WORDS[COMP_CWORD-2]}; attached=yes; fi\n";
  if (table.commands.empty()) {
    text += bash_options(table.options, name, "  ");
    // Reached only when no arm and no option name applied, this lets bash fall back on its own
    // file name completion.
    text += "  compopt -o default 2>/dev/null\n";
  } else {
    const std::vector<std::string> commands = command_names(table);
    text += "  if (( COMP_CWORD == 1 )); then\n";
    text += "    COMPREPLY=($(compgen -W \"" + joined(commands) + " " + joined(all_spellings(table.options)) +
            "\" -- \"$cur\"))\n    return\n  fi\n";
    text += "  case ${COMP_WORDS[1]} in\n";
    for (const CompletedCommand& c : table.commands) {
      text += "  " + c.name + ")\n";
      text += bash_options(c.options, name, "    ");
      text += "    ;;\n";
    }
    text += "  esac\n  compopt -o default 2>/dev/null\n";
  }
  text += "}\n";
  text += "complete -F " + name + " " + table.program + "\n";
  return text;
}

std::string zsh_script(const CompletionTable& table) {
  const std::string name = function_name(table.program);
  const std::string fonts = name + "_fonts";
  std::string text = "#compdef " + table.program + "\n";
  text += "# zsh completion for " + table.program + ", written by the build from its options.\n\n";
  if (offers_fonts(table)) {
    text += fonts + "() {\n";
    text += "  local -a fonts\n";
    // The (f) flag splits the program's output at line ends only, so names with blanks stay whole.
    text += "  fonts=(${(f)\"$(${words[1]} --complete-fonts 2>/dev/null)\"})\n";
    text += "  _sequence compadd -a fonts\n";
    text += "}\n\n";
  }
  text += name + "() {\n";
  if (table.commands.empty()) {
    // The closing text entry also ends the line continuation that zsh_specs leaves open.
    text += "  _arguments -s -S \\\n" + zsh_specs(table.options, fonts, "    ") + "    '*:text: '\n";
  } else {
    const std::vector<std::string> commands = command_names(table);
    text += "  local curcontext=$curcontext state line\n";
    text += "  _arguments -C \\\n" + zsh_specs(table.options, fonts, "    ");
    // The double colon in the last entry narrows $words to the plain arguments, which makes
    // $words[1] the command that the case below tests.
    text += "    '1:command:(" + joined(commands) + ")' \\\n    '*::argument:->arguments'\n";
    text += "  [[ $state == arguments ]] || return\n";
    text += "  case $words[1] in\n";
    for (const CompletedCommand& c : table.commands) {
      text += "    " + c.name + ")\n      _arguments \\\n" + zsh_specs(c.options, fonts, "        ");
      text += "        '*:file:_files'\n      ;;\n";
    }
    text += "  esac\n";
  }
  // zsh loads this file as the body of the completion function, so the first call must also run
  // the function just defined.
  text += "}\n\n" + name + " \"$@\"\n";
  return text;
}

std::string fish_script(const CompletionTable& table) {
  std::string text = "# fish completion for " + table.program + ", written by the build from its options.\n";
  if (table.commands.empty()) {
    text += "complete -c " + table.program + " -f\n";
    text += fish_lines(table.program, table.options, "");
    return text;
  }
  const std::vector<std::string> commands = command_names(table);
  text += "complete -c " + table.program + " -f -n __fish_use_subcommand -a '" + joined(commands) + "'\n";
  text += fish_lines(table.program, table.options, "__fish_use_subcommand");
  for (const CompletedCommand& c : table.commands) {
    const std::string condition = "__fish_seen_subcommand_from " + c.name;
    // The -f above holds only until a command is typed; -F asks for file names as that command's
    // arguments.
    text += "complete -c " + table.program + " -n '" + condition + "' -F\n";
    text += fish_lines(table.program, c.options, condition);
  }
  return text;
}

}  // namespace cli
