// The plot renderers: grid and labels, curve, histogram, stems.
#include <cstdio>
#include <string>

#include "lq8/graph.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "platform/util/convert.h"
#include "platform/win/gdi.h"

namespace lq8 {

using namespace win;

HPEN redpen, violpen, greenpen;
HPEN gistpen;
HBRUSH gistbrush;

int Line(HDC hdc, int left, int top, int right, int bottom) {
    MoveTo(hdc, left, top);
    LineTo(hdc, right, bottom);
    return 0;
}

void LineH(HDC hdc, int y, int i) {
    Line(hdc, WXN_[i], y, WXK_[i], y);
}
void LineV(HDC hdc, int x, int i) {
    Line(hdc, x, WYN_[i], x, WYK_[i]);
}

namespace {

template <class T>
void Delete(T object) {
    DeleteObject(reinterpret_cast<HGDIOBJ>(object));
}

constexpr int NX = 4, NY = 4;

// Writes a label; the label buffer holds 20 characters, a longer text is cut.
void Label(HDC hdc, int x, int y, const std::string& text) {
    const std::string cut = text.substr(0, 19);
    TextOut(hdc, x, y, cut.c_str(), static_cast<int>(cut.size()));
}

void ValueLabel(HDC hdc, int x, int y, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%3.2f", v);
    Label(hdc, x, y, buf);
}

void ExponentLabel(HDC hdc, int x, int y, int e) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%d", e);
    Label(hdc, x, y, buf);
}

// Chooses both axes of slot z and draws the dotted blue grid with its labels:
// five lines per axis, four values, the exponent in place of the fifth.
void Grid(HDC hdc, int z, bool xLabels, bool yLabels) {
    const int SXN = WXN_[z], SXK = WXK_[z], SYN = WYN_[z], SYK = WYK_[z];
    GetScale(MaxX_[z], MinX_[z], &Xs_[z], &X0_[z], &Xm_[z], &Xi_[z]);
    GetScale(MaxY_[z], MinY_[z], &Ys_[z], &Y0_[z], &Ym_[z], &Yi_[z]);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 255));
    HPEN old = SelectObject(hdc, pen);
    for (int i = 0; i <= NX; ++i) {
        // 16-bit arithmetic: the product first, then the division.
        const int x = util::Wrap16(SXN + util::Wrap16(i * (SXK - SXN)) / NX);
        Line(hdc, x, SYN, x, SYK);
        if (i < NX && xLabels) ValueLabel(hdc, x, SYN, double(i) * Xs_[z] / NX + X0_[z]);
    }
    if (xLabels) ExponentLabel(hdc, SXK - 15, SYN, Xi_[z]);
    for (int i = 0; i <= NY; ++i) {
        const int y = util::Wrap16(SYN + util::Wrap16(i * (SYK - SYN)) / NY);
        Line(hdc, SXN, y, SXK, y);
        if (i < NY && yLabels) ValueLabel(hdc, SXN - 25, y - 5, double(i) * Ys_[z] / NY + Y0_[z]);
    }
    if (yLabels) ExponentLabel(hdc, SXN - 25, SYK - 5, Yi_[z]);
    SelectObject(hdc, old);
    Delete(pen);
}

// x labels of the curve and stem plots: in the first four rows of the law
// table only on the row that shows the table's last law.
bool ShowXLabels(int z) {
    if (z >= 14 && z <= 17) return ZT.getSize() - 1 == z + ZT.FirstPos - 14;
    return true;
}

bool ShowYLabels(int z) {
    return WYN_[z] - WYK_[z] > 45;
}

int16_t X(float v, int z) {
    return toWX(v, z);
}
int16_t Yp(float v, int z) {
    return toWY(v, z);
}

void Polyline(HDC hdc, const float* X_, const float* Y_, int DIM, int z) {
    if (DIM < 1) return;
    // The pixels of a block of points first, then its segments: the divisions
    // of neighbouring points overlap instead of waiting on each line.
    const PixelMap mx = XMap(z), my = YMap(z);
    constexpr int kBlock = 256;
    int16_t px[kBlock], py[kBlock];
    MoveTo(hdc, mx(X_[0]), my(Y_[0]));
    for (int i = 1; i < DIM; i += kBlock) {
        const int n = DIM - i < kBlock ? DIM - i : kBlock;
        for (int k = 0; k < n; ++k) {
            px[k] = mx(X_[i + k]);
            py[k] = my(Y_[i + k]);
        }
        for (int k = 0; k < n; ++k) LineTo(hdc, px[k], py[k]);
    }
}

float Inverse(float a) {
    return static_cast<float>(1.0 / double(a));
}

}  // namespace

