// The nonlinear element: a current-voltage characteristic i = VAC(u), one of
// four built-in approximations with their parameters or a characteristic
// imported from an I-V file of the sibling lab work, and the bias voltage E
// added to every sample passed through the element.
#pragma once

#include <cstdint>

#include "classes/openfile.h"

namespace classes {

// Characteristics, by the menu command that chooses them.
constexpr int16_t kNeImport = 333;    // imported from an I-V file
constexpr int16_t kNeExp = 334;       // exponential
constexpr int16_t kNePolynom = 335;   // polynomial of degree 9
constexpr int16_t kNeTanh = 336;      // hyperbolic tangent
constexpr int16_t kNeInterval = 337;  // interval-power

// Forms of an imported characteristic.
constexpr int16_t kApprPolynom = 102;  // 101 in a file is read as 102
constexpr int16_t kApprExp = 103;
constexpr int16_t kApprPower = 104;

// Number of coefficients the element holds for a polynomial (degree <= 9).
constexpr int kNeCoefs = 10;

// Result codes of SupportLQ1.
constexpr int kNeRead = 0;       // characteristic imported
constexpr int kNeNotIV = 1;      // "Файл не содержит ВАХ"
constexpr int kNeCancelled = 2;  // "Отказ от открытия файла"

class NONLINEAR {
  public:
    // n: number of points of the tabulated characteristic.
    explicit NONLINEAR(int n);
    ~NONLINEAR();
    NONLINEAR(const NONLINEAR&) = delete;
    NONLINEAR& operator=(const NONLINEAR&) = delete;

    // New table length n; the table is zero until the next Tabulate.
    void ChangeSize(int n);

    // Current of the characteristic in force (Cur_NE) at the voltage u; -1
    // when none is chosen. A formula without a real value for u (a fractional
    // power of a negative base, a zero scale) gives the IEEE result, NaN or an
    // infinity, exactly as the formula has it.
    float VAC(float u);

    // Tabulates the characteristic in force on npixel points from umin to
    // umax, both ends included: U[i] = i*(umax - umin)/(npixel - 1) + umin,
    // I[i] = VAC(U[i]). At most N points are written.
    void Tabulate(int npixel, float umin, float umax);

    // Passes the npixel samples of y through the element: y[i] = VAC(y[i] + E).
    void Transform(float* y, int npixel);

    // Imports a characteristic chosen in the open dialog of OF_NE: 0 when it
    // was imported, 1 when the file holds none, 2 when the dialog was
    // cancelled. A refusal leaves the element as it was.
    int SupportLQ1();
    // The same for the file at path (no dialog): 0 or 1.
    int SupportLQ1File(const char* path);

    // Imported characteristic (meaningful after a successful import).
    float Appr_A[kNeCoefs] = {};  // polynomial coefficients of u^0 upward
    int16_t Appr_Ap = 0;          // polynomial degree, 0 ... 9
    float Appr_I0 = 0.0f;         // exponential: current factor
    float Appr_Ut = 0.0f;         // exponential: voltage scale
    float Appr_a = 0.0f;          // power law: factor
    float Appr_U0 = 0.0f;         // power law: threshold voltage
    float Appr_p = 0.0f;          // power law: exponent
    OPENFILE* OF_NE;              // open dialog for I-V files, owned
    // Interval-power approximation.
    float INT_UO = -2.5f;  // threshold voltage Uo
    float INT_UN = 0.4f;   // upper voltage Uн
    float INT_P = 1.0f;    // exponent P
    float INT_A = 2.0f;    // factor a
    // Exponential approximation.
    float EXP_IN = 1.0f;  // limiting current Iн
    float EXP_IK = 0.1f;  // current factor Iк
    float EXP_UT = 1.0f;  // voltage scale Uт
    // Hyperbolic-tangent approximation.
    float TH_SM = 4.6f;   // steepest slope Sm
    float TH_IN = 8.4f;   // full current swing Iн
    float TH_EM = -1.2f;  // centre voltage Em
    // Polynomial approximation: coefficients of u^0 ... u^9 (u + u^2 at start).
    float POL_A[kNeCoefs] = {0.0f, 1.0f, 1.0f};
    float E = 0.0f;          // bias voltage
    int16_t Appr_Type = 0;   // imported form: 102, 103, 104 or another
    float Appr_UMin = 0.0f;  // validity range of the imported form
    float Appr_UMax = 0.0f;
    float* U;               // tabulated voltages [N]
    float* I;               // tabulated currents [N]
    int16_t N;              // length of U and I
    int16_t Cur_NE = 0;     // characteristic in force; 0: none chosen
    int16_t Gr_Cur_NE = 0;  // approximation whose dialog was opened last
};

}  // namespace classes
