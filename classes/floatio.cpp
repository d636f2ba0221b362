#include "classes/floatio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "classes/decimal.h"
#include "classes/libm.h"

namespace classes {

namespace {

std::string Printf(const char* format, int precision, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, precision, value);
    return buf;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A text of digits·10^exponent in at most `width` characters, `sign`
// included: plain ("1500", "0.015") where it fits, else without the 0 before
// the point (".015"), else with a point and an exponent ("1.5e9"), else with
// a whole-number mantissa ("15e8", one digit more in the same width); empty
// when none fits.
std::string DecimalText(const std::string& sign, const std::string& digits, int exponent,
                        int width) {
    const int n = static_cast<int>(digits.size());
    std::string plain, bare;
    if (exponent >= 0) {
        plain = digits + std::string(size_t(exponent), '0');
    } else if (-exponent < n) {
        plain = digits.substr(0, size_t(n + exponent)) + "." + digits.substr(size_t(n + exponent));
    } else {
        bare = "." + std::string(size_t(-exponent - n), '0') + digits;
        plain = "0" + bare;
    }
    std::string pointed = digits.substr(0, 1);
    if (n > 1) pointed += "." + digits.substr(1);
    pointed += "e" + std::to_string(n - 1 + exponent);
    const std::string whole = digits + "e" + std::to_string(exponent);
    for (const std::string& t : {plain, bare, pointed, whole})
        if (!t.empty() && sign.size() + t.size() <= size_t(width)) return sign + t;
    return "";
}

float ReadFieldText(const std::string& text) {
    return TextToFloat(text);
}

}  // namespace

std::string NearestFloatText(float f, int width, FloatReader read) {
    if (!std::isfinite(f) || width < 1) return "";
    const std::string sign = std::signbit(f) ? "-" : "";
    const double v = std::fabs(double(f));
    if (v == 0) return width > 1 ? sign + "0" : "0";
    std::string best;
    double bestError = std::numeric_limits<double>::infinity();
    auto consider = [&](double mantissa, int exponent) {
        std::string digits = Printf("%.*f", 0, mantissa);
        while (digits.size() > 1 && digits.back() == '0') {
            digits.pop_back();
            ++exponent;
        }
        const std::string text = DecimalText(sign, digits, exponent, width);
        if (text.empty()) return;
        const float back = read(text);
        if (!std::isfinite(back)) return;
        const double error = std::fabs(double(back) - double(f));
        if (error < bestError) {
            best = text;
            bestError = error;
        }
    };
    // A field too narrow for any digit of v and its sign still holds 0.
    best = "0";
    bestError = v;
    // At each decimal place from just above v's first digit down to past the
    // field's width: the two multiples of that place around v, and the
    // numbers 9, 99, 999 ... of that place below v (the nearest of the
    // multiples that fit when v's own are too long). The texts of a place
    // fit for all mantissas up to some number of digits, so the nearest text
    // is one of these. Fewer digits come first and win a tie.
    const int top = static_cast<int>(std::floor(lq::log10(v)));
    for (int exponent = top + 1; exponent >= top - width - 1; --exponent) {
        const double scaled = v / lq::pow(10.0, double(exponent));
        const double below = std::floor(scaled), above = std::ceil(scaled);
        for (double nines = 9; nines < below; nines = nines * 10 + 9) consider(nines, exponent);
        if (below >= 1) consider(below, exponent);
        if (above >= 1) consider(above, exponent);
    }
    return best;
}

std::string FloatToText(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f < 0 ? "-inf" : "inf";
    // Three decimals in the 9 characters the fields were made for, where they
    // hold the value to four significant digits (|f| >= 1) or exactly (0.5,
    // 0.125). A smaller value would lose its digits ("0.000" for 0.0001, which
    // OK would then store as 0) and is shown by the nearest text instead. A
    // read takes 8 characters, so a 9-character text is kept only when its
    // first 8 give f again: otherwise each OK on the untouched field would
    // store a value one unit of the second decimal lower (89367.977 became
    // 89367.969, then 89367.961, ...).
    const std::string s = Printf("%*.3f", 3, f);
    const bool exact = ReadFieldText(s) == f;
    const bool fits = s.size() < 9 || (s.size() == 9 && exact);
    if (fits && (exact || std::fabs(f) >= 1.0f)) return s;
    return NearestFloatText(f, kFloatFieldChars, ReadFieldText);
}

float TextToFloat(std::string_view text) {
    // Only the first 8 characters are read. Characters outside ASCII can only
    // end a number, so counting bytes gives the same result here.
    text = text.substr(0, std::min<size_t>(text.size(), kFloatFieldChars));
    size_t p = 0;
    while (p < text.size() && IsBlank(text[p])) ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    std::string intDigits, fracDigits, expDigits;
    while (p < text.size() && IsDigit(text[p])) intDigits += text[p++];
    if (p < text.size() && text[p] == '.') {
        size_t q = p + 1;
        while (q < text.size() && IsDigit(text[q])) fracDigits += text[q++];
        if (!intDigits.empty() || !fracDigits.empty()) p = q;
    }
    if (intDigits.empty() && fracDigits.empty()) return 0.0f;
    bool expNegative = false;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        size_t q = p + 1;
        bool sign = false;
        if (q < text.size() && (text[q] == '+' || text[q] == '-')) {
            sign = text[q] == '-';
            ++q;
        }
        if (q < text.size() && IsDigit(text[q])) {
            expNegative = sign;
            while (q < text.size() && IsDigit(text[q])) expDigits += text[q++];
        }
    }
    bool allZero = true;
    for (char c : intDigits + fracDigits)
        if (c != '0') allZero = false;
    double value = 0.0;
    if (!allZero) {
        std::string normal =
            (intDigits.empty() ? "0" : intDigits) + "." + (fracDigits.empty() ? "0" : fracDigits);
        if (!expDigits.empty()) normal += std::string("e") + (expNegative ? "-" : "") + expDigits;
        const auto result = ReadDecimal(normal.data(), normal.data() + normal.size(), value);
        if (result.ec == std::errc::result_out_of_range)
            value = expNegative ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return static_cast<float>(negative ? -value : value);
}

bool IsFiniteFloat(float f) {
    return std::isfinite(f);
}

}  // namespace classes
