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

// A text of digits·10^exponent in at most `width` characters, `sign`
// included: plain ("1500", "0.015") where it fits, else with a point and an
// exponent ("1.5e9"), else with a whole-number mantissa ("15e8", one digit
// more in the same width); empty when none fits.
std::string DecimalText(const std::string& sign, const std::string& digits, int exponent,
                        int width) {
    const int n = static_cast<int>(digits.size());
    std::string plain;
    if (exponent >= 0)
        plain = digits + std::string(size_t(exponent), '0');
    else if (-exponent < n)
        plain = digits.substr(0, size_t(n + exponent)) + "." + digits.substr(size_t(n + exponent));
    else
        plain = "0." + std::string(size_t(-exponent - n), '0') + digits;
    std::string pointed = digits.substr(0, 1);
    if (n > 1) pointed += "." + digits.substr(1);
    pointed += "e" + std::to_string(n - 1 + exponent);
    const std::string whole = digits + "e" + std::to_string(exponent);
    for (const std::string& t : {plain, pointed, whole})
        if (sign.size() + t.size() <= size_t(width)) return sign + t;
    return "";
}

float ReadFieldText(const std::string& text) {
    return TextToFloat(text);
}

}  // namespace

std::string NearestFloatText(float f, int width, FloatReader read) {
    if (!std::isfinite(f)) return "";
    const std::string sign = f < 0 ? "-" : "";
    const double v = std::fabs(double(f));
    if (v == 0) return sign + "0";
    std::string best;
    double bestError = std::numeric_limits<double>::infinity();
    auto consider = [&](const std::string& text) {
        if (text.empty()) return;
        const float back = read(text);
        if (!std::isfinite(back)) return;
        const double error = std::fabs(double(back) - double(f));
        if (error < bestError) {
            best = text;
            bestError = error;
        }
    };
    // For each count of significant digits, the two decimals of that many
    // digits around v: the nearest text is one of them.
    const int top = static_cast<int>(std::floor(std::log10(v)));
    for (int n = 1; n <= width; ++n) {
        const int exponent = top - n + 1;
        const double scaled = v / std::pow(10.0, double(exponent));
        for (double mantissa : {std::floor(scaled), std::ceil(scaled)}) {
            if (mantissa < 1) continue;
            std::string digits = Printf("%.*f", 0, mantissa);
            int e = exponent;
            while (digits.size() > 1 && digits.back() == '0') {
                digits.pop_back();
                ++e;
            }
            consider(DecimalText(sign, digits, e, width));
        }
    }
    return best;
}

std::string FloatToText(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f < 0 ? "-inf" : "inf";
    std::string s = Printf("%*.3f", 3, f);
    if (s.size() <= 9) return s;
    // The usual shorter forms, as long as one of them reads back as f.
    auto exact = [&](const std::string& t) {
        return t.size() <= size_t(kFloatFieldChars) && TextToFloat(t) == f;
    };
    for (int precision = 2; precision >= 0; --precision) {
        s = Printf("%.*f", precision, f);
        if (exact(s)) return s;
    }
    for (int precision = 5; precision >= 0; --precision) {
        s = ShortExponent(precision, f);
        if (exact(s)) return s;
    }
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
