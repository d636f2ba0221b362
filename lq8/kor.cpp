#include "lq8/kor.h"

#include <cstring>

#include "classes/spectrum.h"
#include "lq8/file_sig.h"
#include "lq8/message.h"
#include "lq8/models.h"
#include "lq8/vars.h"

namespace lq8 {

const char kAutoKorTitle[] = "Автокорреляционая функция";
const char kKorKorTitle[] = "Функция взаимной корреляции";

namespace {

KorWindowView& View() {
    static KorWindowView view;
    return view;
}

void Show(const char* title) {
    if (View()) View()(title);
}

// KORY holds the inverse transform of the product lines: exchange its halves
// so that lag 0 lies in the middle, remove the factors that Calc and Sig left
// (the squared 2/N of the lines and the 1/Ta of Sig), and fill the lag axis.
void FinishKor() {
    const double span = double(X1) - X0;
    const int half = Npixel / 2;
    for (int i = 0; i < half; ++i) {
        const float t = KORY[i];
        KORY[i] = static_cast<float>(KORY[i + half] * span / 4.0);
        KORY[i + half] = static_cast<float>(span * t / 4.0);
    }
    for (int i = 0; i < Npixel; ++i) KORX[i] = static_cast<float>(2.0 * i * span / Npixel - span);
}

}  // namespace

void SetKorWindowView(KorWindowView view) {
    View() = std::move(view);
}

void CalcAutoKor() {
    const float ta = static_cast<float>(double(X1) - X0);
    std::memcpy(KORY, Y, sizeof(float) * Npixel);
    SP->Calc(KORY, ta);
    for (int i = 0; i < Npixel; ++i) {
        const double re = SP->RE[i], im = SP->IM[i];
        SP->RE[i] = static_cast<float>(re * re + im * im);
        SP->IM[i] = 0.0f;
    }
    SP->Sig(KORY);
    FinishKor();
}

void CalcKorKor() {
    const float ta = static_cast<float>(double(X1) - X0);
    classes::SPECTRUM KSP(Npixel);
    SP->Calc(Y, ta);
    KSP.Calc(KORFILE, ta);
    for (int i = 0; i < Npixel; ++i) {
        const double re1 = SP->RE[i], im1 = SP->IM[i];
        const double re2 = KSP.RE[i], im2 = KSP.IM[i];
        // The realisation's line times the conjugate of the stored signal's.
        SP->RE[i] = static_cast<float>(re1 * re2 + im1 * im2);
        SP->IM[i] = static_cast<float>(im1 * re2 - re1 * im2);
    }
    SP->Sig(KORY);
    FinishKor();
}

int AutoKor() {
    CalcAutoKor();
    Show(kAutoKorTitle);
    return 0;
}

int KorKor() {
    const int r = OpenKorSignal();
    if (r == kSigCancelled) {
        ShowMessage(kOpenCancelled);
        return r;
    }
    if (r == kSigNotSignal) {
        ShowMessage(kNotSignal);
        return r;
    }
    CalcKorKor();
    Show(kKorKorTitle);
    return r;
}

}  // namespace lq8
