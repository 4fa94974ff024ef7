// The checks: the file's lines as written (quoted rows, CR LF, allowed bytes),
// then the 942 fields as the program's field reader returns them (widths,
// equal rows, letter spacing, the important characters and the sample, and
// the pictures as a typographer reads them: accented capitals on their
// baseline, letters and digits on the capitals' baseline, no one-cell
// stand-ins, one technique throughout, no two characters a reader could take
// for one another).
#include "font_check.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "confusion_check.hpp"
#include "core/cp437.hpp"
#include "dat_file.hpp"
#include "font_builder.hpp"
#include "fonts/field_reader.hpp"
#include "program_name.hpp"

namespace fontsmith {
namespace {

constexpr int kFields = kLastCode * kRows;

std::string where(int code, int row) {
  return describe_code(code) + " row " + std::to_string(row);
}

// A file whose lines end in LF alone: the program reads it as a few long
// fields, so one message says what is wrong and how to mend it.
bool has_lf_line_ends(const std::string& bytes) {
  std::size_t lf = bytes.find('\n');
  return lf != std::string::npos && (lf == 0 || bytes[lf - 1] != '\r') &&
         bytes.find("\r\n") == std::string::npos;
}

void check_lines(const std::string& bytes, std::vector<std::string>& faults) {
  std::size_t pos = 0;
  int line = 0;
  while (pos < bytes.size() && line < kFields) {
    ++line;
    std::size_t end = bytes.find('\n', pos);
    bool last = end == std::string::npos;
    std::string text = bytes.substr(pos, last ? std::string::npos : end - pos);
    pos = last ? bytes.size() : end + 1;
    int code = (line - 1) / kRows + 1, row = (line - 1) % kRows + 1;
    if (last || text.empty() || text.back() != '\r')
      faults.push_back("line " + std::to_string(line) + " (" + where(code, row) +
                       ") does not end with CR LF");
    else
      text.pop_back();
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
      faults.push_back("line " + std::to_string(line) + " (" + where(code, row) +
                       ") is not one row in double quotation marks");
      continue;
    }
    std::string inner = text.substr(1, text.size() - 2);
    if (inner.find('"') != std::string::npos)
      faults.push_back(where(code, row) + " holds a quotation mark inside the row");
    for (unsigned char b : inner)
      if (b != '"' && !row_byte_allowed(b)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", b);
        faults.push_back(where(code, row) + " holds the byte " + hex + ", which a row may not hold");
        break;
      }
  }
  if (line < kFields) faults.push_back("the file has " + std::to_string(line) + " lines; a font has 942");
  if (pos < bytes.size() && bytes.find_first_not_of("\r\n\x1a", pos) != std::string::npos)
    faults.push_back("text follows the 942nd row; the program never reads it");
}

bool has_ink(const std::string& row) {
  return row.find_first_not_of(' ') != std::string::npos;
}

using Pictures = std::array<std::array<std::string, kRows>, kLastCode + 1>;

int last_ink_row(const std::array<std::string, kRows>& pic) {
  for (int r = kRows - 1; r >= 0; --r)
    if (has_ink(pic[static_cast<std::size_t>(r)])) return r;
  return -1;
}

// Accented capitals stand on the baseline of their plain capitals.
void check_accented(const Pictures& rows, std::vector<std::string>& faults) {
  const std::pair<int, int> pairs[] = {{142, 'A'}, {143, 'A'}, {144, 'E'}, {153, 'O'}, {154, 'U'}};
  for (auto [accented, plain] : pairs) {
    int a = last_ink_row(rows[static_cast<std::size_t>(accented)]);
    int p = last_ink_row(rows[static_cast<std::size_t>(plain)]);
    if (a >= 0 && p >= 0 && a != p)
      faults.push_back(describe_code(accented) + " ends on row " + std::to_string(a + 1) + ", its capital " +
                       static_cast<char>(plain) + " on row " + std::to_string(p + 1));
  }
}

// Letters and digits that have no descender in any hand (a script's Y, Z
// and z reach below the line, as g j p q y and often J Q do) stand on the
// capitals' baseline: the row most capitals end on.
void check_baselines(const Pictures& rows, std::vector<std::string>& faults) {
  constexpr std::string_view kOnTheLine = "ABCDEFGHIKLMNOPRSTUVWX0123456789aceimnorsuvwx";
  std::array<int, kRows> ends{};
  for (char c = 'A'; c <= 'Z'; ++c)
    if (int last = last_ink_row(rows[static_cast<unsigned char>(c)]); last >= 0)
      ++ends[static_cast<std::size_t>(last)];
  const int baseline = static_cast<int>(std::max_element(ends.begin(), ends.end()) - ends.begin());
  if (ends[static_cast<std::size_t>(baseline)] == 0) return;
  for (const char c : kOnTheLine) {
    const int last = last_ink_row(rows[static_cast<unsigned char>(c)]);
    if (last >= 0 && last != baseline)
      faults.push_back(describe_code(static_cast<unsigned char>(c)) + " ends on row " +
                       std::to_string(last + 1) + ", the capitals' baseline is row " +
                       std::to_string(baseline + 1));
  }
}

// A printable character drawn as only itself in one cell is a missing picture.
void check_self_pictures(const Pictures& rows, std::vector<std::string>& faults) {
  for (int code = 33; code <= 126; ++code) {
    int cells = 0;
    bool self = true;
    for (const std::string& row : rows[static_cast<std::size_t>(code)])
      for (char c : row)
        if (c != ' ') {
          ++cells;
          self = self && static_cast<unsigned char>(c) == code;
        }
    if (cells == 1 && self)
      faults.push_back(describe_code(code) + " is only the character itself in one cell, not a picture");
  }
}

bool is_block_byte(unsigned char b) {
  return (b >= 176 && b <= 178) || (b >= 219 && b <= 223) || b == 254;
}

// The capitals' rows with ink, and whether each capital fills them (ink or
// shade) from its first column to its spacing: a ground, as blocks printed
// on a shaded field.
struct GroundRows {
  int top = kRows, bottom = -1;
  bool grounded = false;
};

bool fills(const std::array<std::string, kRows>& pic, int top, int bottom) {
  std::size_t end = pic[0].size();
  while (end > 0) {
    bool blank = true;
    for (const std::string& row : pic) blank = blank && (end > row.size() || row[end - 1] == ' ');
    if (!blank) break;
    --end;
  }
  for (int r = top; r <= bottom; ++r) {
    const std::string& row = pic[static_cast<std::size_t>(r)];
    if (row.size() < end || row.find(' ') < end) return false;
  }
  return true;
}

GroundRows ground_rows(const Pictures& rows) {
  GroundRows g;
  bool shade = false;
  for (int c = 'A'; c <= 'Z'; ++c)
    for (int r = 0; r < kRows; ++r) {
      const std::string& row = rows[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
      if (!has_ink(row)) continue;
      g.top = std::min(g.top, r);
      g.bottom = std::max(g.bottom, r);
      // The shades ░▒▓, byte by byte: clang 19 folds find_first_of over a
      // literal of bytes above 127 to "not found".
      shade = shade || std::any_of(row.begin(), row.end(), [](char c) {
                const auto b = static_cast<unsigned char>(c);
                return b >= 0xB0 && b <= 0xB2;
              });
    }
  g.grounded = shade && g.bottom >= 0;
  for (int c = 'A'; c <= 'Z' && g.grounded; ++c)
    g.grounded = fills(rows[static_cast<std::size_t>(c)], g.top, g.bottom);
  return g;
}

// Every picture is drawn in the capitals' technique: no block character the
// capitals do not use, no box lines where they use none, and the ground
// where they stand on one.
void check_technique(const Pictures& rows, std::vector<std::string>& faults) {
  std::array<bool, 256> used{};
  for (int c = 'A'; c <= 'Z'; ++c)
    for (const std::string& row : rows[static_cast<std::size_t>(c)])
      for (unsigned char b : row) used[b] = true;
  bool box = false;
  for (int b = 179; b <= 218; ++b) box = box || used[static_cast<std::size_t>(b)];
  const GroundRows ground = ground_rows(rows);
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    if (code == ' ' || code == kSampleCode) continue;
    const auto& pic = rows[static_cast<std::size_t>(code)];
    std::string foreign;
    for (const std::string& row : pic)
      for (unsigned char b : row)
        if (!used[b] && ((is_block_byte(b)) || (!box && b >= 179 && b <= 218)) &&
            foreign.find(static_cast<char>(b)) == std::string::npos)
          foreign += static_cast<char>(b);
    if (!foreign.empty())
      faults.push_back(describe_code(code) + " is drawn with " + core::cp437_to_utf8(foreign) +
                       ", which the capitals do not use");
    bool ink = false;
    for (const std::string& row : pic) ink = ink || has_ink(row);
    if (ground.grounded && ink && !fills(pic, ground.top, ground.bottom))
      faults.push_back(describe_code(code) + " lacks the ground the capitals stand on");
  }
}

}  // namespace

