// The remedies tried when a converted font fails its check: another window
// of rows for accented capitals that leave their baseline, composing Ä Ö Ü
// for a source that draws them as AE OE UE. A source that draws no capital
// as a picture has nothing an option could mend.
#include "checked_convert.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "error.hpp"
#include "font_builder.hpp"
#include "font_check.hpp"

namespace fontsmith {
namespace {

bool mentions(const std::vector<std::string>& faults, std::string_view part) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

// Faults of accented capitals that do not stand on their capital's baseline.
constexpr std::string_view kOffBaseline = ", its capital ";

constexpr std::string_view kAlike = "have the same picture";

bool umlaut_fault(const std::string& fault) {
  constexpr std::array<int, 3> kUmlauts = {142, 153, 154};  // Ä Ö Ü
  return fault.find(kAlike) != std::string::npos &&
         std::any_of(kUmlauts.begin(), kUmlauts.end(),
                     [&](int code) { return fault.find(describe_code(code)) != std::string::npos; });
}

bool umlaut_alike(const std::vector<std::string>& faults) {
  return std::any_of(faults.begin(), faults.end(), umlaut_fault);
}

// Characters drawn alike, other than Ä Ö Ü drawn as AE OE UE.
bool others_alike(const std::vector<std::string>& faults) {
  return std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
    return f.find(kAlike) != std::string::npos && !umlaut_fault(f);
  });
}

std::string outcome(const std::vector<std::string>& remaining) {
  if (remaining.empty()) return "; the font then passes the check";
  return "; " + std::to_string(remaining.size()) +
         (remaining.size() == 1 ? " other fault remains" : " other faults remain");
}

// The first window of six rows, from the top, that puts the accented
// capitals on their baseline. Only a taller text-art source has windows:
// the converter refuses a window past its rows, and a bitmap source ignores it.
std::optional<std::string> window_remedy(const ConvertOptions& options, const std::string& made) {
  for (int window = 1; window <= 40; ++window) {
    if (options.window == window) continue;
    ConvertOptions o = options;
    o.window = window;
    std::string bytes;
    try {
      bytes = convert_font(o).bytes;
    } catch (const Error&) {
      return std::nullopt;
    }
    if (bytes == made) return std::nullopt;
    const std::vector<std::string> faults = check_font(bytes).faults;
    if (!mentions(faults, kOffBaseline))
      return "add --window " + std::to_string(window) +
             ": the accented capitals then end on their capitals' row" + outcome(faults);
  }
  return std::nullopt;
}

std::optional<std::string> compose_remedy(const ConvertOptions& options) {
  ConvertOptions o = options;
  for (char32_t c : std::u32string(U"ÄÖÜ"))
    if (o.compose.find(c) == std::u32string::npos) o.compose += c;
  if (o.compose == options.compose) return std::nullopt;
  const std::vector<std::string> faults = check_font(convert_font(o).bytes).faults;
  if (umlaut_alike(faults)) return std::nullopt;
  return "add --compose ÄÖÜ: the source draws Ä Ö Ü as AE OE UE, like the Æ made of A and E; composed, they "
         "keep pictures of their own" +
         outcome(faults);
}

}  // namespace

CheckedConversion convert_checked(const ConvertOptions& options) {
  CheckedConversion out;
  out.made = convert_font(options);
  out.faults = check_font(out.made.bytes).faults;
  if (out.faults.empty()) return out;
  if (out.made.source_capitals == 0) {
    out.advice.push_back(
        "the source draws none of the capitals as a picture, only as the letter itself in one cell: it holds "
        "no "
        "banner letters, and no option makes them");
    return out;
  }
  if (mentions(out.faults, kOffBaseline))
    if (auto remedy = window_remedy(options, out.made.bytes)) out.advice.push_back(*remedy);
  if (umlaut_alike(out.faults))
    if (auto remedy = compose_remedy(options)) out.advice.push_back(*remedy);
  if (others_alike(out.faults))
    out.advice.push_back(
        "characters drawn alike can be kept apart by a picture of your own for one of them, given with "
        "--drawings FILE");
  return out;
}

}  // namespace fontsmith
