// FIGfont control files (.flc): the stages of character translation they
// give (t commands, number pairs, f between stages) and how they say the
// input's bytes are read (h, j, b, u, and g for the ISO 2022 reading).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fonts {

// A character code as control files give them: past Unicode for ISO 2022's
// sets, negative for a font's own tables.
using ControlCode = std::int64_t;

enum class InputReading { iso2022, hz, shift_jis, dbcs, utf8 };

// One of ISO 2022's four character sets G0..G3.
struct CharacterSet {
  enum class Size { set94, set96, set94x94 };
  Size size = Size::set94;
  int designator = 'B';  // ASCII
};

struct Iso2022Setting {
  std::array<CharacterSet, 4> sets{
      {{CharacterSet::Size::set94, 'B'}, {CharacterSet::Size::set96, 'A'}, {}, {}}};
  int left = 0;   // the set bytes 33..126 are read in
  int right = 1;  // the set bytes 160..255 are read in
};

// The control files of a run, in the order given.
class ControlList {
 public:
  // Adds a control file's text as its own stages; "" when it was read, else
  // what is wrong and on which line.
  std::string add(std::string_view text);
  // ISO 646-DE's letters for [ \ ] { | } ~, before any control file's stages.
  void set_deutsch(bool on) { deutsch_ = on; }

  // How the bytes of the input are read: UTF-8 with no file and no -D, else
  // the last reading command of the files, else ISO 2022.
  bool empty() const { return !has_files_ && !deutsch_; }
  InputReading reading() const {
    if (!has_files_) return InputReading::utf8;
    return reading_given_ ? reading_ : InputReading::iso2022;
  }
  const Iso2022Setting& iso2022() const { return iso2022_; }
  // A code through every stage: in each, the first command that applies.
  ControlCode translate(ControlCode code) const;

 private:
  struct Mapping {
    ControlCode first, last, to;
  };
  std::string command(std::string_view line);
  std::string set_command(std::string_view rest);

  std::vector<std::vector<Mapping>> stages_;
  InputReading reading_ = InputReading::iso2022;
  bool reading_given_ = false;
  bool has_files_ = false;
  bool deutsch_ = false;
  Iso2022Setting iso2022_;
};

// The bytes of input lines turned into codes by a list's reading; shifts
// and designations hold from one line to the next.
class ControlInput {
 public:
  explicit ControlInput(const ControlList& list) : list_(list), state_(list.iso2022()) {}
  // The codes of one line, translated.
  void decode(std::string_view bytes, std::vector<ControlCode>& codes);

 private:
  void iso2022(std::string_view bytes, std::vector<ControlCode>& codes);
  void escape(std::string_view bytes, std::size_t& i);

  ControlList list_;  // a copy: the input outlives what it was made from
  Iso2022Setting state_;
  bool hz_double_ = false;  // between HZ's ~{ and ~}
};

}  // namespace fonts
