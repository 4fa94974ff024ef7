// convert: source file -> pictures -> FONT-xx.DAT; check: the faults of font
// files; fix: LF line ends made CR LF; table: the font table of a document; show: a text in a font, through
// the program's own font loader.
#include "commands.hpp"

#include <cstdio>
#include <ostream>
#include <vector>

#include "art_font.hpp"
#include "bitmap_font.hpp"
#include "checked_convert.hpp"
#include "core/ascii.hpp"
#include "core/cp437.hpp"
#include "core/named_input.hpp"
#include "core/posix_io.hpp"
#include "core/printable.hpp"
#include "dat_file.hpp"
#include "error.hpp"
#include "font_builder.hpp"
#include "font_check.hpp"
#include "font_table.hpp"
#include "fonts/font_loading.hpp"
#include "fonts/glyph_table.hpp"
#include "fonts/unpack.hpp"
#include "program_name.hpp"
#include "source_pictures.hpp"
#include "twin_check.hpp"
#include "twin_font.hpp"

namespace fontsmith {
namespace {

// A file the user names, a FIFO too (its wait for a writer told once).
std::string read_bytes(const std::filesystem::path& path) {
  const core::UniqueFd in = core::open_named_input(path.string(), [&path] {
    std::fprintf(stderr, "%s: waiting for a writer on %s\n", program_name().c_str(),
                 core::printable(path.string()).c_str());
  });
  std::string bytes;
  std::vector<char> chunk(65536);
  // The open is tested first, so a failed one never reaches the read. Both failures end in the
  // same Error, and whatever was gathered by then is dropped.
  if (!in.is_open() || !core::read_chunks(in.get(), chunk, [&bytes](std::string_view got) {
        bytes += got;
        return true;
      }))
    throw Error("cannot read " + path.string());
  return bytes;
}

bool starts_with(const std::string& s, std::string_view prefix) {
  // compare cuts the range to the length of s, so a string shorter than the prefix is unequal
  // rather than an error: "flf" does not start with "flf2a".
  return s.compare(0, prefix.size(), prefix) == 0;
}

// A file the program lists: FONT, a hyphen and two more characters, .DAT.
bool listed_name(const std::filesystem::path& path) {
  // Upper-casing makes the match blind to case. The length 11 is 5 for "FONT-", 2 free characters
  // and 4 for ".DAT"; it is tested first, which keeps substr(7) within the name.
  const std::string name = core::ascii_upper(path.filename().string());
  return name.size() == 11 && starts_with(name, "FONT-") && name.substr(7) == ".DAT";
}

// The twin under its one ending, the name's own where it ends in one; a twin
// of the other ending left from before goes. Returns the file written.
std::filesystem::path write_twin(const std::filesystem::path& name, const std::string& bytes, bool toilet) {
  // Only these two lower-case endings count as given. Any other stays part of the name, since the
  // ending is appended and not replaced: "big.v2" becomes "big.v2.flf".
  const std::string ending = name.extension().string();
  const bool given = ending == ".flf" || ending == ".tlf";
  std::filesystem::path file = name;
  if (!given) file += toilet ? ".tlf" : ".flf";
  std::filesystem::path other = file;
  other.replace_extension(file.extension() == ".tlf" ? ".flf" : ".tlf");
  // The new twin is written before the other one is removed, so an exception from the write leaves
  // the older file in place. The error_code overload keeps a failed removal from throwing.
  write_file(file, bytes);
  std::error_code ignored;
  std::filesystem::remove(other, ignored);
  return file;
}

}  // namespace

namespace {

// The layout a FIGfont twin takes from its source: the source's own, its
// full layout made from the old one where it has none.
TwinLayout source_layout(const ArtFont& font) {
  // Starts as full width, which an old layout of -1 keeps when there is no full layout. Otherwise
  // an old layout of 0 gives 64, and a positive one has its rule bits joined to 128: 15 becomes
  // 143.
  TwinLayout layout{font.old_layout, 0};
  if (font.full_layout)
    layout.full_layout = *font.full_layout;
  else if (font.old_layout == 0)
    layout.full_layout = 64;  // kerning
  else if (font.old_layout > 0)
    layout.full_layout = 128 | font.old_layout;  // smushing by these rules
  return layout;
}

// Our line in a twin's comments, as the source's licence asks of a modifier.
std::vector<std::string> twin_comments(std::vector<std::string> comments, const ConvertOptions& options) {
  // The list came by value, so the caller's header is untouched. The blank line parts the source's
  // own comments from ours.
  comments.push_back("");
  comments.push_back("Converted from " + options.source.filename().string() + " into a six-row twin of " +
                     options.output.filename().string() +
                     " by the BANNERLY authors with bannerly-fontsmith: the pictures of the");
  comments.push_back("font data file, more letters composed from the font's own letters and marks,");
  comments.push_back("and our own drawings where the font's notes name them.");
  return comments;
}

}  // namespace

// Turns a source into the bytes of a font and, if asked, of its twin, writing no file itself.
// convert_checked relies on that: it calls this again with changed options to try out remedies.
Conversion convert_font(const ConvertOptions& options) {
  auto unpacked = fonts::unpack(read_bytes(options.source));
  if (!unpacked)
    throw Error(options.source.string() + ": the compressed file is damaged or holds more than 16 MiB");
  // A reference into unpacked, which therefore has to live to the end of the function.
  const std::string& bytes = *unpacked;
  SourcePictures source;
  // Kept beyond its branch because a twin draws the parsed font a second time and takes its
  // layout. The header stays empty for a PSF source.
  std::optional<ArtFont> art;
  std::vector<std::string> header;
  // The format is told from the first bytes of the unpacked data; the file's name plays no part.
  if (starts_with(bytes, "flf2a") || starts_with(bytes, "tlf2a")) {
    art = parse_art_font(bytes);
    source = art_pictures(*art, options);
    header = art->comments;
  } else if (starts_with(bytes, "STARTFONT")) {
    BitmapFont bdf = parse_bdf(bytes);
    header = bdf.header;
    source = bitmap_pictures(bdf, options);
  } else if (is_psf(bytes)) {
    source = bitmap_pictures(parse_psf(bytes), options);
  } else if (starts_with(bytes,
                         "\x01"
                         "fcp")) {
    // The signature above is split into two literals because \x takes every hex digit that
    // follows, and would swallow the f and c.
    throw Error(options.source.string() + " is a PCF font: turn it into BDF first (pcf2bdf)");
  } else {
    throw Error(options.source.string() + " is not a FIGlet, TOIlet, BDF or PSF font");
  }
  BuiltFont font = build_font(source, options);
  Conversion made{dat_bytes(encode(font)), font.notes, font.warnings, font.source_capitals, {}, false};
  if (!options.twin.empty()) {
    TwinFont twin;
    if (art) {
      // The options are const, so the twin's setting goes into a copy and the pictures are drawn
      // anew with it. The layout is set after build_twin, whose result replaces the whole object.
      ConvertOptions o = options;
      o.twin_pictures = true;
      twin = build_twin(art_pictures(*art, o), o, font.pictures[' ']);
      twin.layout = source_layout(*art);
    } else if (!options.companion.empty()) {
      // The companion's Greek and Cyrillic, drawn as the source's glyphs are.
      SourcePictures with = source;
      auto companion = fonts::unpack(read_bytes(options.companion));
      if (!companion || !starts_with(*companion, "STARTFONT"))
        throw Error(options.companion.string() + " is not a BDF font");
      // Adds only what the source lacks in U+0370 to U+04FF: Ж (U+0416) is taken if missing, A
      // (U+0041) never. The pictures may be moved out because they belong to a temporary, which
      // the loop keeps alive.
      for (auto& [ch, picture] : bitmap_pictures(parse_bdf(*companion), options).pictures)
        if (ch >= 0x370 && ch <= 0x4FF && !with.pictures.count(ch)) with.pictures[ch] = std::move(picture);
      twin = build_twin(with, options, font.pictures[' ']);
    } else {
      twin = build_twin(source, options, font.pictures[' ']);
    }
    // Set here, once, for all three ways of building the twin, and before twin_file turns it into
    // bytes.
    twin.comments = twin_comments(header, options);
    TwinFile file = twin_file(twin);
    made.twin = std::move(file.bytes);
    made.twin_toilet = file.toilet;
  }
  return made;
}

// A narrower form of convert_font: either pointer may be null when that list is not wanted, and
// the twin's bytes are dropped.
std::string convert_source(const ConvertOptions& options, std::vector<std::string>* notes,
                           std::vector<std::string>* warnings) {
  Conversion made = convert_font(options);
  if (notes) *notes = std::move(made.notes);
  if (warnings) *warnings = std::move(made.warnings);
  // The move is needed: a member of a local is not moved by a plain return.
  return std::move(made.bytes);
}

std::vector<std::string> source_header(const std::filesystem::path& source) {
  auto unpacked = fonts::unpack(read_bytes(source));
  if (!unpacked) throw Error(source.string() + ": the compressed file is damaged or holds more than 16 MiB");
  if (starts_with(*unpacked, "flf2a") || starts_with(*unpacked, "tlf2a"))
    return parse_art_font(*unpacked).comments;
  if (starts_with(*unpacked, "STARTFONT")) return parse_bdf(*unpacked).header;
  if (is_psf(*unpacked)) return {};
  throw Error(source.string() + " is not a FIGlet, TOIlet, BDF or PSF font");
}

int run_header(const std::filesystem::path& source, std::ostream& out, std::ostream& err) {
  try {
    // The header is read in full before the first line is printed, so a bad source leaves out
    // empty.
    for (const std::string& line : source_header(source)) out << line << "\n";
    return 0;
  } catch (const Error& e) {
    err << program_name() << ": " << e.what() << "\n";
    return 1;
  }
}

int run_convert(const ConvertOptions& options, bool show_notes, bool force, std::ostream& out,
                std::ostream& err) {
  const std::string name = options.output.filename().string();
  // Messages go to err, which leaves out to the notes alone.
  auto say = [&](const std::string& text) { err << program_name() << ": " << name << ": " << text << "\n"; };
  try {
    const CheckedConversion c = convert_checked(options);
    for (const std::string& w : c.made.warnings) say("warning: " + w);
    for (const std::string& f : c.faults) say(f);
    // Without force a fault ends the run before either file is touched, and the advice follows the
    // faults it answers.
    if (!c.faults.empty() && !force) {
      say("not written: the font fails the check (--force writes it anyway)");
      for (const std::string& a : c.advice) say(a);
      return 1;
    }
    // The font goes first; if writing the twin then throws, the font file already exists although
    // the result is 1.
    write_file(options.output, c.made.bytes);
    if (!options.twin.empty()) write_twin(options.twin, c.made.twin, c.made.twin_toilet);
    // Reached with faults only under force, and the result is still 0.
    if (!c.faults.empty()) {
      say("written with " + std::to_string(c.faults.size()) + (c.faults.size() == 1 ? " fault" : " faults") +
          ", as --force asks");
      for (const std::string& a : c.advice) say(a);
    }
    if (show_notes)
      for (const std::string& n : c.made.notes) out << name << ": " << n << "\n";
    if (!listed_name(options.output))
      err << program_name() << ": note: the program offers only files named FONT-xx.DAT\n";
    return 0;
  } catch (const Error& e) {
    err << program_name() << ": " << e.what() << "\n";
    return 1;
  }
}

int run_check(const std::vector<std::filesystem::path>& files, bool verbose, std::ostream& out,
              std::ostream& err) {
  int faulty = 0;
  for (const auto& file : files) {
    const std::string ending = core::ascii_lower(file.extension().string());
    // A FIGlet or TOIlet font, a twin: its own checks.
    CheckReport report;
    // The try lies inside the loop, so a file that cannot be read gets the reason as its fault and
    // the remaining files are still checked.
    try {
      report = ending == ".flf" || ending == ".tlf" ? CheckReport{check_twin(read_bytes(file)), {}}
                                                    : check_font_file(file);
    } catch (const Error& e) {
      report.faults = {e.what()};
    }
    for (const std::string& f : report.faults) err << file.string() << ": " << f << "\n";
    if (verbose)
      for (const std::string& w : report.warnings) out << file.string() << ": warning: " << w << "\n";
    // Faults alone decide: a file with nothing but warnings is ok, whether or not they were shown.
    if (report.faults.empty())
      out << file.string() << ": ok\n";
    else
      ++faulty;
  }
  return faulty ? 1 : 0;
}

std::string with_crlf(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Only a bare LF gains a CR: "a\nb\r\n" becomes "a\r\nb\r\n", and a second run changes
    // nothing. The test of i comes first because the first byte has none before it.
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) out += '\r';
    out += bytes[i];
  }
  return out;
}

