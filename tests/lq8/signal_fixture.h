// Signal files written by the tests: the signature, a point count, the time
// range 0 ... 5 and a sawtooth of samples.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace lq8test {

inline void WriteSignal(const std::string& path, const char* signature, int16_t n) {
    std::ofstream f(path, std::ios::binary);
    f.write(signature, 12);
    f.write(reinterpret_cast<const char*>(&n), 2);
    const float x0 = 0, x1 = 5;
    f.write(reinterpret_cast<const char*>(&x0), 4);
    f.write(reinterpret_cast<const char*>(&x1), 4);
    for (int i = 0; i < n; ++i) {
        const float v = float(i % 7) - 3;
        f.write(reinterpret_cast<const char*>(&v), 4);
    }
}

}  // namespace lq8test
