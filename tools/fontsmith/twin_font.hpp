// A font's FIGfont twin: the pictures of the font data file and every further
// character its source has, the letters of ISO 8859-1, -2, -9 and -15
// composed where the source lacks them, set by the source's own layout;
// written as a FIGlet font (.flf) when it is drawn in ASCII, else as a
// TOIlet font (.tlf, UTF-8).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "options.hpp"
#include "picture.hpp"
#include "source_pictures.hpp"

namespace fontsmith {

// The letters every twin draws, beyond ASCII.
inline constexpr std::u32string_view kTwinLetters =
    U"ªµºÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿĂăĄąĆćČčĎďĐđĘęĚěĞğİıĹĺĽľŁłŃńŇňŐőŒœŔŕŘř"
    U"ŚśŞşŠšŢţŤťŮůŰűŸŹźŻżŽž€";

// The letters of ISO 8859-5 and -7, which a twin draws where its source or
// our drawings give the script's own letters (Б, Δ).
inline constexpr std::u32string_view kCyrillicLetters =
    U"ЁЂЃЄЅІЇЈЉЊЋЌЎЏАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяёђѓєѕіїјљњћќўџ";
inline constexpr std::u32string_view kGreekLetters =
    U"ΆΈΉΊΌΎΏΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΪΫάέήίΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώ";

struct TwinLayout {
  int old_layout = -1;  // full width
  int full_layout = 0;
};

struct TwinFont {
  std::map<char32_t, Picture> pictures;  // the blank included
  int baseline = kRows;                  // rows from the top to the capitals' bottom
  TwinLayout layout;
  std::vector<std::string> comments;  // UTF-8, one a line
  std::vector<std::string> notes;     // how missing characters were filled
};

// The twin of a source's pictures: a picture of our own first, then the
// source's, composed and stood-in letters, fallbacks; the blank is the
// source's own where it draws one, else `blank`.
TwinFont build_twin(const SourcePictures& source, const ConvertOptions& options, const Picture& blank);

// The pictures a font data file's bytes hold, as a source for a twin (the
// sample of code 155 left out); throws Error.
SourcePictures dat_pictures(const std::string& bytes);

struct TwinFile {
  std::string bytes;
  bool toilet = false;  // .tlf: some picture is drawn in more than ASCII
};
TwinFile twin_file(const TwinFont& font);

}  // namespace fontsmith
