/*
 * Defines the shared state of a run and manages its sample buffers as one set. A table pairs each
 * buffer pointer with its size rule, and allocation and freeing both walk that table. Loops
 * elsewhere take their bounds from Npixel and NN, so these change only together with the buffers,
 * except in ResetVars.
 */
#include "lq8/vars.h"

#include <cstdlib>

namespace lq8 {

int16_t IsHelpAbout = 0;
int16_t IsModeled = 0;
int16_t Npixel = 1024;
int16_t NN = 64;
float X0 = 0.0f, X1 = 10.0f;
float Y0 = -10.0f, Y1 = 10.0f;
float E0 = 0.0f, Ex = 0.0f;
int16_t IsOKSelected = 0;
int16_t IsSignalConverted = 0;
float NE_UMin = -5.0f, NE_UMax = 5.0f;
int16_t CurFilter = 0;
int16_t CurOgran = 0;
float Filter_F1 = 0.0f, Filter_F2 = 0.0f;
float Ogran_Max = 1.0f, Ogran_Min = -1.0f;
const char* const LQ8SigId = "LQ-8 Signal.";
float dt = 0.0f;
float MaxFq = 0.0f;

float* A = nullptr;
float* Y = nullptr;
float* S = nullptr;
float* F = nullptr;
float* G = nullptr;
float* GA = nullptr;
float* KORFILE = nullptr;
float* KORX = nullptr;
float* KORY = nullptr;
float* TZSX = nullptr;
float* TZSY = nullptr;

namespace {

struct Buffer {
    // Address of the global pointer, through which the buffer is replaced or set to null.
    float** slot;
    int factor;     // entries per point (KORFILE holds two signals' worth)
    bool perPoint;  // sized by Npixel, else by NN
};

// In the order of the start-up allocation.
const Buffer kBuffers[] = {
    {&A, 1, true},    {&Y, 1, true},       {&G, 1, false},   {&GA, 1, false},
    {&S, 1, true},    {&KORFILE, 2, true}, {&F, 1, true},    {&TZSX, 1, true},
    {&TZSY, 1, true}, {&KORX, 1, true},    {&KORY, 1, true},
};
constexpr int kBufferCount = sizeof kBuffers / sizeof kBuffers[0];

}  // namespace

int AllocBuffers(int16_t npixel, int16_t nn) {
    float* fresh[kBufferCount] = {};
    for (int b = 0; b < kBufferCount; ++b) {
        const int n = kBuffers[b].perPoint ? npixel : nn;
        // With 1024 points KORFILE gets 2048 floats. The lower limit of 1 applies before the
        // factor and does not alter the Npixel or NN stored later.
        const size_t count = static_cast<size_t>(n < 1 ? 1 : n) * kBuffers[b].factor;
        fresh[b] = static_cast<float*>(std::calloc(count, sizeof(float)));
        if (!fresh[b]) {
            // Entry b itself is null, so only the entries before it are released.
            for (int k = 0; k < b; ++k) std::free(fresh[k]);
            return 0;
        }
    }
    // The old set is given up only after every new block exists. Old samples are not carried over,
    // and pointers copied from the globals earlier become invalid.
    FreeBuffers();
    for (int b = 0; b < kBufferCount; ++b) *kBuffers[b].slot = fresh[b];
    Npixel = npixel;
    NN = nn;
    return 1;
}

void FreeBuffers() {
    for (const Buffer& b : kBuffers) {
        std::free(*b.slot);
        *b.slot = nullptr;
    }
}

void ResetVars() {
    // The buffers are null afterwards although Npixel reads 1024, so AllocBuffers must run before
    // anything loops over them.
    FreeBuffers();
    IsHelpAbout = 0;
    IsModeled = 0;
    Npixel = 1024;
    NN = 64;
    X0 = 0.0f;
    X1 = 10.0f;
    Y0 = -10.0f;
    Y1 = 10.0f;
    E0 = 0.0f;
    Ex = 0.0f;
    IsOKSelected = 0;
    IsSignalConverted = 0;
    NE_UMin = -5.0f;
    NE_UMax = 5.0f;
    CurFilter = 0;
    CurOgran = 0;
    Filter_F1 = 0.0f;
    Filter_F2 = 0.0f;
    Ogran_Max = 1.0f;
    Ogran_Min = -1.0f;
    dt = 0.0f;
    MaxFq = 0.0f;
}

}  // namespace lq8
