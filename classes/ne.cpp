#include "classes/ne.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "classes/binfile.h"
#include "classes/libm.h"
#include "classes/pow.h"

namespace classes {

namespace {

float* NewZeroed(int n) {
    return new float[n > 0 ? n : 1]();
}

// Sum of coef[k] * u^k for k = 0 ... degree, accumulated in single precision
// from the constant term upward.
float Polynom(const float* coef, int degree, float u) {
    float sum = 0.0f;
    for (int k = 0; k <= degree; ++k)
        sum = static_cast<float>(sum + double(coef[k]) * Pow(u, static_cast<int16_t>(k)));
    return sum;
}

// The I-V file: its signature, the byte after it, then the form and the
// validity range; the body follows at kBody.
constexpr char kIvSignature[] = "ZUR-PRACTICE. NONLINEAR ELEMENT.";
constexpr std::size_t kIvSignatureLen = 32;
constexpr std::size_t kType = 33;
constexpr std::size_t kBody = 43;
// Longest file a reader needs: a polynomial of degree 9.
constexpr std::size_t kIvMaxBytes = 45 + 4 * kNeCoefs;

}  // namespace

NONLINEAR::NONLINEAR(int n)
    : OF_NE(new OPENFILE("Файлы ВАХ\0*.ne\0Все файлы\0*.*\0")),
      U(NewZeroed(n)),
      I(NewZeroed(n)),
      N(static_cast<int16_t>(n)) {}

NONLINEAR::~NONLINEAR() {
    delete OF_NE;
    delete[] U;
    delete[] I;
}

void NONLINEAR::ChangeSize(int n) {
    N = static_cast<int16_t>(n);
    delete[] U;
    delete[] I;
    U = NewZeroed(n);
    I = NewZeroed(n);
}

float NONLINEAR::VAC(float u) {
    switch (Cur_NE) {
        case kNeInterval: {
            if (u < INT_UO) return 0.0f;
            // Above Uн the current stays at its value at Uн.
            const float v = u > INT_UN ? INT_UN : u;
            return static_cast<float>(INT_A * lq::pow(double(v) - INT_UO, double(INT_P)));
        }
        case kNeExp: {
            // Limited from above only.
            const double c = EXP_IK * (lq::exp(u / double(EXP_UT)) - 1.0);
            return static_cast<float>(c < EXP_IN ? c : double(EXP_IN));
        }
        case kNeTanh:
            return static_cast<float>(
                TH_IN * (1.0 + std::tanh(2.0 * TH_SM * (double(u) - TH_EM) / TH_IN)) / 2.0);
        case kNePolynom:
            return Polynom(POL_A, kNeCoefs - 1, u);
        case kNeImport: {
            // The imported form holds only within its validity range.
            if (u < Appr_UMin) u = Appr_UMin;
            if (u > Appr_UMax) u = Appr_UMax;
            switch (Appr_Type) {
                case kApprPolynom:
                    return Polynom(Appr_A, Appr_Ap, u);
                case kApprExp:
                    return static_cast<float>(Appr_I0 * lq::exp(u / double(Appr_Ut)));
                case kApprPower:
                    return static_cast<float>(Appr_a *
                                              lq::pow(double(u) - Appr_U0, double(Appr_p)));
                default:
                    return -1.0f;
            }
        }
        default:
            return -1.0f;
    }
}

void NONLINEAR::Tabulate(int npixel, float umin, float umax) {
    const int n = npixel < N ? npixel : N;
    if (npixel < 2) {
        if (n > 0) {
            U[0] = umin;
            I[0] = VAC(umin);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        U[i] = static_cast<float>(i * (double(umax) - umin) / (npixel - 1) + umin);
        I[i] = VAC(U[i]);
    }
}

void NONLINEAR::Transform(float* y, int npixel) {
    for (int i = 0; i < npixel; ++i) y[i] = VAC(static_cast<float>(double(y[i]) + E));
}

int NONLINEAR::SupportLQ1() {
    if (!OF_NE->OpenFile()) return kNeCancelled;
    return SupportLQ1File(OF_NE->szFile);
}

int NONLINEAR::SupportLQ1File(const char* path) {
    std::vector<uint8_t> b;
    if (!ReadFileBytes(path, kIvMaxBytes, b)) return kNeNotIV;
    if (b.size() < kType + 2 || std::memcmp(b.data(), kIvSignature, kIvSignatureLen) != 0)
        return kNeNotIV;
    int16_t type = GetInt16(&b[kType]);
    if (type == 101) type = kApprPolynom;
    if (type == 0) return kNeNotIV;

    // Everything the form needs must be in the file, and every number must be
    // a finite one; the fields are stored only once the whole file passed.
    std::size_t need = kBody;
    int16_t degree = 0;
    if (type == kApprPolynom) {
        if (b.size() < kBody + 2) return kNeNotIV;
        degree = GetInt16(&b[kBody]);
        if (degree < 0 || degree > kNeCoefs - 1) return kNeNotIV;
        need = kBody + 2 + 4 * std::size_t(degree + 1);
    } else if (type == kApprExp) {
        need = 51;
    } else if (type == kApprPower) {
        need = 55;
    }
    if (b.size() < need) return kNeNotIV;
    std::vector<std::size_t> reals = {35, 39};
    if (type == kApprPolynom)
        for (int k = 0; k <= degree; ++k) reals.push_back(kBody + 2 + 4 * std::size_t(k));
    else if (type == kApprExp)
        reals.insert(reals.end(), {43, 47});
    else if (type == kApprPower)
        reals.insert(reals.end(), {43, 47, 51});
    for (std::size_t at : reals)
        if (!std::isfinite(GetFloat(&b[at]))) return kNeNotIV;

    Appr_Type = type;
    Appr_UMin = GetFloat(&b[35]);
    Appr_UMax = GetFloat(&b[39]);
    if (type == kApprPolynom) {
        Appr_Ap = degree;
        for (int k = 0; k < kNeCoefs; ++k)
            Appr_A[k] = k <= degree ? GetFloat(&b[kBody + 2 + 4 * k]) : 0.0f;
    } else if (type == kApprExp) {
        Appr_I0 = GetFloat(&b[43]);
        Appr_Ut = GetFloat(&b[47]);
    } else if (type == kApprPower) {
        Appr_a = GetFloat(&b[43]);
        Appr_U0 = GetFloat(&b[47]);
        Appr_p = GetFloat(&b[51]);
    }
    return kNeRead;
}

}  // namespace classes