int run_fix(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err) {
  int failed = 0;
  for (const auto& file : files) {
    try {
      std::string bytes = read_bytes(file);
      std::string fixed = with_crlf(bytes);
      // An unchanged file is not rewritten.
      if (fixed == bytes) {
        out << file.string() << ": its lines already end with CR LF\n";
        continue;
      }
      write_file(file, fixed);
      out << file.string() << ": rewritten with CR LF line ends\n";
    } catch (const Error& e) {
      err << program_name() << ": " << e.what() << "\n";
      ++failed;
    }
  }
  return failed ? 1 : 0;
}

int run_table(const TableRequest& r, std::ostream& out, std::ostream& err) {
  try {
    std::vector<IndexEntry> fonts = read_font_index(read_bytes(r.index));
    std::string document = read_bytes(r.document);
    // drawings wins over brief when both are set.
    std::string updated = with_table(document, r.marker,
                                     font_table(fonts, r.font_dir,
                                                r.drawings ? TableKind::drawings
                                                : r.brief  ? TableKind::brief
                                                           : TableKind::full));
    // Compared before check_only is looked at, so an up-to-date document gives 0 in both modes; a
    // differing one gives 1 under check_only and is left as it was.
    if (updated == document) {
      out << r.document.string() << ": the font table is up to date\n";
      return 0;
    }
    if (r.check_only) {
      err << program_name() << ": " << r.document.string()
          << ": the font table differs from the index and the fonts\n";
      return 1;
    }
    write_file(r.document, updated);
    out << r.document.string() << ": font table written (" << fonts.size() << " fonts)\n";
    return 0;
  } catch (const Error& e) {
    err << program_name() << ": " << e.what() << "\n";
    return 1;
  }
}