std::vector<int> important_codes() {
  std::vector<int> codes;
  for (int c = 33; c <= 126; ++c)
    if (!(c >= 'a' && c <= 'z')) codes.push_back(c);
  for (int c : {142, 143, 144, 146, 153, 154, 1, 127, 156, 157}) codes.push_back(c);
  return codes;
}

CheckReport check_font(const std::string& bytes) {
  CheckReport report;
  std::vector<std::string>& faults = report.faults;
  if (has_lf_line_ends(bytes)) {
    faults.push_back("its lines end with LF, not CR LF, so the program cannot read it; `" + program_name() +
                     " fix FILE` rewrites it");
    return report;
  }
  check_lines(bytes, faults);

  fonts::FieldReader reader(bytes);
  FontRows rows{};
  int fields = 0;
  for (; fields < kFields; ++fields) {
    auto field = reader.read_field();
    if (!field) break;
    const int row = fields / kRows + 1, column = fields % kRows;
    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = *field;
  }
  if (fields < kFields) {
    faults.push_back("only " + std::to_string(fields) + " of the 942 fields can be read");
    return report;
  }

  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const auto& pic = rows[static_cast<std::size_t>(code)];
    std::string widths;
    bool equal = true, ink = false;
    for (int r = 0; r < kRows; ++r) {
      const std::string& row = pic[static_cast<std::size_t>(r)];
      if (static_cast<int>(row.size()) > kRowLimit)
        faults.push_back(where(code, r + 1) + " is " + std::to_string(row.size()) +
                         " columns wide; at most 79");
      equal = equal && row.size() == pic[0].size();
      ink = ink || has_ink(row);
      widths += (r ? ", " : "") + std::to_string(row.size());
    }
    if (!equal) faults.push_back(describe_code(code) + ": its rows differ in width (" + widths + ")");
    bool touches = false;
    for (const std::string& row : pic)
      if (!row.empty() && row.back() != ' ' && row.size() == pic[0].size()) touches = true;
    if (ink && equal && touches && code != kSampleCode)
      faults.push_back(describe_code(code) + " has ink in its last column, so it touches the next letter");
  }
  if (rows[' '][0].empty()) faults.push_back(describe_code(' ') + ": the blank has no width");
  check_accented(rows, faults);
  check_baselines(rows, faults);
  check_self_pictures(rows, faults);
  check_technique(rows, faults);
  for (int code : important_codes()) {
    bool ink = false;
    for (const std::string& row : rows[static_cast<std::size_t>(code)]) ink = ink || has_ink(row);
    if (!ink) faults.push_back(describe_code(code) + " has no picture");
  }
  const auto& sample = rows[kSampleCode];
  bool sample_ink = false;
  for (const std::string& row : sample) {
    sample_ink = sample_ink || has_ink(row);
    if (static_cast<int>(row.size()) > kSampleWidth) {
      faults.push_back("the sample picture (code 155) is " + std::to_string(row.size()) +
                       " columns wide; the sample box shows 42");
      break;
    }
  }
  if (!sample_ink) faults.push_back("the sample picture (code 155) is empty");
  Confusions confusions = find_confusions(rows);
  faults.insert(faults.end(), confusions.faults.begin(), confusions.faults.end());
  report.warnings = std::move(confusions.warnings);
  return report;
}

std::vector<std::string> check_font_bytes(const std::string& bytes) {
  return check_font(bytes).faults;
}

CheckReport check_font_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{"cannot be read"}, {}};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return check_font(bytes.str());
}

}  // namespace fontsmith
