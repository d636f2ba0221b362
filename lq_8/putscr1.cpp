#include "lq_8/putscr1.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "lq_8/booton.h"
#include "lq_8/get.h"
#include "lq_8/lawtext.h"
#include "lq_8/put_st.h"
#include "lq_8/random.h"
#include "lq_8/razm.h"
#include "lq_8/screen.h"
#include "lq_8/text.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"

namespace lq_8 {

namespace {

// The texts of the transformer list, rows 15 ... 20.
const char* const kUnits[6] = {
    "Нет", "Нелинейный элемент.", "Гистограмма.", "Идеальный фильтр", "Ограничитель", "         "};

void PointsLabel() {
    TextAt(4 * DX, 17 * DY_, bgi::LIGHTGRAY, Format("N=%d", int(Npixel)).c_str());
}

}  // namespace

void PutScr1() {
    using namespace bgi;
    Win(0, 12 * DY_, MaxX, 24 * DY_, BLUE);

    // The transformer list under its heading.
    setcolor(LIGHTGRAY);
    for (int i = 0; i < 6; ++i) rectangle(20 * DX, (15 + i) * DY_, 50 * DX, (16 + i) * DY_);
    Booton(20 * DX, 14 * DY_, 50 * DX, 15 * DY_, 1);
    Put_St(20 * DX, 14 * DY_, 50 * DX, 15 * DY_, "Преобразователь", BLACK);
    for (int i = 0; i < 6; ++i)
        Put_St(20 * DX, (15 + i) * DY_, 50 * DX, (16 + i) * DY_, kUnits[i], LIGHTGRAY);

    // The generator box and the arrows of the chain.
    setcolor(LIGHTGRAY);
    rectangle(3 * DX, 14 * DY_, 18 * DX, 18 * DY_);
    Put_St(3 * DX, 14 * DY_, 18 * DX, 18 * DY_, "Генератор", LIGHTGRAY);
    PointsLabel();
    TextAt(18 * DX, 15 * DY_, LIGHTGRAY, "->");
    TextAt(50 * DX, 15 * DY_, LIGHTGRAY, "--->");

    // The picture of the display settings: grid, box, ticks and labels.
    const int left = 54 * DX, right = 64 * DX, top = 14 * DY_, bottom = 18 * DY_;
    PutRazmX(left, top, right, bottom);
    PutRazmY(left, top, right, bottom);
    setcolor(LIGHTGRAY);
    rectangle(left, top, right, bottom);
    line(left, bottom, left, bottom + dy);
    line(right, bottom, right, bottom + dy);
    line(right, top, right + 4, top);
    line(right, bottom, right + 4, bottom);
    TextAt(52 * DX, 19 * DY_, LIGHTGRAY, Format("%5.2f", double(X0)).c_str());
    TextAt(62 * DX, 19 * DY_, LIGHTGRAY, Format("%5.2f", double(X1)).c_str());
    TextAt(65 * DX, 14 * DY_ - dy, LIGHTGRAY, Format("%5.2f", double(Y1)).c_str());
    TextAt(65 * DX, 18 * DY_ - dy, LIGHTGRAY, Format("%5.2f", double(Y0)).c_str());

    // A decorative histogram, higher in the middle, with random heights.
    setfillstyle(SOLID_FILL, GREEN);
    for (int i = 0; i < 10; ++i) {
        const int32_t h = int32_t(2 * DY_ - 3 * std::abs(i - 5)) * int32_t(rand()) / 32768;
        bar((54 + i) * DX, 22 * DY_ - h, (55 + i) * DX, 22 * DY_);
    }
    TextAt(54 * DX, 22 * DY_ + dy, LIGHTGRAY, Format("N=%d", int(NN)).c_str());
}

void PutInfo() {
    using namespace bgi;
    setfillstyle(SOLID_FILL, BLUE);
    bar(DX, 2 * DY_, 79 * DX, 10 * DY_);
    for (int i = 0; i < N && i < kMaxLaws; ++i) {
        FormatSt("%s", LawLine(Type[i], X[0][i], X[1][i]).c_str());
        TextAt(2 * DX, (i + 2) * DY_ + dy, LIGHTGRAY, st);
    }
}

int16_t NextNpixel(int16_t npixel) {
    const int next = int(npixel) * 2;
    return int16_t(next > kMaxPoints || next < 128 ? 128 : next);
}

void NewN() {
    using namespace bgi;
    Npixel = NextNpixel(Npixel);
    setfillstyle(SOLID_FILL, BLUE);
    bar(4 * DX, 17 * DY_, 12 * DX, 17 * DY_ + DY + 1);
    PointsLabel();
}

int16_t CorrectNN(int16_t nn) {
    if (nn > kMaxIntervals) return kMaxIntervals;
    if (nn < 4) return 8;
    return nn;
}

bool DisplaySettingsAccepted(float x0, float x1, float y0, float y1) {
    // The spans must be finite floats too: the duration is the scale of the
    // transform and the value range that of the histogram.
    const float time_span = static_cast<float>(double(x1) - double(x0));
    const float value_span = static_cast<float>(double(y1) - double(y0));
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1) &&
          x0 < x1 && y0 < y1 && std::isfinite(time_span) && std::isfinite(value_span)))
        return false;
    // Nor so narrow that a float loses them: the histogram interval of the
    // most intervals must not round to 0, and half the sampling rate of the
    // most points (the top of the spectrum) must stay a float.
    const double interval = double(value_span) / kMaxIntervals;
    const double half_rate = kMaxPoints * 0.5 / double(time_span);
    return static_cast<float>(interval) > 0.0f &&
           half_rate <= double(std::numeric_limits<float>::max());
}

void NewXYNN() {
    using namespace bgi;
    do {
        Read_floatXY(52 * DX, 19 * DY_ - dy, X0, &X0, 6, BLUE, WHITE, LIGHTGRAY, BLACK, BROWN,
                     GREEN);
        Read_floatXY(62 * DX, 19 * DY_ - dy, X1, &X1, 6, BLUE, WHITE, LIGHTGRAY, BLACK, BROWN,
                     GREEN);
        Read_floatXY(65 * DX, 14 * DY_ - 2 * dy, Y1, &Y1, 6, BLUE, WHITE, LIGHTGRAY, BLACK, BROWN,
                     GREEN);
        Read_floatXY(65 * DX, 18 * DY_ - 2 * dy, Y0, &Y0, 6, BLUE, WHITE, LIGHTGRAY, BLACK, BROWN,
                     GREEN);
        Read_intXY(54 * DX, 22 * DY_ + 2, NN, &NN, 3, BLUE, WHITE, LIGHTGRAY, BLACK, BROWN, GREEN);
    } while (!DisplaySettingsAccepted(X0, X1, Y0, Y1));
    NN = CorrectNN(NN);
}

}  // namespace lq_8