int run_show(const std::filesystem::path& file, const std::string& text, bool as_typed, std::ostream& out,
             std::ostream& err) {
  fonts::GlyphTable table;
  if (!fonts::load_font_file(table, 1, file)) {
    err << program_name() << ": cannot read " << file.string() << "\n";
    return 1;
  }
  std::string codes;
  std::size_t pos = 0;
  // next_utf8 moves pos on. All characters are converted before any row is drawn, so one without a
  // code ends the run with no partial picture.
  while (pos < text.size()) {
    char32_t ch = core::next_utf8(text, pos);
    auto code = core::unicode_to_cp437(ch);
    if (!code) {
      std::string name;
      core::append_utf8(name, ch);
      err << program_name() << ": " << name << " has no code page 437 code\n";
      return 1;
    }
    // The program upper-cases what is typed.
    if (!as_typed) *code = static_cast<std::uint8_t>(core::ascii_upper(static_cast<char>(*code)));
    codes += static_cast<char>(*code);
  }
  // Text comes out row by row, so each row passes over all the codes; rows count from 1, and 1 is
  // also the slot the font was loaded into. The codes are read as unsigned char because one above
  // 127, such as 142 for Ä, could otherwise turn negative.
  for (int row = 1; row <= kRows; ++row) {
    std::string line;
    for (unsigned char c : codes) line += table.entry(1, c, row);
    out << core::cp437_to_utf8(line) << "\n";
  }
  return 0;
}

}  // namespace fontsmith

