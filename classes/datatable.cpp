#include "classes/datatable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "classes/decimal.h"

namespace classes {

namespace {

void AppendField(std::string& out, const std::string& field, char separator) {
    if (field.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// Significant digits d1 d2 ... dn and the power of ten of d1.
struct ShortestDecimal {
    std::string digits;
    int exponent;
};

std::string ScientificText(const std::string& digits, int exponent) {
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + e;
}

std::string FixedText(const std::string& digits, int exponent) {
    const int n = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + std::string(size_t(-exponent - 1), '0') + digits;
    if (exponent >= n - 1) return digits + std::string(size_t(exponent - n + 1), '0');
    return digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
}

// Of the plain and the scientific notation of v's shortest digits the
// shorter, the plain one on a tie. A whole number written plainly is written
// exactly ("33584488", not the shortest digits and a zero, "33584490"): as
// long, and the same number to a reader that keeps more digits.
std::string ShorterNotation(float v, const std::string& digits, int exponent) {
    const std::string scientific = ScientificText(digits, exponent);
    std::string fixed = FixedText(digits, exponent);
    if (fixed.size() > scientific.size()) return scientific;
    if (exponent >= static_cast<int>(digits.size())) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", double(v));
        fixed = buf;
    }
    return fixed;
}

bool ReadsAs(const std::string& digits, int exponent, float v) {
    const std::string text = ScientificText(digits, exponent);
    float back = 0;
    const auto r = ReadDecimal(text.data(), text.data() + text.size(), back);
    return r.ec == std::errc() && back == v;
}

// The decimal of p digits one unit of its last digit away (step +1 or -1);
// empty when that changes the number of digits.
std::string NextDigits(std::string digits, int step) {
    for (size_t i = digits.size(); i-- > 0;) {
        char& c = digits[i];
        if (step > 0 ? c < '9' : c > '0') {
            c = char(c + step);
            return digits[0] == '0' ? "" : digits;
        }
        c = step > 0 ? '0' : '9';
    }
    return "";
}

// The fewest significant digits that read back as v (finite, positive) and,
// of those, the decimal nearest to v. For each count p, the nearest p-digit
// decimal (printf's %e rounds exactly) reads back as v whenever any does,
// except where v's lower neighbour is nearer (a power of two): then the one
// above it may.
ShortestDecimal Shortest(float v) {
    for (int p = 1;; ++p) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, double(v));
        std::string digits;
        const char* c = buf;
        for (; *c != 'e'; ++c)
            if (*c >= '0' && *c <= '9') digits += *c;
        const int exponent = std::atoi(c + 1);
        if (ReadsAs(digits, exponent, v)) return {digits, exponent};
        for (int step : {1, -1}) {
            const std::string next = NextDigits(digits, step);
            if (!next.empty() && ReadsAs(next, exponent, v)) return {next, exponent};
        }
    }
}

}  // namespace

std::string FloatText(float v) {
    const std::string sign = std::signbit(v) ? "-" : "";
    if (std::isnan(v)) return sign + "nan";
    if (std::isinf(v)) return sign + "inf";
    if (v == 0) return sign + "0";
    const ShortestDecimal d = Shortest(std::fabs(v));
    return sign + ShorterNotation(std::fabs(v), d.digits, d.exponent);
}

std::string TableText(const DataTable& table, char separator) {
    std::string out;
    for (const std::string& c : table.comments) {
        AppendField(out, "# " + c, separator);
        out += '\n';
    }
    for (size_t i = 0; i < table.header.size(); ++i) {
        if (i) out += separator;
        AppendField(out, table.header[i], separator);
    }
    out += '\n';
    size_t rows = 0;
    for (const auto& c : table.columns) rows = std::max(rows, c.size());
    for (size_t r = 0; r < rows; ++r) {
        for (size_t i = 0; i < table.columns.size(); ++i) {
            if (i) out += separator;
            if (r < table.columns[i].size()) out += FloatText(table.columns[i][r]);
        }
        out += '\n';
    }
    return out;
}

}  // namespace classes
