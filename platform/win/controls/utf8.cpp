/*
 * Converts between UTF-8 bytes and code points, and counts, locates and copies text by code point.
 * Decode, CountChars, ByteOffset and CopyToBuffer all walk the text through StepAt, so they agree
 * on where each character begins, malformed bytes included. Encode goes the other way and replaces
 * values that are not valid code points. No state is kept between calls.
 */
#include "platform/win/controls/utf8.h"

namespace win::utf8 {

namespace {

// Length of the well-formed sequence starting at text[i], or 0.
size_t SequenceAt(std::string_view text, size_t i, char32_t* out) {
    // Needs i < text.size(): this byte is read before any length check.
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        *out = b0;
        return 1;
    }
    size_t len;
    char32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    if (i + len > text.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point that needs len bytes, indexed by len. It rejects overlong forms: C0 80
    // yields 0, below 0x80, so both bytes count as malformed.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    *out = cp;
    return len;
}

// Bytes of the character at text[i]: a malformed byte counts as one.
size_t StepAt(std::string_view text, size_t i, char32_t* out) {
    size_t len = SequenceAt(text, i, out);
    if (len == 0) {
        *out = 0xFFFD;
        return 1;
    }
    return len;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // Each character takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        i += StepAt(text, i, &cp);
        out.push_back(cp);
    }
    return out;
}

std::string Encode(char32_t cp) {
    std::string out;
    // A malformed byte that was decoded to U+FFFD comes back as three bytes, EF BF BD, so a round
    // trip can lengthen the text.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // For example, U+20AC gives E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) out += Encode(cp);
    return out;
}

size_t CountChars(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        char32_t cp;
        i += StepAt(text, i, &cp);
    }
    return n;
}

size_t ByteOffset(std::string_view text, size_t index) {
    size_t i = 0;
    for (size_t n = 0; n < index && i < text.size(); ++n) {
        char32_t cp;
        i += StepAt(text, i, &cp);
    }
    return i;
}

int CopyToBuffer(std::string_view text, char* buffer, int count) {
    if (!buffer || count < 1) return 0;
    // Copy whole characters only; a malformed byte is copied as it stands,
    // one byte for one character, so the cut never splits a sequence.
    size_t i = 0;
    int n = 0;
    // One place is kept for the NUL, so a count of 1 writes an empty string.
    while (n < count - 1 && i < text.size()) {
        char32_t cp;
        i += StepAt(text, i, &cp);
        ++n;
    }
    // Here i is at most 4 * (count - 1), which leaves room for the NUL in CharBufferBytes(count).
    text.copy(buffer, i);
    buffer[i] = '\0';
    return n;
}

char32_t FoldCase(char32_t ch) {
    if (ch >= U'A' && ch <= U'Z') return ch + 32;
    if (ch >= 0x0410 && ch <= 0x042F) return ch + 32;  // А..Я
    // These capitals lie 80 below their small letters: 0x0401 becomes 0x0451.
    if (ch >= 0x0400 && ch <= 0x040F) return ch + 80;  // Ѐ..Џ, Ё among them
    return ch;
}

}  // namespace win::utf8
