// UTF-8 text in characters (code points): what is measured, drawn, counted
// and cut in characters rather than bytes.
//
//   std::u32string s = util::utf8::Decode("Файл");   // 4 code points
//   size_t n = util::utf8::CountChars("Файл");       // 4, not 8 bytes
//   std::string back = util::utf8::Encode(s);
//
// A byte that does not start a well-formed sequence (overlong forms,
// surrogates and values past U+10FFFF included) is one character, decoded as
// U+FFFD, so a bad string still has a definite length and draws predictably.
// Encoding turns a surrogate or a value past U+10FFFF into U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace util::utf8 {

constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string Decode(std::string_view text);
// Decodes into `out` (cleared first), reusing its storage.
void DecodeInto(std::string_view text, std::u32string& out);
size_t CountChars(std::string_view text);
// Byte offset of character INDEX (the size for an index past the end).
size_t ByteOffset(std::string_view text, size_t index);

std::string Encode(std::u32string_view text);
std::string Encode(char32_t ch);
void Append(std::string& out, char32_t ch);

}  // namespace util::utf8