void PutGraphik(HDC hdc, const float* X_, const float* Y_, int DIM, int z) {
    Grid(hdc, z, ShowXLabels(z), ShowYLabels(z));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HPEN old = SelectObject(hdc, pen);
    const int SXN = WXN_[z], SXK = WXK_[z];
    const int kind = (z >= 14 && z <= 18) ? ZT.getT(z + ZT.FirstPos - 14) : 0;
    const int n = z + ZT.FirstPos - 14;
    if (kind == ZAK_RAVNOM) {
        // The exact rectangle of the uniform density on [a, b].
        const float a = ZT.getP1(n), b = ZT.getP2(n);
        const int y0 = Yp(0, z), h = Yp(static_cast<float>(1.0 / (double(b) - a)), z);
        MoveTo(hdc, SXN, y0);
        LineTo(hdc, X(a, z), y0);
        LineTo(hdc, X(a, z), h);
        LineTo(hdc, X(b, z), h);
        LineTo(hdc, X(b, z), y0);
        LineTo(hdc, SXK, y0);
    } else if (kind == ZAK_EXPONENT) {
        // Zero up to 0, the jump to 1/b, then the sampled decay.
        const int y0 = Yp(0, z);
        MoveTo(hdc, SXN, y0);
        LineTo(hdc, X(0, z), y0);
        LineTo(hdc, X(0, z), Yp(Inverse(ZT.getP1(n)), z));
        for (int i = 0; i < DIM; ++i)
            if (X_[i] >= 0) LineTo(hdc, X(X_[i], z), Yp(Y_[i], z));
    } else if (kind == ZAK_ARCSIN) {
        // The two vertical strokes at -Um and Um stand for the unbounded ends.
        const float Um = ZT.getP2(n);
        float mn, M;
        GetMinMax(Y_, mn, M, DIM < 128 ? DIM : 128);
        const int y0 = Yp(0, z), yM = Yp(M, z);
        const float minusUm = static_cast<float>(-double(Um));
        MoveTo(hdc, SXN, y0);
        LineTo(hdc, X(minusUm, z), y0);
        LineTo(hdc, X(minusUm, z), yM);
        for (int i = 0; i < DIM; ++i)
            if (Y_[i] > 0 && Y_[i] < M) LineTo(hdc, X(X_[i], z), Yp(Y_[i], z));
        LineTo(hdc, X(Um, z), yM);
        LineTo(hdc, X(Um, z), y0);
        LineTo(hdc, SXK, y0);
    } else {
        Polyline(hdc, X_, Y_, DIM, z);
    }
    SelectObject(hdc, old);
    Delete(pen);
}

void PutGist(HDC hdc, const float* X_, const float* Y_, int DIM, int z) {
    Grid(hdc, z, true, true);
    gistpen = CreatePen(PS_SOLID, 1, RGB(255, 0, 255));
    gistbrush = CreateHatchBrush(HS_FDIAGONAL, RGB(255, 0, 255));
    HPEN oldPen = SelectObject(hdc, gistpen);
    HBRUSH oldBrush = SelectObject(hdc, gistbrush);
    // The last class has no right edge and is not drawn.
    for (int i = 0; i + 1 < DIM; ++i)
        Rectangle(hdc, X(X_[i], z), Yp(Y_[i], z), X(X_[i + 1], z), Yp(0, z));
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    Delete(gistpen);
    Delete(gistbrush);
    gistpen = nullptr;
    gistbrush = nullptr;

    SelectObject(hdc, greenpen);
    if (ZT.getT(0) == ZAK_FILE || IsSignalConverted) return;
    // The theoretical density over the x range of the histogram, its values
    // held inside the y range (TZSY itself is left as computed).
    bool first = true;
    for (int i = 0; i < Npixel; ++i) {
        if (!(TZSX[i] >= MinX_[z] && TZSX[i] <= MaxX_[z])) continue;
        float v = TZSY[i];
        if (v < MinY_[z]) v = MinY_[z];
        if (v > MaxY_[z]) v = MaxY_[z];
        const int px = X(TZSX[i], z), py = Yp(v, z);
        if (first) MoveTo(hdc, px, py);
        first = false;
        LineTo(hdc, px, py);
    }
}

void PutSpectr(HDC hdc, const float* X_, const float* Y_, int DIM, int z) {
    Grid(hdc, z, ShowXLabels(z), ShowYLabels(z));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HPEN old = SelectObject(hdc, pen);
    const PixelMap mx = XMap(z), my = YMap(z);
    const int y0 = my(0);
    // The pixels of a block of stems first, then the stems (see Polyline).
    constexpr int kBlock = 256;
    int16_t px[kBlock], py[kBlock];
    for (int i = 0; i < DIM; i += kBlock) {
        const int n = DIM - i < kBlock ? DIM - i : kBlock;
        for (int k = 0; k < n; ++k) {
            px[k] = mx(X_[i + k]);
            py[k] = my(Y_[i + k]);
        }
        for (int k = 0; k < n; ++k) {
            MoveTo(hdc, px[k], y0);
            LineTo(hdc, px[k], py[k]);
        }
    }
    SelectObject(hdc, old);
    Delete(pen);
}

}  // namespace lq8