namespace fontsmith {

int run_twin(const std::filesystem::path& dat, const std::filesystem::path& base, bool fitted,
             std::ostream& out, std::ostream& err) {
  try {
    // A twin is made only from a font without faults; warnings do not stop it.
    const CheckReport report = check_font_file(dat);
    if (!report.faults.empty()) {
      for (const std::string& f : report.faults)
        err << program_name() << ": " << dat.string() << ": " << f << "\n";
      err << program_name() << ": " << dat.string() << ": no twin made of a font that fails the check\n";
      return 1;
    }
    const SourcePictures source = dat_pictures(read_bytes(dat));
    ConvertOptions options;
    options.source = dat;
    options.output = dat;
    TwinFont twin = build_twin(source, options, source.pictures.at(U' '));
    // The pair source_layout gives for an old layout of 0: kerning. Otherwise the layout from
    // build_twin stands.
    if (fitted) twin.layout = {0, 64};
    twin.comments = {"The FIGfont twin of " + dat.filename().string() + ", made by bannerly-fontsmith.",
                     "Keep the notices of the font's own source beside it."};
    const TwinFile file = twin_file(twin);
    // The path printed is the one write_twin returns, with its ending. It is written before
    // anything is printed, so a failure reports no twin.
    out << write_twin(base, file.bytes, file.toilet).string() << ": " << twin.pictures.size()
        << " characters\n";
    return 0;
  } catch (const Error& e) {
    err << program_name() << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace fontsmith
