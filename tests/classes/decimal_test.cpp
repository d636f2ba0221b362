// The portable decimal read gives what the C++ library's std::from_chars
// gives (value bits, error and end) for every text of its grammar: random
// numbers over the whole double range, the halfway points between doubles
// and their neighbours, subnormals, the ends of the range, long mantissas.
#include "classes/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// What one read leaves behind. The value is kept as bits because == on doubles would take -0.0 for
// 0.0.
struct Outcome {
    uint64_t bits;
    std::errc ec;
    size_t used;
};

constexpr double kUntouched = -42.0;  // neither read may set the value on an error

Outcome Ours(const std::string& s) {
    double v = kUntouched;
    const auto r = classes::ReadDecimal(s.data(), s.data() + s.size(), v);
    // The end is stored as an offset from the start of the text, so "1e+" read as far as the 1
    // gives 1.
    return {std::bit_cast<uint64_t>(v), r.ec, size_t(r.ptr - s.data())};
}

Outcome Library(const std::string& s) {
    double v = kUntouched;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    return {std::bit_cast<uint64_t>(v), r.ec, size_t(r.ptr - s.data())};
}

// Counts and shows (the first few of) the texts on which the two reads differ.
int Disagreements(const std::vector<std::string>& texts) {
    int bad = 0;
    for (const std::string& s : texts) {
        const Outcome a = Ours(s), b = Library(s);
        // All three parts must agree. On an error the bits are still those of kUntouched unless a
        // read wrote to the value, so that shows up here too.
        if (a.bits == b.bits && a.ec == b.ec && a.used == b.used) continue;
        if (++bad <= 5)
            ADD_FAILURE() << s.substr(0, 80) << (s.size() > 80 ? "..." : "") << ": ours "
                          << std::bit_cast<double>(a.bits) << " ec " << int(a.ec) << " used "
                          << a.used << ", library " << std::bit_cast<double>(b.bits) << " ec "
                          << int(b.ec) << " used " << b.used;
    }
    return bad;
}

// The exact decimal expansion of a value of long double (which holds every
// double and every midpoint of two neighbouring doubles exactly).
std::string Exact(long double v) {
    // Room for the sign, the point, 781 digits and the exponent, with plenty to spare.
    std::vector<char> buf(2000);
    // 781 significant digits are more than a double or a midpoint of two doubles can need, so
    // printf rounds nothing off.
    std::snprintf(buf.data(), buf.size(), "%.780Le", v);
    std::string s = buf.data();
    // Trailing zeros of the mantissa say nothing.
    const size_t e = s.find('e');
    // The format puts a point in the mantissa, so the loop stops there at the latest: 1.5000e+00
    // becomes 1.5e+00.
    size_t end = e;
    while (s[end - 1] == '0') --end;
    // A whole mantissa loses its point as well, 2.000e+00 becoming 2e+00; Raised has to allow for
    // that.
    if (s[end - 1] == '.') --end;
    return s.substr(0, end) + s.substr(e);
}

// The text with its last mantissa digit lowered by one unit (…4999… style
// neighbours of a halfway point); empty when that digit is 0.
std::string Lowered(const std::string& s) {
    const size_t e = s.find('e');
    std::string t = s;
    // Exact strips trailing zeros, so its last digit is 0 only for the value zero, which has no
    // lower neighbour of this form.
    if (t[e - 1] == '0' || t[e - 1] == '.') return "";
    --t[e - 1];
    // The nines fill up the unit just taken away: 1.25e+00 becomes 1.249999999999e+00, below the
    // original by 1 in the twelfth decimal.
    return t.substr(0, e) + "9999999999" + t.substr(e);
}

// The counterpart of Lowered: 1.25e+00 becomes 1.250000000001e+00.
std::string Raised(const std::string& s) {
    const size_t e = s.find('e');
    // Without a point the new digits would multiply the number instead of nudging it, so 2e+00
    // must become 2.0000000001e+00.
    return s.substr(0, e) + (s.find('.') < e ? "" : ".") + "0000000001" + s.substr(e);
}

