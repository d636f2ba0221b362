// UTF-8 text in characters (code points): what the controls count, measure
// and cut. A byte that does not start a well-formed sequence is one character
// (decoded as U+FFFD), so every text has a definite length.
#pragma once

#include <string>
#include <string_view>

namespace win::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
std::string Encode(char32_t ch);
size_t CountChars(std::string_view text);

// Byte offset of character INDEX (the size for an index past the end).
size_t ByteOffset(std::string_view text, size_t index);

// The platform's rule for returning text into a caller's buffer of COUNT
// characters: at most COUNT - 1 characters and a terminating NUL. The buffer
// must hold 4 bytes per character (see CharBufferBytes). Returns the number
// of characters copied; nothing is written for a COUNT below 1.
int CopyToBuffer(std::string_view text, char* buffer, int count);

// Bytes a buffer of COUNT characters needs in the worst case.
constexpr size_t CharBufferBytes(int count) {
    return count > 0 ? size_t(count) * 4 : 0;
}

// Simple case folding for matching names: ASCII and Cyrillic letters.
char32_t FoldCase(char32_t ch);

}  // namespace win::utf8
