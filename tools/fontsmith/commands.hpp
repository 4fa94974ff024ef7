// fontsmith's commands, each taking its parsed arguments and returning
// the exit status; messages go to the given streams.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "options.hpp"

namespace fontsmith {

// Converts, checks what it made and writes it only when it passes (with
// `force`, anyway), listing its faults and the options that would mend them.
int run_convert(const ConvertOptions& options, bool show_notes, bool force, std::ostream& out,
                std::ostream& err);
// Checks font data files; with `verbose`, also lists each font's warnings
// (letters and digits nearly alike) on `out`.
int run_check(const std::vector<std::filesystem::path>& files, bool verbose, std::ostream& out,
              std::ostream& err);
// Rewrites each file's lone LF line ends as CR LF, which the program needs.
int run_fix(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err);
std::string with_crlf(const std::string& bytes);
// Prints a text in the font, upper-cased as the program does unless `as_typed`.
int run_show(const std::filesystem::path& file, const std::string& text, bool as_typed, std::ostream& out,
             std::ostream& err);

// Writes the font table made from the index and the fonts of `font_dir`
// into `document` between its markers; with `check_only`, only says whether
// the document is up to date (status 1 when it is not).
struct TableRequest {
  std::filesystem::path index, font_dir, document;
  bool brief = false;
  bool drawings = false;  // the table of our own drawings
  std::string marker = "font-table";
  bool check_only = false;
};
int run_table(const TableRequest& request, std::ostream& out, std::ostream& err);

// Writes the FIGfont twin of a font data file (any, a user's own too) to
// `base` plus .flf or .tlf, set at full width, or kerned with `fitted`.
int run_twin(const std::filesystem::path& dat, const std::filesystem::path& base, bool fitted,
             std::ostream& out, std::ostream& err);

// The source font's own comment header, as its licence asks to keep it:
// the comment lines of a FIGlet or TOIlet font, the comments, copyright and
// notice of a BDF font (none for a PSF font); throws Error.
std::vector<std::string> source_header(const std::filesystem::path& source);
int run_header(const std::filesystem::path& source, std::ostream& out, std::ostream& err);

// A source font converted: the font data file's bytes, the notes on how
// missing characters were filled, the warnings on what the font lost
// against its source, and how many capitals the source draws itself.
struct Conversion {
  std::string bytes;
  std::vector<std::string> notes, warnings;
  int source_capitals = 0;
  std::string twin;  // the FIGfont twin's bytes, when asked for
  bool twin_toilet = false;
};
Conversion convert_font(const ConvertOptions& options);

// Reads and converts a source font file into the bytes of a font data file,
// with the notes on how missing characters were filled and the warnings on
// what the font lost against its source; throws Error.
std::string convert_source(const ConvertOptions& options, std::vector<std::string>* notes = nullptr,
                           std::vector<std::string>* warnings = nullptr);

}  // namespace fontsmith
