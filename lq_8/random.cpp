#include "lq_8/random.h"

namespace lq_8 {

namespace {
// A linear congruential generator of 32 bits; its bits 16 ... 30 are the
// 15-bit result, the low bits having short periods.
uint32_t state = 1;
}  // namespace

void srand(uint32_t seed) {
    state = seed;
}

int16_t rand() {
    state = state * 1103515245u + 12345u;
    return static_cast<int16_t>((state >> 16) & 0x7FFFu);
}

int16_t random(int16_t n) {
    return static_cast<int16_t>(int32_t(rand()) * int32_t(n) / 32768);
}

float Uniform() {
    return static_cast<float>(double(random(32000)) / 32000.0);
}

}  // namespace lq_8
