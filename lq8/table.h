// The law table: up to ten independent components of the process under
// study, each a distribution law of one kind with up to three parameters.
#pragma once

#include <cstdint>

namespace lq8 {

// Law kinds. A kind is also the menu command that adds the law and the id of
// its name in the string table.
constexpr int16_t ZAK_EMPTY = 0;
constexpr int16_t ZAK_FILE = 7;  // "Процесс из файла": a realisation read from a signal file
constexpr int16_t ZAK_RAVNOM = 311;    // uniform: p1 minimum, p2 maximum
constexpr int16_t ZAK_NORMAL = 312;    // normal: p1 mean, p2 scale
constexpr int16_t ZAK_EXPONENT = 313;  // exponential: p1 scale
constexpr int16_t ZAK_ARCSIN =
    314;  // harmonic with random phase: p1 frequency, p2 amplitude, p3 phase
constexpr int16_t ZAK_PUASSON = 315;  // Poisson: p1 lambda
constexpr int16_t ZAK_VEYBUL = 316;   // Weibull: p1 scale, p2 shape
constexpr int16_t ZAK_FOTO = 911;     // phototelegraph: p1 level, p2 mean number of sign changes
constexpr int16_t ZAK_SYNCHRO = 912;  // synchronous telegraph: p1 level, p2 P(+U), p3 symbols

constexpr int kTableMax = 10;

class ZAKONTABLE {
  public:
    int16_t t[kTableMax];
    float p1[kTableMax];
    float p2[kTableMax];
    float p3[kTableMax];
    int16_t TableSize;
    int16_t CurrentPos;
    int16_t FirstPos;

    ZAKONTABLE();
    ~ZAKONTABLE() = default;

    int16_t getT(int i) const { return t[i]; }
    float getP1(int i) const { return p1[i]; }
    float getP2(int i) const { return p2[i]; }
    float getP3(int i) const { return p3[i]; }
    int16_t getT() const { return t[CurrentPos]; }
    float getP1() const { return p1[CurrentPos]; }
    float getP2() const { return p2[CurrentPos]; }
    float getP3() const { return p3[CurrentPos]; }
    void setT(int16_t n) { t[CurrentPos] = n; }
    void setP1(float p) { p1[CurrentPos] = p; }
    void setP2(float p) { p2[CurrentPos] = p; }
    void setP3(float p) { p3[CurrentPos] = p; }
    int16_t getSize() const { return TableSize; }
    bool IsFull() const { return TableSize == kTableMax; }

    // Removes the current entry: 1 when removed, 0 when the current slot is empty.
    int Delete();
    // Appends an entry of kind wParam: 1 when added, 0 when refused (a full
    // table, or a process from a file in it). The window that adds a law
    // says "Таблица законов полностью заполнена" for a full table.
    int Add(unsigned wParam);
    // Empties the table, parameters of all ten slots included.
    void ClearAll();
};

// The one law table of the program, alive for the whole run.
extern ZAKONTABLE ZT;

// Acceptance rule of the law dialog of KIND for the values read from its
// fields (parameters the law does not have are ignored): 1 when the values
// may be stored, 0 when the dialog must say "Некорректно заданы параметры".
// Every value the law has must be a finite float. Besides the rules of each
// law: a Poisson lambda above classes::kPoissonMaxLambda is refused, and the
// synchronous telegraph signal needs fewer than 32767 symbols and symbols of
// fewer than 32768 samples at the current Npixel.
int CheckLawParams(int16_t kind, float p1, float p2, float p3);

// Text of the refusal shown by every law dialog.
inline constexpr const char* kBadParamsText = "Некорректно заданы параметры";

}  // namespace lq8
