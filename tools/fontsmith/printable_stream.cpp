// The line filter over a stream's own buffer. Lines are held until their end,
// so that a character is never cut in two by the filter.
#include "printable_stream.hpp"

#include "core/printable.hpp"

namespace fontsmith {

PrintableStream::PrintableStream(std::ostream& stream)
    : stream_(stream), original_(stream.rdbuf()), lines_(original_) {
  stream_.rdbuf(&lines_);
}

PrintableStream::~PrintableStream() {
  lines_.hand_on_rest();
  stream_.rdbuf(original_);
}

void PrintableStream::Lines::hand_on(const std::string& text) {
  const std::string shown = core::printable(text);
  to_->sputn(shown.data(), static_cast<std::streamsize>(shown.size()));
}

void PrintableStream::Lines::hand_on_rest() {
  if (!line_.empty()) hand_on(line_);
  line_.clear();
  to_->pubsync();
}

PrintableStream::Lines::int_type PrintableStream::Lines::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char ch = traits_type::to_char_type(c);
  xsputn(&ch, 1);
  return c;
}

std::streamsize PrintableStream::Lines::xsputn(const char* s, std::streamsize n) {
  for (std::streamsize i = 0; i < n; ++i) {
    if (s[i] == '\n') {
      hand_on(line_);
      to_->sputc('\n');
      line_.clear();
    } else {
      line_ += s[i];
    }
  }
  return n;
}

int PrintableStream::Lines::sync() {
  return to_->pubsync();
}

}  // namespace fontsmith
