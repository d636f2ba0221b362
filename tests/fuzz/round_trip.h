// The round-trip property of the programs' number fields: what a field shows
// for a value must read back as that value whenever any text of the field's
// width can spell it, and otherwise as the nearest finite float such a text
// gives — never a different magnitude, never an infinity.
#pragma once

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fuzz_util.h"

namespace fuzz {

using Parser = std::function<float(const std::string&)>;

// The shortest spellings of the decimal mantissa * 10^exp10 (mantissa > 0,
// no trailing zeros), with the sign: plain ("120", "0.012", ".012") and with
// an exponent ("12e1", "1.2e2").
inline std::vector<std::string> Spellings(uint64_t mantissa, int exp10, bool negative) {
    const std::string digits = std::to_string(mantissa);
    const int k = int(digits.size());
    const std::string sign = negative ? "-" : "";
    std::vector<std::string> out;
    if (exp10 >= 0) {
        if (exp10 <= 40) out.push_back(sign + digits + std::string(size_t(exp10), '0'));
    } else if (k + exp10 > 0) {
        out.push_back(sign + digits.substr(0, size_t(k + exp10)) + "." +
                      digits.substr(size_t(k + exp10)));
    } else if (-(k + exp10) <= 40) {
        const std::string frac = std::string(size_t(-(k + exp10)), '0') + digits;
        out.push_back(sign + "." + frac);
        out.push_back(sign + "0." + frac);
    }
    out.push_back(sign + digits + "e" + std::to_string(exp10));
    const std::string point = k > 1 ? digits.substr(0, 1) + "." + digits.substr(1) : digits;
    out.push_back(sign + point + "e" + std::to_string(exp10 + k - 1));
    return out;
}

// What the texts of at most `width` characters give, as the parser reads
// them, nearest to f (finite): for each count of significant digits, f
// rounded to it and the decimals one unit above and below, in their shortest
// spellings. *exact tells whether one of them gives f itself.
inline float NearestWithin(float f, int width, const Parser& parse, bool* exact) {
    float best = 0.0f;  // "0" always fits
    *exact = f == 0.0f && !std::signbit(f);
    const bool negative = std::signbit(f);
    const double a = std::fabs(double(f));
    for (int p = 1; p <= 17 && p <= width; ++p) {
        if (a == 0.0) break;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, a);
        // buf: d.ddd...e±XX
        std::string mant;
        for (const char* c = buf; *c && *c != 'e'; ++c)
            if (*c != '.') mant += *c;
        const int e = std::atoi(std::strchr(buf, 'e') + 1);
        const uint64_t m = std::stoull(mant);
        for (int64_t d = -1; d <= 1; ++d) {
            uint64_t mm = uint64_t(int64_t(m) + d);
            if (mm == 0) continue;
            int q = e - (p - 1);
            while (mm % 10 == 0) {
                mm /= 10;
                ++q;
            }
            for (const std::string& t : Spellings(mm, q, negative)) {
                if (int(t.size()) > width) continue;
                const float v = parse(t);
                if (!std::isfinite(v)) continue;
                if (std::memcmp(&v, &f, 4) == 0) *exact = true;
                if (std::fabs(double(v) - double(f)) < std::fabs(double(best) - double(f)))
                    best = v;
            }
        }
    }
    if (negative && f == 0.0f && width >= 2) {
        const float v = parse("-0");
        if (std::memcmp(&v, &f, 4) == 0) *exact = true;
    }
    return best;
}

inline std::string Describe(float f) {
    char buf[96];
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    std::snprintf(buf, sizeof buf, "%.9g (0x%08" PRIx32 ")", double(f), bits);
    return buf;
}

// The round-trip property for a field of `width` characters that shows
// `shown` for the finite value f and reads it back with `parse`.
inline void CheckRoundTrip(const char* field, float f, const std::string& shown, int width,
                           const Parser& parse) {
    const float back = parse(shown);
    bool exact = false;
    const float best = NearestWithin(f, width, parse, &exact);
    const std::string where = std::string(field) + ": " + Describe(f) + " shown as \"" + shown +
                              "\" reads back as " + Describe(back);
    if (exact) {
        if (std::memcmp(&back, &f, 4) != 0)
            Broken(where + ", though a text of " + std::to_string(width) + " characters gives it");
        return;
    }
    if (!std::isfinite(back) ||
        std::fabs(double(back) - double(f)) > std::fabs(double(best) - double(f)))
        Broken(where + ", though " + Describe(best) + " is nearer");
}

}  // namespace fuzz
