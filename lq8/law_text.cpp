/*
 * Formats a law's parameters into a byte buffer and then cuts the line by characters, since
 * Cyrillic letters take two bytes each in UTF-8.
 */
#include "lq8/law_text.h"

#include <cstdio>

#include "lq8/table.h"

namespace lq8 {

std::string CutChars(const std::string& text, int chars) {
    size_t i = 0;
    for (int n = 0; i < text.size() && n < chars; ++n) {
        // Steps over a first byte and its continuation bytes (10xxxxxx), so the cut never splits a
        // character: "Л=1" cut to one character keeps two bytes.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

std::string FormatLawLine(int kind, float p1, float p2, float p3) {
    // "%f" of a float near its largest value needs 46 characters: the
    // buffer holds any of the lines before they are cut.
    char buf[256];
    const double a = p1, b = p2, c = p3;
    switch (kind) {
        case ZAK_RAVNOM:
            std::snprintf(buf, sizeof buf, "Мин.=%f   Макс.=%f", a, b);
            break;
        case ZAK_NORMAL:
            std::snprintf(buf, sizeof buf, "M=%f   6=%f", a, b);
            break;
        case ZAK_EXPONENT:
            std::snprintf(buf, sizeof buf, "b=%f", a);
            break;
        case ZAK_ARCSIN:
            std::snprintf(buf, sizeof buf, "f=%f   Um=%f   Oo=%f", a, b, c);
            break;
        case ZAK_PUASSON:
            std::snprintf(buf, sizeof buf, "Л=%f", a);
            break;
        case ZAK_VEYBUL:
            std::snprintf(buf, sizeof buf, "b=%f   c=%f", a, b);
            break;
        case ZAK_FOTO:
            std::snprintf(buf, sizeof buf, "U=%f   K=%f", a, b);
            break;
        case ZAK_SYNCHRO:
            std::snprintf(buf, sizeof buf, "U=%f   P=%f   N=%f", a, b, c);
            break;
        default:
            // Nothing has been written to buf here, so it must not reach the cut below.
            return {};
    }
    // "Мин.=0.000000   Макс.=1.000000" counts as 30 characters, though it takes 37 bytes.
    return CutChars(buf, kLawLineChars);
}

}  // namespace lq8
