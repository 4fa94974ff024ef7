// fontsmith's standard output and error, line by line through the message
// filter: a font's names, comments and a user's file names reach the terminal
// as text, never as control sequences.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace fontsmith {

// Whole lines made printable, then handed on; a last line without its end
// goes when the stream is put back.
class PrintableStream {
 public:
  explicit PrintableStream(std::ostream& stream);
  ~PrintableStream();
  PrintableStream(const PrintableStream&) = delete;
  PrintableStream& operator=(const PrintableStream&) = delete;

 private:
  class Lines : public std::streambuf {
   public:
    explicit Lines(std::streambuf* to) : to_(to) {}
    void hand_on_rest();

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

   private:
    void hand_on(const std::string& text);
    std::streambuf* to_;
    std::string line_;
  };

  std::ostream& stream_;
  std::streambuf* original_;
  Lines lines_;
};

}  // namespace fontsmith
