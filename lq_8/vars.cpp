/*
 * Defines the state that the generator and the plots share. The axis spans start at 0 and the
 * plots divide by them, so a scale must be chosen before anything is placed on its axis.
 */
#include "lq_8/vars.h"

namespace lq_8 {

int16_t N = 0;
int16_t Type[kMaxLaws] = {};
float X[4][kMaxLaws] = {};
int16_t Npixel = 512;
int16_t NN = 10;
float X0 = 0.0f, X1 = 10.0f;
float Y0 = -5.0f, Y1 = 5.0f;
char st[kStBytes] = {};

float Y[kMaxPoints] = {};
float S[kMaxPoints] = {};
float G[kMaxIntervals] = {};
float E0 = 0.0f;
float Ex = 0.0f;
float Fv = 0.0f;

int16_t SX = 0, IX = 0;
float _0X = 0.0f, MX = 1.0f;
int16_t SY = 0, IY = 0;
float _0Y = 0.0f, MY = 1.0f;
int16_t SG = 0, IG = 0;
float _0G = 0.0f, MG = 1.0f;
int16_t SS = 0, IS = 0;
float _0S = 0.0f, MS = 1.0f;
int16_t SF = 0, IF = 0;
float _0F = 0.0f, MF = 1.0f;

int16_t nSX = 0, nSY = 0;
int16_t nIX = 0, nIY = 0;
float n_0X = 0.0f, n_0Y = 0.0f;
float nMX = 1.0f, nMY = 1.0f;

// Restores the same values as the initialisers above; samples, statistics and axis scales keep
// their contents.
void SetStartValues() {
    N = 0;
    for (int i = 0; i < kMaxLaws; ++i) {
        Type[i] = kEmpty;
        for (int p = 0; p < 4; ++p) X[p][i] = 0.0f;
    }
    X0 = 0.0f;
    X1 = 10.0f;
    Y0 = -5.0f;
    Y1 = 5.0f;
    Npixel = 512;
    NN = 10;
}

}  // namespace lq_8
