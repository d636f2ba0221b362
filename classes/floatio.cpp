#include "classes/floatio.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace classes {

namespace {

std::string Printf(const char* format, int precision, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, precision, value);
    return buf;
}

// "%.*e" without the plus sign and the leading zeros of the exponent:
// 1.500e+09 -> 1.500e9, 2.5e-05 -> 2.5e-5.
std::string ShortExponent(int precision, double value) {
    std::string s = Printf("%.*e", precision, value);
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    std::string exponent = s.substr(e + 1);
    std::string sign;
    if (exponent[0] == '+' || exponent[0] == '-') {
        if (exponent[0] == '-') sign = "-";
        exponent.erase(0, 1);
    }
    while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
    return mantissa + "e" + sign + exponent;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string FloatToText(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f < 0 ? "-inf" : "inf";
    std::string s = Printf("%*.3f", 3, f);
    if (s.size() <= 9) return s;
    for (int precision = 2; precision >= 0; --precision) {
        s = Printf("%.*f", precision, f);
        if (s.size() <= static_cast<size_t>(kFloatFieldChars)) return s;
    }
    for (int precision = 5; precision > 0; --precision) {
        s = ShortExponent(precision, f);
        if (s.size() <= static_cast<size_t>(kFloatFieldChars)) return s;
    }
    return ShortExponent(0, f);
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
        const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
        if (result.ec == std::errc::result_out_of_range)
            value = expNegative ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return static_cast<float>(negative ? -value : value);
}

bool IsFiniteFloat(float f) {
    return std::isfinite(f);
}

}  // namespace classes