TEST(Decimal, RandomTextsReadAsTheLibraryReadsThem) {
    // A fixed seed, so that a failure can be repeated.
    std::mt19937_64 rng(1);
    std::vector<std::string> texts;
    const char* const kDigits = "0123456789";
    for (int i = 0; i < 40000; ++i) {
        std::string s;
        if (rng() % 3 == 0) s += '-';
        // Both counts may be 0, so texts without a digit, such as "-" or "e5", come up too and
        // test the error results.
        const int whole = int(rng() % 12), frac = int(rng() % 12);
        // Without the point the two runs join into one whole number of up to 22 digits, more than
        // 64 bits can hold.
        const bool point = rng() % 2 == 0;
        // Long runs of zeros now and then, to move the number far from its digits.
        for (int k = 0; k < whole; ++k) s += rng() % 5 == 0 ? '0' : kDigits[rng() % 10];
        if (point) s += '.';
        for (int k = 0; k < frac; ++k) s += rng() % 5 == 0 ? '0' : kDigits[rng() % 10];
        switch (rng() % 4) {
            case 0:
                break;
            case 1:
                // Exponents from -350 to 349 reach past both ends of the double range. The cast
                // comes before the subtraction because rng() is unsigned and would wrap.
                s += "e" + std::to_string(int(rng() % 700) - 350);
                break;
            case 2:
                s += (rng() % 2 ? "E+" : "e-") + std::to_string(rng() % 30);
                break;
            default:
                s += "e" + std::to_string(int(rng() % 60) - 30);
        }
        texts.push_back(s);
    }
    EXPECT_EQ(Disagreements(texts), 0);
}

TEST(Decimal, RandomDoublesAndTheirMidpointsRead) {
    std::mt19937_64 rng(2);
    std::vector<std::string> texts;
    for (int i = 0; i < 1500; ++i) {
        // Any finite double, every third one subnormal.
        uint64_t bits = rng() & 0x7fffffffffffffffu;
        // Clearing the exponent field leaves a subnormal or zero.
        if (i % 3 == 0) bits &= 0x000fffffffffffffu;
        const double x = std::bit_cast<double>(bits);
        // An exponent field of all ones is an infinity or a NaN, which has no decimal expansion.
        if (!std::isfinite(x)) continue;
        const double y = std::nextafter(x, HUGE_VAL);
        char shortest[40];
        // 17 significant digits are enough to tell any double from its neighbours.
        std::snprintf(shortest, sizeof shortest, "%.17g", x);
        texts.push_back(shortest);
        // The sum is taken in long double, as in double it would be rounded and the midpoint lost.
        const std::string mid = Exact((static_cast<long double>(x) + y) / 2);
        texts.push_back(mid);
        texts.push_back(Raised(mid));
        const std::string low = Lowered(mid);
        // The midpoint is a tie, while the raised and lowered texts must go to y and x. A reader
        // that drops far digits would confuse the three.
        if (!low.empty()) texts.push_back(low);
    }
    EXPECT_EQ(Disagreements(texts), 0);
}

TEST(Decimal, EndsOfTheRangeRead) {
    const long double max = DBL_MAX, tiny = std::numeric_limits<double>::denorm_min();
    // Halfway from DBL_MAX to 2^1024, where rounding to nearest starts to overflow.
    const std::string aboveMax = Exact(max + (std::ldexp(1.0L, 1024) - max) / 2);
    // Half the smallest subnormal, the tie between it and zero.
    const std::string halfTiny = Exact(tiny / 2);
    const std::string normalEdge =
        Exact((static_cast<long double>(DBL_MIN) + std::nextafter(DBL_MIN, 0.0)) / 2);
    // Among the written texts, 9007199254740993 is 2^53 + 1, a tie between two doubles, and 1e22
    // is the last power of ten a double holds exactly. The twelve-digit exponents overflow a
    // 32-bit integer, yet 0e999999999999 is still zero.
    std::vector<std::string> texts = {aboveMax,
                                      Lowered(aboveMax),
                                      Raised(aboveMax),
                                      halfTiny,
                                      Lowered(halfTiny),
                                      Raised(halfTiny),
                                      normalEdge,
                                      Lowered(normalEdge),
                                      Raised(normalEdge),
                                      "1.7976931348623157e308",
                                      "1.7976931348623159e308",
                                      "4.9e-324",
                                      "2.4703282292062328e-324",
                                      "2.4703282292062327e-324",
                                      "1e-400",
                                      "-1e-400",
                                      "1e400",
                                      "-1e400",
                                      "0e999999999999",
                                      "1e999999999999",
                                      "1e-999999999999",
                                      "2.2250738585072011e-308",
                                      "2.2250738585072012e-308",
                                      "9007199254740993",
                                      "9007199254740992.5",
                                      "123456789012345678901234567890e-30",
                                      "1e22",
                                      "1e23",
                                      "4e22",
                                      "12e30",
                                      "1e-22"};
    EXPECT_EQ(Disagreements(texts), 0);
}

