#include "lq_8/ne.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "classes/binfile.h"
#include "classes/libm.h"
#include "platform/util/convert.h"

namespace lq_8 {

namespace {

int16_t ReadInt16(const unsigned char* p) {
    return static_cast<int16_t>(uint16_t(p[0]) | uint16_t(uint16_t(p[1]) << 8));
}

float ReadFloat(const unsigned char* p) {
    const uint32_t bits =
        uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// 10^exponent as a float, the unit of an axis.
float Unit(int16_t exponent) {
    return static_cast<float>(lq::pow(10.0, double(exponent)));
}

bool UsableUnit(int16_t exponent) {
    return std::isnormal(Unit(exponent));
}

// A span the plot of the characteristic can take: its axis scales carry the
// span as an 8-bit value.
bool UsableSpan(int16_t span) {
    return span > 0 && span <= INT8_MAX;
}

}  // namespace

bool DecodeNeData(const unsigned char* bytes, size_t size, NeData* out) {
    if (bytes == nullptr || size < size_t(kDataFileSize)) return false;
    NeData d;
    d.nSX = ReadInt16(bytes + 0);
    d.nSY = ReadInt16(bytes + 2);
    d.nIX = ReadInt16(bytes + 4);
    d.nIY = ReadInt16(bytes + 6);
    d.n_0X = ReadFloat(bytes + 8);
    d.n_0Y = ReadFloat(bytes + 12);
    if (!UsableSpan(d.nSX) || !UsableSpan(d.nSY) || !UsableUnit(d.nIX) || !UsableUnit(d.nIY))
        return false;
    if (!std::isfinite(d.n_0X) || !std::isfinite(d.n_0Y)) return false;
    for (int k = 0; k < kNePoints; ++k) {
        d.s[k] = ReadFloat(bytes + 16 + 4 * k);
        if (!std::isfinite(d.s[k])) return false;
    }
    *out = d;
    return true;
}

bool ReadNeFile(const std::string& name, NeData* out) {
    // Opened without blocking, and only a regular file is read: a pipe or a
    // device put in place of a listed name must not hang the program.
    std::vector<uint8_t> bytes;
    if (!classes::ReadFileBytes(name.c_str(), size_t(kDataFileSize), bytes)) return false;
    return DecodeNeData(bytes.data(), bytes.size(), out);
}

void SetNe(const NeData& data) {
    nSX = data.nSX;
    nSY = data.nSY;
    nIX = data.nIX;
    nIY = data.nIY;
    n_0X = data.n_0X;
    n_0Y = data.n_0Y;
    nMX = Unit(nIX);
    nMY = Unit(nIY);
    for (int k = 0; k < kNePoints; ++k) S[k] = data.s[k];
}

int Ne() {
    const int points = Npixel < 0 ? 0 : (Npixel > kMaxPoints ? kMaxPoints : Npixel);
    const double start = double(n_0X) * double(nMX);
    const double span = double(nSX) * double(nMX);
    for (int i = 0; i < points; ++i) {
        const double k = (double(Y[i]) - start) * 512.0 / span;
        // Limited before the conversion, so that an input far beyond the axis
        // takes the end entry and not the integer indefinite.
        int16_t entry = 0;
        if (k >= double(kNePoints - 1))
            entry = kNePoints - 1;
        else if (k > 0.0)
            entry = util::ToInt16(k);
        Y[i] = S[entry];
    }
    return 0;
}

}  // namespace lq_8
