#include "classes/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace classes {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A nonnegative whole number of any size, in 32-bit limbs, lowest first,
// without high zero limbs. Only what the exact conversion needs.
class BigNumber {
  public:
    explicit BigNumber(uint64_t v = 0) {
        for (; v != 0; v >>= 32) limbs_.push_back(static_cast<uint32_t>(v));
    }

    void MultiplyAdd(uint32_t factor, uint32_t addend) {
        uint64_t carry = addend;
        for (uint32_t& limb : limbs_) {
            const uint64_t t = uint64_t(limb) * factor + carry;
            limb = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
    }

    void MultiplyByPowerOf10(int64_t n) {
        for (; n >= 9; n -= 9) MultiplyAdd(1000000000u, 0);
        static constexpr uint32_t kSmall[9] = {1,      10,      100,      1000,     10000,
                                               100000, 1000000, 10000000, 100000000};
        if (n > 0) MultiplyAdd(kSmall[n], 0);
    }

    void ShiftLeft(int64_t bits) {
        if (limbs_.empty() || bits == 0) return;
        const size_t words = size_t(bits / 32);
        const int rest = int(bits % 32);
        if (rest != 0) {
            uint32_t carry = 0;
            for (uint32_t& limb : limbs_) {
                const uint32_t next = limb >> (32 - rest);
                limb = (limb << rest) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), words, 0u);
    }

    void ShiftRightOne() {
        for (size_t i = 0; i < limbs_.size(); ++i) {
            const uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0u;
            limbs_[i] = (limbs_[i] >> 1) | high;
        }
        Trim();
    }

    // *this -= other; other must not be larger.
    void Subtract(const BigNumber& other) {
        int64_t borrow = 0;
        for (size_t i = 0; i < limbs_.size(); ++i) {
            int64_t t =
                int64_t(limbs_[i]) - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
            borrow = t < 0 ? 1 : 0;
            if (t < 0) t += int64_t(1) << 32;
            limbs_[i] = static_cast<uint32_t>(t);
        }
        Trim();
    }

    int64_t BitLength() const {
        if (limbs_.empty()) return 0;
        uint32_t top = limbs_.back();
        int bits = 0;
        for (; top != 0; top >>= 1) ++bits;
        return int64_t(limbs_.size() - 1) * 32 + bits;
    }

    bool IsZero() const { return limbs_.empty(); }

    friend int Compare(const BigNumber& a, const BigNumber& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

  private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<uint32_t> limbs_;
};

// The significant digits of a number (no leading zeros) and its scale: the
// value is digits * 10^exponent, plus a little more when `dropped` (nonzero
// digits beyond the kept ones).
struct Decimal {
    std::string digits;
    int64_t exponent = 0;
    bool dropped = false;
};

// More digits than any halfway point between two doubles (767) or floats
// (112) has: the digits after these change the rounding only by being
// nonzero.
constexpr size_t kKeptDigits = 800;

// The binary format of a result: its significand's bits and the exponents
// of the last bit of the smallest subnormal and of the largest finite value.
template <typename T>
struct Format;
template <>
struct Format<double> {
    static constexpr int kMantissaBits = 53, kLeastExponent = -1074, kGreatestExponent = 971;
};
template <>
struct Format<float> {
    static constexpr int kMantissaBits = 24, kLeastExponent = -149, kGreatestExponent = 104;
};

// digits * 10^exponent rounded to T by exact arithmetic: the quotient of the
// value by 2^k for the k that leaves the significand's bits (fewer below the
// normal range), rounded half to even by its remainder. False when the
// magnitude rounds to 0 or beyond the largest finite value.
template <typename T>
bool RoundExactly(const Decimal& d, T& out) {
    using F = Format<T>;
    BigNumber num, den(1);
    // Nine digits at a time.
    for (size_t i = 0; i < d.digits.size(); i += 9) {
        const size_t n = std::min<size_t>(9, d.digits.size() - i);
        uint32_t chunk = 0, scale = 1;
        for (size_t j = 0; j < n; ++j, scale *= 10)
            chunk = chunk * 10 + uint32_t(d.digits[i + j] - '0');
        num.MultiplyAdd(scale, chunk);
    }
    if (d.exponent >= 0)
        num.MultiplyByPowerOf10(d.exponent);
    else
        den.MultiplyByPowerOf10(-d.exponent);
    int64_t k = num.BitLength() - den.BitLength() - F::kMantissaBits;
    for (;;) {
        const int64_t shift = std::max<int64_t>(k, F::kLeastExponent);
        BigNumber a = num, b = den;
        if (shift < 0)
            a.ShiftLeft(-shift);
        else
            b.ShiftLeft(shift);
        // The quotient has at most two bits more than the significand: long
        // division bit by bit.
        constexpr int kTop = F::kMantissaBits + 1;
        BigNumber step = b;
        step.ShiftLeft(kTop);
        uint64_t q = 0;
        for (int bit = kTop; bit >= 0; --bit, step.ShiftRightOne())
            if (Compare(a, step) >= 0) {
                a.Subtract(step);
                q |= uint64_t(1) << bit;
            }
        if (q >> F::kMantissaBits != 0 && shift == k) {
            ++k;  // one bit too many: the estimate of k was one low
            continue;
        }
        a.ShiftLeft(1);
        const int half = Compare(a, b);  // twice the remainder against the divisor
        if (half > 0 || (half == 0 && (d.dropped || (q & 1) != 0))) ++q;
        int64_t e = shift;
        if (q >> F::kMantissaBits != 0) {
            q >>= 1;
            ++e;
        }
        if (q == 0 || e > F::kGreatestExponent) return false;
        out = static_cast<T>(std::ldexp(double(q), int(e)));
        return true;
    }
}

// The exact powers of ten of a double, and the digits of a whole number it
// holds exactly (10^15 < 2^53).
constexpr int kExactPower = 22;
constexpr size_t kExactDigits = 15;

// digits * 10^exponent where both factors are exact doubles: the one
// rounding of the product or quotient is the correct rounding. False when the
// number does not allow it.
bool RoundQuickly(const Decimal& d, double& out) {
    if (d.dropped || d.digits.size() > kExactDigits) return false;
    uint64_t whole = 0;
    for (char c : d.digits) whole = whole * 10 + uint64_t(c - '0');
    int64_t e = d.exponent;
    // 12e30 is 12000000000 * 1e22, the first factor still exact.
    for (; e > kExactPower && whole < 100000000000000u; --e) whole *= 10;
    if (e > kExactPower || e < -kExactPower) return false;
    double power = 1;
    for (int64_t i = 0; i < (e < 0 ? -e : e); ++i) power *= 10;  // exact: 10^e fits
    const double w = static_cast<double>(whole);
    out = e >= 0 ? w * power : w / power;
    return true;
}

// The same for a float, through the correctly rounded double r: rounding r
// to float gives the float nearest to the exact value unless r fell exactly
// on a midpoint between two floats (every such midpoint is a double, so the
// exact value and r lie on the same side of any other). The range of the
// quick path lies well inside the float range.
bool RoundQuickly(const Decimal& d, float& out) {
    double r;
    if (!RoundQuickly(d, r)) return false;
    const float f = static_cast<float>(r);
    if (double(f) != r) {
        const float other = std::nextafter(f, double(f) < r ? HUGE_VALF : -HUGE_VALF);
        if (r == (double(f) + double(other)) / 2) return false;
    }
    out = f;
    return true;
}

template <typename T>
DecimalRead Read(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    Decimal d;
    size_t digitsSeen = 0;
    bool afterPoint = false;
    for (; p != last; ++p) {
        if (*p == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(*p)) break;
        ++digitsSeen;
        if (afterPoint) --d.exponent;
        if (d.digits.empty() && *p == '0') continue;
        if (d.digits.size() < kKeptDigits) {
            d.digits += *p;
        } else {
            ++d.exponent;
            d.dropped = d.dropped || *p != '0';
        }
    }
    if (digitsSeen == 0) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool expNegative = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+')) ++q;
        if (q != last && IsDigit(*q)) {
            // Beyond a billion every nonzero number is out of range anyway.
            int64_t e = 0;
            for (; q != last && IsDigit(*q); ++q)
                e = std::min<int64_t>(e * 10 + (*q - '0'), 1000000000);
            d.exponent += expNegative ? -e : e;
            p = q;
        }
    }
    T magnitude = 0;
    if (!d.digits.empty()) {
        // The number lies in [10^(lead-1), 10^lead): beyond these bounds
        // (wide enough for both formats) it is out of range without
        // computing it.
        const int64_t lead = int64_t(d.digits.size()) + d.exponent;
        if (lead > 310 || lead < -324) return {p, std::errc::result_out_of_range};
        if (!RoundQuickly(d, magnitude) && !RoundExactly(d, magnitude))
            return {p, std::errc::result_out_of_range};
    }
    value = negative ? -magnitude : magnitude;
    return {p, std::errc()};
}

}  // namespace

DecimalRead ReadDecimal(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

DecimalRead ReadDecimal(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

}  // namespace classes
