/*
 * Converts between UTF-8 and code points. Decoding, counting and offsets all advance by StepAt, so
 * they agree on where characters begin even in malformed text; both Encode forms go through
 * Append.
 */
#include "platform/util/utf8.h"

namespace util::utf8 {

namespace {

// Decodes the character at text[i] into `out` and returns its length in
// bytes; a byte that does not start a well-formed sequence is one character,
// U+FFFD.
size_t StepAt(std::string_view text, size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    // Set before the checks, so each early return of 1 below yields the replacement character. The
    // length is never 0, which is what ends the callers' loops.
    out = kReplacementChar;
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
        return 1;
    }
    // Must come before the loop, which reads up to len bytes. A sequence cut short gives one
    // replacement for each of its bytes.
    if (i + len > text.size()) return 1;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 1;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest value that needs each length, indexed by len. C3 A9 gives 0xE9 and passes; C0 80
    // gives 0, below 0x80, so it is refused as overlong and becomes two replacements.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 1;
    out = cp;
    return len;
}

}  // namespace

void DecodeInto(std::string_view text, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        i += StepAt(text, i, cp);
        out.push_back(cp);
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // Each character takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    DecodeInto(text, out);
    return out;
}

size_t CountChars(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        char32_t cp;
        i += StepAt(text, i, cp);
    }
    return n;
}

size_t ByteOffset(std::string_view text, size_t index) {
    size_t i = 0;
    // Walks from the start, so the cost grows with index. In "aé" index 2 gives 3, the size, as
    // does any larger index.
    for (size_t n = 0; n < index && i < text.size(); ++n) {
        char32_t cp;
        i += StepAt(text, i, cp);
    }
    return i;
}

void Append(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so bad values come out as the three bytes of U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // The lead byte holds the top bits and each following byte six more: 0x20AC becomes E2 82
        // AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(char32_t cp) {
    std::string out;
    Append(out, cp);
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    // Exact for ASCII; longer characters make the string grow.
    out.reserve(text.size());
    for (char32_t cp : text) Append(out, cp);
    return out;
}

}  // namespace util::utf8
