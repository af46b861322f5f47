/*
 * Converts text between character forms, one UTF-16 unit at a time. convertChars() picks the
 * conversion: the two width conversions have their own loops because a kana and its voiced mark
 * may be two units on one side and one on the other, while the others replace unit by unit through
 * mapEach(). Both width directions rest on kFullOfHalfKana, read by index one way and turned into
 * a map for the other. Units outside the tested ranges, surrogates among them, are copied
 * unchanged.
 */
#include "base/char_conversions.h"

#include <array>
#include <unordered_map>

namespace base {

namespace {

// Half-width katakana U+FF61 ... U+FF9F and their full-width forms.
constexpr std::array<char16_t, 0x3F> kFullOfHalfKana = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ',
    u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ',
    u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ',
    u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜'};

constexpr char16_t kHalfKanaFirst = 0xFF61;
constexpr char16_t kHalfVoiced = 0xFF9E;      // ﾞ
constexpr char16_t kHalfSemiVoiced = 0xFF9F;  // ﾟ

bool isHalfKana(char16_t c) {
  // The bound comes from the table's size, so a character that passes is a valid index into
  // kFullOfHalfKana.
  return c >= kHalfKanaFirst && c < kHalfKanaFirst + kFullOfHalfKana.size();
}

// Katakana that take the voiced mark (カ → ガ is the next code point), and
// the ハ row that also takes the semi-voiced one (ハ → パ two further).
constexpr std::u16string_view kVoiceable = u"ウカキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u16string_view kSemiVoiceable = u"ハヒフヘホ";
bool takesVoicedMark(char16_t c) {
  return kVoiceable.find(c) != std::u16string_view::npos;
}
bool takesSemiVoicedMark(char16_t c) {
  return kSemiVoiceable.find(c) != std::u16string_view::npos;
}
// Expects a character that takesVoicedMark() accepts. ヴ does not follow ウ in Unicode, so it is the
// exception to the step of one.
char16_t voiced(char16_t c) {
  return c == u'ウ' ? u'ヴ' : static_cast<char16_t>(c + 1);
}

// Full-width katakana → its half-width spelling (one or two characters).
const std::unordered_map<char16_t, std::u16string>& halfOfFullKana() {
  // Built on the first call and shared by later ones.
  static const auto table = [] {
    std::unordered_map<char16_t, std::u16string> t;
    for (size_t i = 0; i < kFullOfHalfKana.size(); ++i) {
      const char16_t half = static_cast<char16_t>(kHalfKanaFirst + i);
      const char16_t full = kFullOfHalfKana[i];
      t[full] = std::u16string(1, half);
      // From カ this adds ガ as ｶﾞ. ハ produces three entries in all: ハ, バ and, by the next line, パ.
      if (takesVoicedMark(full)) t[voiced(full)] = {half, kHalfVoiced};
      if (takesSemiVoicedMark(full)) t[static_cast<char16_t>(full + 2)] = {half, kHalfSemiVoiced};
    }
    return t;
  }();
  return table;
}

std::u16string toFullWidth(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // The full-width space lies outside the block that holds the other ASCII forms, so it needs
    // its own case.
    if (c == u' ') {
      out += u'\u3000';
    } else if (c >= 0x21 && c <= 0x7E) {
      // Both ranges have the same order: "A" (0x41) becomes 0xFF21.
      out += static_cast<char16_t>(c - 0x21 + 0xFF01);
    } else if (isHalfKana(c)) {
      const char16_t full = kFullOfHalfKana[c - kHalfKanaFirst];
      // Zero stands for the end of the text and matches neither mark.
      const char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
      if (next == kHalfVoiced && takesVoicedMark(full)) {
        out += voiced(full);
        // The mark is now part of the joined character and must not be read again. A mark that
        // cannot join stays a character of its own: ｱﾞ becomes ア゛.
        ++i;
      } else if (next == kHalfSemiVoiced && takesSemiVoicedMark(full)) {
        out += static_cast<char16_t>(full + 2);
        ++i;
      } else {
        out += full;
      }
    } else {
      out += c;
    }
  }
  return out;
}

std::u16string toHalfWidth(std::u16string_view text) {
  std::u16string out;
  // Only a first guess: the result grows when voiced kana are split, as ガ becomes two characters.
  out.reserve(text.size());
  const auto& kana = halfOfFullKana();
  for (const char16_t c : text) {
    if (c == u'\u3000') {
      out += u' ';
    } else if (c >= 0xFF01 && c <= 0xFF5E) {
      out += static_cast<char16_t>(c - 0xFF01 + 0x21);
    } else if (const auto it = kana.find(c); it != kana.end()) {
      out += it->second;
    } else {
      out += c;
    }
  }
  return out;
}

// Katakana ァ ... ヶ and ヽ ヾ lie 0x60 above their hiragana.
constexpr char16_t kKanaOffset = 0x60;
bool isConvertibleKatakana(char16_t c) {
  // ヷ to ヺ and the long mark ー fall outside these ranges because they have no hiragana 0x60 below
  // them. Half-width katakana are not matched either.
  return (c >= u'ァ' && c <= u'ヶ') || c == u'ヽ' || c == u'ヾ';
}
bool isConvertibleHiragana(char16_t c) {
  return (c >= u'ぁ' && c <= u'ゖ') || c == u'ゝ' || c == u'ゞ';
}

char16_t lowerOf(char16_t c) {
  // In ASCII and in the full-width block alike, the small letter lies 0x20 above its capital.
  if ((c >= u'A' && c <= u'Z') || (c >= u'Ａ' && c <= u'Ｚ'))
    return static_cast<char16_t>(c + 0x20);
  return c;
}
char16_t upperOf(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'ａ' && c <= u'ｚ'))
    return static_cast<char16_t>(c - 0x20);
  return c;
}

// f gives one unit for one unit, so the length of the text does not change.
template <class F>
std::u16string mapEach(std::u16string_view text, F f) {
  std::u16string out(text);
  for (char16_t& c : out) c = f(c);
  return out;
}

}  // namespace

std::u16string convertChars(std::u16string_view text, CharConversion conversion) {
  switch (conversion) {
    case CharConversion::ToFullWidth:
      return toFullWidth(text);
    case CharConversion::ToHalfWidth:
      return toHalfWidth(text);
    case CharConversion::ToHiragana:
      return mapEach(text, [](char16_t c) {
        return isConvertibleKatakana(c) ? static_cast<char16_t>(c - kKanaOffset) : c;
      });
    case CharConversion::ToKatakana:
      return mapEach(text, [](char16_t c) {
        return isConvertibleHiragana(c) ? static_cast<char16_t>(c + kKanaOffset) : c;
      });
    case CharConversion::ToLower:
      return mapEach(text, lowerOf);
    case CharConversion::ToUpper:
      return mapEach(text, upperOf);
  }
  // Reached only with a value that is none of the enumerators; the text then comes back unchanged.
  return std::u16string(text);
}

}  // namespace base
