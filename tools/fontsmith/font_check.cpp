// The checks: the file's lines as written (quoted rows, CR LF, allowed bytes),
// then the 942 fields as the program's field reader returns them (widths,
// equal rows, letter spacing, the important characters and the sample).
#include "font_check.hpp"

#include <fstream>
#include <sstream>

#include "dat_file.hpp"
#include "font_builder.hpp"
#include "fonts/field_reader.hpp"

namespace fontsmith {
namespace {

constexpr int kFields = kLastCode * kRows;

std::string where(int code, int row) {
  return describe_code(code) + " row " + std::to_string(row);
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

}  // namespace

std::vector<int> important_codes() {
  std::vector<int> codes;
  for (int c = 33; c <= 126; ++c)
    if (!(c >= 'a' && c <= 'z')) codes.push_back(c);
  for (int c : {142, 143, 144, 146, 153, 154, 1, 127, 156, 157}) codes.push_back(c);
  return codes;
}

std::vector<std::string> check_font_bytes(const std::string& bytes) {
  std::vector<std::string> faults;
  check_lines(bytes, faults);

  fonts::FieldReader reader(bytes);
  FontRows rows{};
  int fields = 0;
  for (; fields < kFields; ++fields) {
    auto field = reader.read_field();
    if (!field) break;
    rows[static_cast<std::size_t>(fields / kRows + 1)][static_cast<std::size_t>(fields % kRows)] = *field;
  }
  if (fields < kFields) {
    faults.push_back("only " + std::to_string(fields) + " of the 942 fields can be read");
    return faults;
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
  return faults;
}

std::vector<std::string> check_font_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {"cannot be read"};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return check_font_bytes(bytes.str());
}

}  // namespace fontsmith