TEST(Decimal, LongMantissasRead) {
    std::mt19937_64 rng(3);
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) {
        // A midpoint spelled with many zeros before and after, or a long
        // random mantissa.
        const double x = std::bit_cast<double>(rng() & 0x7fefffffffffffffu);
        const std::string mid = Exact((static_cast<long double>(x) + std::nextafter(x, 0.0)) / 2);
        const size_t e = mid.find('e');
        texts.push_back(mid.substr(0, e) + std::string(rng() % 1500, '0') + mid.substr(e));
        // The point moves four places and the exponent makes up for it: 1.25e+00 becomes
        // 0.000125e4.
        texts.push_back("0.000" + mid.substr(0, 1) + mid.substr(2, e - 2) + "e" +
                        std::to_string(std::stoi(mid.substr(e + 1)) + 4));
        std::string s(1 + rng() % 2000, '0');
        for (char& c : s) c = char('0' + rng() % 10);
        s.insert(rng() % s.size(), ".");
        // The point may stand after up to 1999 digits, so exponents this large can still bring the
        // value back into range.
        texts.push_back(s + "e" + std::to_string(int(rng() % 2600) - 1300));
    }
    EXPECT_EQ(Disagreements(texts), 0);
}

TEST(Decimal, FloatsReadDirectlyAsTheLibraryReadsThem) {
    // Midpoints of neighbouring floats and their neighbours, which a read
    // through a double would round twice, and random short texts.
    std::mt19937_64 rng(4);
    int bad = 0;
    auto check = [&](const std::string& s) {
        float a = -42, b = -42;
        const auto ra = classes::ReadDecimal(s.data(), s.data() + s.size(), a);
        // Both reads work on the same buffer, so their end pointers compare directly.
        const auto rb = std::from_chars(s.data(), s.data() + s.size(), b);
        if (std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) && ra.ec == rb.ec &&
            ra.ptr == rb.ptr)
            return;
        if (++bad <= 5) ADD_FAILURE() << s << ": ours " << a << ", library " << b;
    };
    for (int i = 0; i < 8000; ++i) {
        uint32_t bits = uint32_t(rng()) & 0x7fffffffu;
        if (i % 4 == 0) bits &= 0x007fffffu;
        const float x = std::bit_cast<float>(bits);
        if (!std::isfinite(x)) continue;
        // HUGE_VALF keeps nextafter in float; with the double HUGE_VAL it would step to the next
        // double instead.
        const std::string mid =
            Exact((static_cast<long double>(x) + std::nextafter(x, HUGE_VALF)) / 2);
        check(mid);
        check(Raised(mid));
        const std::string low = Lowered(mid);
        if (!low.empty()) check(low);
        check(std::to_string(int(rng() % 100000)) + "e" + std::to_string(int(rng() % 100) - 50));
    }
    // 16777217 and 16777219 are ties around 2^24 that round to even in opposite directions, to
    // 16777216 and 16777220. 7e-46 and 7.1e-46 lie on either side of half the smallest subnormal
    // float.
    for (const char* s : {"3.4028235e38", "3.4028236e38", "1.4e-45", "7e-46", "7.1e-46", "1e-50",
                          "16777217", "16777219", "1e10", "1e11", "1.5e-40"})
        check(s);
    EXPECT_EQ(bad, 0);
}

TEST(Decimal, GrammarEdgesRead) {
    // The ends of a number and texts that are none.
    const std::vector<std::string> texts = {"",
                                            "-",
                                            ".",
                                            "-.",
                                            "e5",
                                            "+1",
                                            "1e",
                                            "1e+",
                                            "1e-",
                                            "1E5",
                                            ".5",
                                            "5.",
                                            "-0",
                                            "-0.0",
                                            "00.0",
                                            "1.2.3",
                                            "1e5e5",
                                            "1ee5",
                                            "12abc",
                                            " 1",
                                            "0x10",
                                            "-.5e-3",
                                            "0000000000000000000000001",
                                            "000.0000000000000000000000001e25"};
    EXPECT_EQ(Disagreements(texts), 0);
}

}  // namespace
