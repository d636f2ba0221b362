/*
 * Declares the plain transform against which the fast one is checked.
 */
#pragma once

#include <cstdint>

namespace bpftest {
void BpfReference(int16_t Sign, float T, float* X1, float* X2, int16_t Npow);
}
