/*
 * Formats printf-style text into strings or into the shared buffer st. Format and FormatSt both
 * hand their arguments to VFormat; FormatSt then shortens the result by characters and by bytes.
 * Each FormatSt call overwrites the text of the one before.
 */
#include "lq_8/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "lq_8/vars.h"

namespace lq_8 {

namespace {

std::string VFormat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // This pass only measures. It uses up its argument list, hence the copy; args stays fresh for
    // the second pass. A failed or empty format gives an empty string.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return std::string();
    std::vector<char> buffer(size_t(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), size_t(length));
}

}  // namespace

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = VFormat(format, args);
    va_end(args);
    return text;
}

// CutChars("Мx=1", 2) steps over the two bytes of М and the one of x and returns 3 bytes.
std::string CutChars(const std::string& text, int chars) {
    size_t pos = 0;
    int count = 0;
    while (pos < text.size() && count < chars) {
        // Skip the continuation bytes of this character.
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0u) == 0x80u) ++pos;
        ++count;
    }
    return text.substr(0, pos);
}

const char* FormatSt(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = VFormat(format, args);
    va_end(args);
    // 79 characters and the end mark; a character takes up to four bytes.
    std::string cut = CutChars(text, kStChars - 1);
    // Malformed text can hold long runs of continuation bytes that count as one character. The cut
    // moves back to a character start and leaves room for the end mark.
    if (cut.size() > size_t(kStBytes - 1)) {
        size_t end = size_t(kStBytes - 1);
        while (end > 0 && (static_cast<unsigned char>(cut[end]) & 0xC0u) == 0x80u) --end;
        cut.resize(end);
    }
    std::memcpy(st, cut.data(), cut.size());
    st[cut.size()] = '\0';
    return st;
}

}  // namespace lq_8
