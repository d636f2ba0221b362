// The windowing layer's rules for UTF-8 text (the codec itself is
// platform/util/utf8.h): returning text into a caller's character buffer, and
// the case folding that matches names.
#pragma once

#include <cstddef>
#include <string_view>

namespace win::utf8 {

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
