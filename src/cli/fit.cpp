// The candidates are ordered by what their headers say (height) and by their
// class before any is read whole; each is then read for the text's characters only
// and sets the text flush left on a line as wide as the face allows, in that
// order, until the first that fits and the rest of its height and class.
#include "cli/fit.hpp"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "banner/standard_font.hpp"
#include "cli/figures.hpp"
#include "fonts/font_file.hpp"
#include "fonts/loaded_font.hpp"

namespace cli {
namespace {

struct Candidate {
  std::string code;
  fonts::Path file;  // as -f CODE sets it: a twin of ours where it has one
  std::optional<fonts::FontName> entry;
  int height = 0;
  int rank = 0;  // plain, handwriting, decorated
};

struct Measured {
  int width = 0;   // of the widest banner of the text
  int widest = 0;  // of the widest word set alone
  int filled = 0;  // of the widest banner of the text wrapped at the width
  bool readable = false;
};

int rank_of(const std::optional<fonts::FontName>& entry) {
  if (!entry) return 0;
  if (entry->font_class == "handwriting") return 1;
  if (entry->font_class == "decorated") return 2;
  return 0;
}

// One candidate; `entry` its index line when the caller has read the index.
Candidate candidate(std::string code, const fonts::Path& file, std::optional<fonts::FontName> entry) {
  Candidate c{std::move(code), file, std::move(entry)};
  if (c.entry) {
    auto twin = fonts::twin_in(file.parent_path(), *c.entry);
    if (!twin) twin = fonts::bundled_twin(file);
    if (twin) c.file = *twin;
  } else {
    c.entry = fonts::index_entry(file);
    if (const auto twin = fonts::twin_of(file)) c.file = *twin;
    if (!c.entry) c.entry = fonts::twin_entry(c.file);
  }
  c.rank = rank_of(c.entry);
  // A FIGlet or TOIlet font says it in its header; one of ours without a
  // twin is read for a blank to see the rows it is set in.
  if (const auto height = fonts::fig_font_height(c.file)) {
    c.height = *height;
  } else {
    fonts::LoadedFont font = fonts::load_font_to_set(c.file, U" ");
    fonts::FigFont seen;
    if (font.problem.empty()) c.height = banner::set_font(font, c.code, c.entry, seen).font->height;
  }
  return c;
}

std::vector<Candidate> candidates(const Options& options, std::string& problem) {
  std::vector<Candidate> list;
  if (options.fit->empty()) {
    if (const auto installed = fonts::installed_font_folder()) {
      // The folder's index is read once for all of its fonts.
      const std::vector<fonts::FontName> index = fonts::read_name_index(*installed);
      for (auto& [code, file] : fonts::font_files(*installed)) {
        const auto entry = std::find_if(index.begin(), index.end(),
                                        [&code](const fonts::FontName& e) { return e.code == code; });
        list.push_back(candidate(code, file, entry == index.end() ? std::nullopt : std::optional(*entry)));
      }
    }
    if (list.empty()) problem = "no bundled fonts to fit the text with";
    return list;
  }
  const std::vector<fonts::Path> folders = fonts::font_folders(options.dirs);
  std::string_view names = *options.fit;
  while (!names.empty()) {
    const std::size_t comma = std::min(names.find(','), names.size());
    const std::string value(names.substr(0, comma));
    names.remove_prefix(std::min(comma + 1, names.size()));
    if (value.empty()) continue;
    const auto file = fonts::pick_font(value, folders);
    if (!file) {
      problem = "font '" + value + "' for --fit not found";
      return {};
    }
    list.push_back(candidate(fonts::code_of(file->filename().string()).value_or(value), *file, std::nullopt));
  }
  if (list.empty()) problem = "no fonts given to --fit";
  return list;
}

// The words of the text, each set as a line of its own.
std::vector<std::string> words_of(const std::vector<TextLine>& text) {
  std::vector<std::string> words;
  for (const TextLine& line : text) {
    std::string_view rest = line.text;
    while (!rest.empty()) {
      const std::size_t start = rest.find_first_not_of(" \t");
      if (start == std::string_view::npos) break;
      rest.remove_prefix(start);
      const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
      words.emplace_back(rest.substr(0, end));
      rest.remove_prefix(end);
    }
  }
  return words;
}

Measured measure(const Candidate& c, const Options& flush_left, const std::vector<TextLine>& text,
                 const std::vector<std::string>& words, int width) {
  Measured m;
  std::string all;
  for (const TextLine& line : text) all += line.text + "\n";
  fonts::LoadedFont font =
      fonts::load_font_to_set(c.file, characters_set(all, flush_left.upper, flush_left.controls));
  if (!font.problem.empty()) return m;
  fonts::FigFont seen;
  const SetFont set = banner::set_font(font, c.code, c.entry, seen);
  Warnings quiet(true);
  const auto widest = [&](int& into) {
    return [&into](banner::Canvas& banner) { into = std::max(into, banner.width()); };
  };
  {
    Figures figures(set, flush_left, kMaxWidth, quiet, widest(m.width));
    for (const TextLine& line : text) figures.line(line.text, line.ended);
    figures.finish();
  }
  {
    Options one_by_one = flush_left;
    one_by_one.paragraph = false;
    Figures figures(set, one_by_one, kMaxWidth, quiet, widest(m.widest));
    for (const std::string& word : words) figures.line(word);
    figures.finish();
  }
  if (m.width < width) {
    m.filled = m.width;
  } else {
    Figures figures(set, flush_left, width, quiet, widest(m.filled));
    for (const TextLine& line : text) figures.line(line.text, line.ended);
    figures.finish();
  }
  m.readable = true;
  return m;
}

}  // namespace

FitChoice fit_font(const Options& options, const std::vector<TextLine>& text, int width) {
  FitChoice choice;
  std::vector<Candidate> list = candidates(options, choice.problem);
  if (list.empty()) return choice;
  // Tallest first; of one height, plain before handwriting before decorated.
  std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(b.height, a.rank, a.code) < std::tie(a.height, b.rank, b.code);
  });
  // The width a banner may take does not depend on where it is placed.
  Options flush_left = options;
  flush_left.placement = Placement::left;
  const std::vector<std::string> words = words_of(text);
  const int room = width - 1;
  const Candidate* best = nullptr;     // holds every line in one banner
  const Candidate* wrapped = nullptr;  // holds every word, its lines wrapped
  const Candidate* last = nullptr;
  int best_width = -1;
  int wrapped_width = -1;
  const auto same_kind = [](const Candidate& a, const Candidate& b) {
    return a.height == b.height && a.rank == b.rank;
  };
  for (const Candidate& c : list) {
    // A font of another height or class than the one that fits cannot win.
    if (best && !same_kind(c, *best)) break;
    const Measured m = measure(c, flush_left, text, words, width);
    if (!m.readable) continue;  // an unreadable candidate is no choice
    last = &c;
    // Of one height and class, the banner that fills most of the width wins,
    // whether its lines are held whole or wrapped.
    if (m.width <= room && m.width > best_width) {
      best = &c;
      best_width = m.width;
    }
    if (m.widest <= room && (!wrapped || (same_kind(c, *wrapped) && m.filled > wrapped_width))) {
      wrapped = &c;
      wrapped_width = m.filled;
    }
  }
  if (best) {
    choice.file = best->file;
  } else if (const Candidate* chosen = wrapped ? wrapped : last) {
    choice.file = chosen->file;
    choice.wrapped = "no font holds each line in one banner at " + std::to_string(width) +
                     " columns; its lines are wrapped in " + chosen->code;
  } else {
    choice.problem = "none of the fonts for --fit can be read";
  }
  return choice;
}

}  // namespace cli
