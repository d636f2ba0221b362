/*
 * Converts between UTF-8 bytes and 32-bit code points without a failure result: malformed input
 * turns into kReplacementChar in either direction. Decoding and counting share one routine that
 * moves the caller's index forward by at least one byte, so their loops end and agree on the
 * number of characters. Damaged bytes therefore do not survive a decode and encode round trip.
 */
#include "platform/gfx/utf8.h"

namespace gfx {

namespace {

// Decodes one sequence at s[i]; advances i. Overlong forms, surrogates and
// values past U+10FFFF are invalid: one byte becomes U+FFFD.
char32_t DecodeOne(std::string_view s, size_t& i) {
    unsigned char b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len;
    char32_t c;
    // The least value that needs this length: C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return kReplacementChar;
    }
    if (i + size_t(len) > s.size()) {
        ++i;
        return kReplacementChar;
    }
    for (int k = 1; k < len; ++k) {
        unsigned char b = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded
            // afresh: C3 41 gives U+FFFD, then 'A'.
            ++i;
            return kReplacementChar;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacementChar;
    }
    i += size_t(len);
    return c;
}

}  // namespace

void DecodeUtf8Into(std::string_view utf8, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < utf8.size();) out.push_back(DecodeOne(utf8, i));
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is room enough.
    out.reserve(utf8.size());
    DecodeUtf8Into(utf8, out);
    return out;
}

size_t CountChars(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size(); ++n) DecodeOne(utf8, i);
    return n;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementChar;
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

}  // namespace gfx
