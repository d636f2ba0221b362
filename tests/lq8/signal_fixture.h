// Signal files written by the tests: the signature, a point count, the time
// range from 0 and samples that repeat a pattern.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace lq8test {

// N points over 0 ... X1 whose samples repeat PATTERN, under SIGNATURE.
inline void WriteSignal(const std::string& path, const char* signature, int16_t n, float x1,
                        const std::vector<float>& pattern) {
    std::ofstream f(path, std::ios::binary);
    f.write(signature, 12);
    f.write(reinterpret_cast<const char*>(&n), 2);
    const float x0 = 0;
    f.write(reinterpret_cast<const char*>(&x0), 4);
    f.write(reinterpret_cast<const char*>(&x1), 4);
    for (int i = 0; i < n; ++i)
        f.write(reinterpret_cast<const char*>(&pattern[size_t(i) % pattern.size()]), 4);
}

// A sawtooth -3 ... 3 over 0 ... 5.
inline void WriteSignal(const std::string& path, const char* signature, int16_t n) {
    WriteSignal(path, signature, n, 5, {-3, -2, -1, 0, 1, 2, 3});
}

}  // namespace lq8test
