// The DOS Cyrillic code page: codes 128..255 and the display pictures of the
// control codes, to and from Unicode.
#include "platform/bgi/cp866.h"

#include "platform/bgi/keyboard.h"
#include "platform/util/utf8.h"

namespace bgi {
namespace detail {
namespace {

// Pictures of the codes 0..31 in the DOS display font (0 shows nothing).
constexpr char32_t kControlPictures[32] = {
    0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char32_t kHouse = 0x2302;  // the picture of code 127

// Codes 176..223: shades, box drawing and blocks.
constexpr char32_t kBoxDrawing[48] = {
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
};

// Codes 240..255.
constexpr char32_t kTail[16] = {
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

}  // namespace

char32_t Cp866Char(int code) {
    code &= 0xFF;
    if (code < 32) return kControlPictures[code];
    if (code == 127) return kHouse;
    if (code < 128) return char32_t(code);
    if (code < 176) return char32_t(0x0410 + (code - 128));  // А..Я, а..п
    if (code < 224) return kBoxDrawing[code - 176];
    if (code < 240) return char32_t(0x0440 + (code - 224));  // р..я
    return kTail[code - 240];
}

char32_t DisplayChar(char32_t c) {
    if (c >= 1 && c < 32) return kControlPictures[c];
    if (c == 127) return kHouse;
    return c;
}

}  // namespace detail

std::string Cp866ToUtf8(int code) {
    std::string out;
    const char32_t c = detail::Cp866Char(code);
    if (c) util::utf8::Append(out, c);
    return out;
}

std::string Cp866ToUtf8(const std::string& text) {
    std::string out;
    for (unsigned char b : text) {
        const char32_t c = detail::Cp866Char(b);
        if (c) util::utf8::Append(out, c);
    }
    return out;
}

int UnicodeToCp866(char32_t ch) {
    if (ch >= 1 && ch < 128) return int(ch);
    if (ch >= 0x0410 && ch < 0x0440) return 128 + int(ch - 0x0410);
    if (ch >= 0x0440 && ch < 0x0450) return 224 + int(ch - 0x0440);
    // The rest of the table: box drawing, the tail, the pictures of 1..31 and 127.
    for (int code = 1; code < 256; ++code) {
        if (code >= 32 && code < 127) continue;
        if (code >= 128 && code < 176) continue;
        if (detail::Cp866Char(code) == ch) return code;
    }
    return 0;
}

}  // namespace bgi
