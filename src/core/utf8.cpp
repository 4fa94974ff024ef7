// The strict UTF-8 decoder: the well-formed sequences of the Unicode standard
// (its table 3-7), byte ranges checked as they come.
#include "core/utf8.hpp"

namespace core {
namespace {

// The length a lead byte starts and the range its second byte must be in;
// 0 for a byte that starts no character (continuations, C0, C1, F5-FF).
struct Lead {
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
};

Lead lead_of(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {2};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};  // not the surrogates
  if (b >= 0xE1 && b <= 0xEF) return {3};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};  // not past U+10FFFF
  if (b >= 0xF1 && b <= 0xF3) return {4};
  return {};
}

bool continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

Utf8Step decode(std::string_view text, std::size_t at) {
  const auto first = static_cast<unsigned char>(text[at]);
  if (first < 0x80) return {Utf8Status::ok, first, 1};
  const Lead lead = lead_of(first);
  // A bad sequence takes the continuation bytes after its lead with it, up to
  // the length the lead announced (at least the lead itself).
  const auto bad = [&] {
    std::size_t n = 1;
    const std::size_t most = lead.length == 0 ? 1 : lead.length;
    while (n < most && at + n < text.size() && continuation(static_cast<unsigned char>(text[at + n]))) ++n;
    return Utf8Step{Utf8Status::invalid, first, n};
  };
  if (lead.length == 0) return bad();
  char32_t ch = first & (0x7F >> lead.length);
  for (std::size_t i = 1; i < lead.length; ++i) {
    if (at + i >= text.size()) return {Utf8Status::incomplete, first, i};
    const auto b = static_cast<unsigned char>(text[at + i]);
    const bool fits = i == 1 ? b >= lead.low && b <= lead.high : continuation(b);
    if (!fits) return bad();
    ch = (ch << 6) | (b & 0x3F);
  }
  return {Utf8Status::ok, ch, lead.length};
}

}  // namespace

Utf8Step next_code_point(std::string_view text, std::size_t at, Utf8Fallback fallback) {
  Utf8Step step = decode(text, at);
  if (step.status != Utf8Status::ok && fallback == Utf8Fallback::latin1) step = {Utf8Status::ok, step.ch, 1};
  return step;
}

bool is_utf8(std::string_view text, bool cut_tail) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = decode(text, at);
    if (step.status == Utf8Status::invalid) return false;
    if (step.status == Utf8Status::incomplete) return cut_tail;
    at += step.length;
  }
  return true;
}

char32_t next_utf8(std::string_view text, std::size_t& pos) {
  const Utf8Step step = next_code_point(text, pos, Utf8Fallback::latin1);
  pos += step.length;
  return step.ch;
}

}  // namespace core
