// Reading the command line into Options the GNU way, row by row of the option
// table, and then one check of what was given against what the rows say may
// not be combined. The rows themselves are in option_table.cpp.
#include "cli/options.hpp"

#include <string_view>

#include "cli/option_table.hpp"

namespace cli {
namespace {

using core::failed;
using core::Result;

// An option met, in the order given.
struct Given {
  const OptionRow* row;
  std::string shown;
  bool binds;
};

std::string worded(std::string_view message, const std::string& a, const std::string& b) {
  std::string text;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '%' && i + 1 < message.size() && (message[i + 1] == 'a' || message[i + 1] == 'b')) {
      text += message[++i] == 'a' ? a : b;
      continue;
    }
    text += message[i];
  }
  return text;
}

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& args) : args_(args) {}

  Result read() {
    bool options_ended = false;
    while (next_ < args_.size()) {
      const std::string& arg = args_[next_++];
      if (options_ended || arg.size() < 2 || arg[0] != '-') {
        if (!options_ended && arg == "-")
          o.from_input = true;
        else
          o.words.push_back(arg);
      } else if (arg == "--") {
        options_ended = true;
      } else if (Result r = arg[1] == '-' ? long_option(arg) : short_options(arg); !r) {
        return r;
      }
    }
    return {};
  }

  Options o;
  std::vector<Given> given;
  bool hint = true;

 private:
  Result long_option(const std::string& arg) {
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
    const LongMatch match = find_long(name);
    if (!match.row)
      return failed(std::string(match.ambiguous ? "ambiguous" : "unknown") + " option '--" + name + "'");
    const std::string shown = "--" + std::string(match.name);
    if (eq != std::string::npos) {
      if (match.row->value == Value::none) return failed("option '" + shown + "' takes no value");
      return take(*match.row, shown, arg.substr(eq + 1));
    }
    if (match.row->value != Value::required) return take(*match.row, shown, std::nullopt);
    if (next_ >= args_.size()) return failed("option '" + shown + "' needs a value");
    return take(*match.row, shown, args_[next_++]);
  }

  // One or more short options; the first that takes a value takes the rest.
  Result short_options(const std::string& arg) {
    for (std::size_t k = 1; k < arg.size(); ++k) {
      const OptionRow* row = find_short(arg[k], o.dialect);
      const std::string shown = std::string("-") + arg[k];
      if (!row) return failed("unknown option '" + shown + "'");
      const bool rest = k + 1 < arg.size();
      if (row->value == Value::none) {
        if (Result r = take(*row, shown, std::nullopt); !r) return r;
      } else if (rest) {
        return take(*row, shown, arg.substr(k + 1));
      } else if (row->value == Value::optional) {
        return take(*row, shown, std::nullopt);
      } else if (next_ < args_.size()) {
        return take(*row, shown, args_[next_++]);
      } else {
        return failed("option '" + shown + "' needs a value");
      }
    }
    return {};
  }

  Result take(const OptionRow& row, const std::string& shown, std::optional<std::string> value) {
    Arg arg{shown, std::move(value)};
    Result r = row.take(o, arg);
    if (!r) hint = arg.hint;
    given.push_back({&row, shown, arg.binds});
    return r;
  }

  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
};

const Given* first_given(const std::vector<Given>& given, std::string_view long_name) {
  for (const Given& g : given)
    if (g.binds && g.row->long_name == long_name) return &g;
  return nullptr;
}

// The rows of one group given more than once between them.
Result one_of_each_group(const std::vector<Given>& given) {
  for (const Given& g : given) {
    if (g.row->one_of.empty()) continue;
    std::string names;
    int count = 0;
    for (const Given& h : given) {
      if (h.row->one_of != g.row->one_of) continue;
      names += (names.empty() ? "" : ", ") + h.shown;
      ++count;
    }
    if (count > 1) return failed(names + ": only one of these " + std::string(g.row->one_of) + " at a time");
  }
  return {};
}

// What the words are in each mode, once the mode is known.
Result settle_mode(Options& o, const std::vector<Given>& given) {
  if (first_given(given, "export")) {
    if (o.from_input) o.words.push_back("-");
    if (o.words.size() > 1) return failed("--export takes one file, not '" + o.words[1] + "'");
    o.mode = Mode::exporting;
    return {};
  }
  if (o.from_input && !o.words.empty())
    return failed("'-' (lines from standard input) cannot be given with TEXT");
  if (first_given(given, "list")) o.mode = Mode::list;
  // The picture's own settings go with a picture.
  const bool picture = first_given(given, "svg") || first_given(given, "png");
  for (const char* name : {"cell", "page-bg"})
    if (const Given* g = first_given(given, name); g && !picture)
      return failed(g->shown + ": only for a picture: give --svg or --png too");
  return {};
}

// Everything given against the rows' conflicts and needs, once all is read.
Result validate(Options& o, const std::vector<Given>& given) {
  // Information is given in place of a banner, whatever else was asked for.
  if (o.info && *o.info >= 0 && o.mode == Mode::render) {
    o.mode = Mode::info;
    return {};
  }
  if (o.mode == Mode::help || o.mode == Mode::version || o.mode == Mode::palettes ||
      o.mode == Mode::font_names)
    return {};
  if (Result r = one_of_each_group(given); !r) return r;
  for (const Given& g : given) {
    if (!g.binds) continue;
    for (const Conflict& c : g.row->conflicts)
      if (const Given* other = first_given(given, c.other))
        return failed(worded(c.message, g.shown, other->shown));
    for (const Need& n : g.row->needs)
      if (!first_given(given, n.other)) return failed(std::string(n.message));
  }
  return settle_mode(o, given);
}

}  // namespace

Parsed parse_options(const std::vector<std::string>& args, Dialect dialect) {
  Reader reader(args);
  reader.o.dialect = dialect;
  Result result = reader.read();
  if (result) result = validate(reader.o, reader.given);
  return Parsed{std::move(reader.o), result.error(), reader.hint};
}

}  // namespace cli
