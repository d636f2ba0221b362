/*
 * Turns bitmaps into text, top row first and one character per pixel, so that a failed string
 * comparison shows the picture itself.
 */
#include "tests/support/picture.h"

namespace lqtest {

std::string Picture(const gfx::Bitmap& b, gfx::Color on) {
    std::string s;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) s += b.Get(x, y) == on ? '#' : '.';
        s += '\n';
    }
    return s;
}

std::string Digits(const gfx::Bitmap& b) {
    std::string s;
    for (int y = 0; y < b.height(); ++y) {
        // The mask keeps the index within the sixteen digits: a stored 17 prints as 1.
        for (int x = 0; x < b.width(); ++x) s += "0123456789abcdef"[b.Get(x, y) & 15];
        s += '\n';
    }
    return s;
}

std::string Rows(std::initializer_list<const char*> rows) {
    std::string s;
    for (const char* r : rows) (s += r) += '\n';
    return s;
}

}  // namespace lqtest
