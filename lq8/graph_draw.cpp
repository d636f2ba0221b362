// The plot renderers: grid and labels, curve, histogram, stems.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "lq8/graph.h"
#include "lq8/label_layout.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "platform/util/convert.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"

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

// The label buffer holds 20 characters: a longer text is cut.
std::string LabelText(const char* text) {
    return std::string(text).substr(0, 19);
}

std::string ValueText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%3.2f", v);
    return LabelText(buf);
}

std::string ExponentText(int e) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%d", e);
    return LabelText(buf);
}

struct Label {
    PlotLabel at;
    std::string text;
};
using Labels = std::vector<Label>;

int TextWidth(HDC hdc, const std::string& text) {
    SIZE size{};
    GetTextExtentPoint(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

Label MakeLabel(HDC hdc, int x, int y, std::string text) {
    Label l{{x, y, TextWidth(hdc, text)}, std::move(text)};
    return l;
}

void Write(HDC hdc, const Label& l) {
    TextOut(hdc, l.at.x, l.at.y, l.text.c_str(), static_cast<int>(l.text.size()));
}

// The rows of a line box that digits and capitals cover: about three
// quarters of the ascent, up from the baseline.
void InkRows(HDC hdc, int* top, int* bottom) {
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    *bottom = tm.tmAscent;
    *top = tm.tmAscent - (3 * tm.tmAscent + 2) / 4;
}

// The room the labels of slot z have: its frame, its window, the rows of
// their glyphs and a space's width between two labels.
LabelSpace SpaceOf(HDC hdc, int z) {
    LabelSpace s;
    s.left = WXN_[z];
    s.right = WXK_[z];
    s.top = WYK_[z];
    s.bottom = WYN_[z];
    if (HWND w = WindowFromDC(hdc)) {
        RECT r{};
        GetClientRect(w, &r);
        s.clientWidth = r.right;
        s.clientHeight = r.bottom;
    }
    InkRows(hdc, &s.inkTop, &s.inkBottom);
    s.gapX = TextWidth(hdc, " ");
    s.gapY = 1;
    return s;
}

// Places the labels: those that keep their place are written at once, in
// the order of the grid; the moved ones are returned, to be written over the
// plot once it is drawn, so that no curve covers them.
Labels Place(HDC hdc, int z, Labels& xs, Labels& ys) {
    std::vector<PlotLabel> X, Y;
    for (const Label& l : xs) X.push_back(l.at);
    for (const Label& l : ys) Y.push_back(l.at);
    PlaceLabels(X, Y, SpaceOf(hdc, z));
    Labels moved;
    for (size_t i = 0; i < xs.size(); ++i) xs[i].at = X[i];
    for (size_t i = 0; i < ys.size(); ++i) ys[i].at = Y[i];
    for (const Labels* axis : {&xs, &ys})
        for (const Label& l : *axis)
            if (l.at.moved) moved.push_back(l);
    return moved;
}

// Writes moved labels over the plot: the band their glyphs cover (the rows
// of digits, without the side bearings) is cleared to the background first
// and the rest of each line box is left as it is, so that labels standing
// close to each other or to a frame line do not cut into them.
void WriteLabels(HDC hdc, const Labels& labels) {
    if (labels.empty()) return;
    int inkTop = 0, inkBottom = 0;
    InkRows(hdc, &inkTop, &inkBottom);
    HBRUSH paper = CreateSolidBrush(GetBkColor(hdc));
    const int mode = SetBkMode(hdc, TRANSPARENT);
    for (const Label& l : labels) {
        const RECT band{l.at.x + 1, l.at.y + inkTop, l.at.x + l.at.width - 1, l.at.y + inkBottom};
        FillRect(hdc, &band, paper);
        Write(hdc, l);
    }
    SetBkMode(hdc, mode);
    Delete(paper);
}

// Chooses both axes of slot z and draws the dotted blue grid with its labels:
// five lines per axis, four values, the exponent in place of the fifth.
// Returns the labels that had to move, for WriteLabels after the plot.
Labels Grid(HDC hdc, int z, bool xLabels, bool yLabels) {
    const int SXN = WXN_[z], SXK = WXK_[z], SYN = WYN_[z], SYK = WYK_[z];
    GetScale(MaxX_[z], MinX_[z], &Xs_[z], &X0_[z], &Xm_[z], &Xi_[z]);
    GetScale(MaxY_[z], MinY_[z], &Ys_[z], &Y0_[z], &Ym_[z], &Yi_[z]);
    // 16-bit arithmetic: the product first, then the division.
    int gx[NX + 1], gy[NY + 1];
    for (int i = 0; i <= NX; ++i) gx[i] = util::Wrap16(SXN + util::Wrap16(i * (SXK - SXN)) / NX);
    for (int i = 0; i <= NY; ++i) gy[i] = util::Wrap16(SYN + util::Wrap16(i * (SYK - SYN)) / NY);
    Labels xs, ys;
    if (xLabels) {
        for (int i = 0; i < NX; ++i)
            xs.push_back(MakeLabel(hdc, gx[i], SYN, ValueText(double(i) * Xs_[z] / NX + X0_[z])));
        xs.push_back(MakeLabel(hdc, SXK - 15, SYN, ExponentText(Xi_[z])));
    }
    if (yLabels) {
        for (int i = 0; i < NY; ++i)
            ys.push_back(
                MakeLabel(hdc, SXN - 25, gy[i] - 5, ValueText(double(i) * Ys_[z] / NY + Y0_[z])));
        ys.push_back(MakeLabel(hdc, SXN - 25, SYK - 5, ExponentText(Yi_[z])));
    }
    const Labels moved = Place(hdc, z, xs, ys);
    auto inPlace = [](const Labels& axis, size_t i) {
        return i < axis.size() && !axis[i].at.moved;
    };
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 255));
    HPEN old = SelectObject(hdc, pen);
    for (int i = 0; i <= NX; ++i) {
        Line(hdc, gx[i], SYN, gx[i], SYK);
        if (i < NX && inPlace(xs, i)) Write(hdc, xs[i]);
    }
    if (inPlace(xs, NX)) Write(hdc, xs[NX]);
    for (int i = 0; i <= NY; ++i) {
        Line(hdc, SXN, gy[i], SXK, gy[i]);
        if (i < NY && inPlace(ys, i)) Write(hdc, ys[i]);
    }
    if (inPlace(ys, NY)) Write(hdc, ys[NY]);
    SelectObject(hdc, old);
    Delete(pen);
    return moved;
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
    int xs[kBlock], ys[kBlock];
    POINT pts[kBlock];
    MoveTo(hdc, mx(X_[0]), my(Y_[0]));
    for (int i = 1; i < DIM; i += kBlock) {
        const int n = DIM - i < kBlock ? DIM - i : kBlock;
        ToPixels(mx, X_ + i, n, xs);
        ToPixels(my, Y_ + i, n, ys);
        for (int k = 0; k < n; ++k) pts[k] = {xs[k], ys[k]};
        PolylineTo(hdc, pts, DWORD(n));
    }
}

float Inverse(float a) {
    return static_cast<float>(1.0 / double(a));
}

}  // namespace

bool ShowXLabels(int z) {
    if (z >= 14 && z <= 17) return ZT.getSize() - 1 == z + ZT.FirstPos - 14;
    return true;
}

void AddFrameKey(PaintKey& key, int z) {
    key.Add(WXN_[z]).Add(WXK_[z]).Add(WYN_[z]).Add(WYK_[z]).Add(ShowXLabels(z));
}

void AddPlotKey(PaintKey& key, int z) {
    AddFrameKey(key, z);
    key.Add(MinX_[z]).Add(MaxX_[z]).Add(MinY_[z]).Add(MaxY_[z]);
}

void PutGraphik(HDC hdc, const float* X_, const float* Y_, int DIM, int z) {
    const Labels late = Grid(hdc, z, ShowXLabels(z), ShowYLabels(z));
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
    WriteLabels(hdc, late);
}

namespace {

// The theoretical density over the x range of the histogram, its values
// held inside the y range (TZSY itself is left as computed).
void Density(HDC hdc, int z) {
    const PixelMap mx = XMap(z), my = YMap(z);
    const float x0 = MinX_[z], x1 = MaxX_[z], y0 = MinY_[z], y1 = MaxY_[z];
    constexpr int kBlock = 256;
    float xs[kBlock], vs[kBlock];
    int px[kBlock], py[kBlock];
    POINT pts[kBlock];
    bool first = true;
    for (int i = 0; i < Npixel; i += kBlock) {
        // The block's points inside the x range, then all their pixels at once.
        int n = 0;
        for (int k = i; k < Npixel && k < i + kBlock; ++k) {
            if (!(TZSX[k] >= x0 && TZSX[k] <= x1)) continue;
            float v = TZSY[k];
            if (v < y0) v = y0;
            if (v > y1) v = y1;
            xs[n] = TZSX[k];
            vs[n++] = v;
        }
        ToPixels(mx, xs, n, px);
        ToPixels(my, vs, n, py);
        for (int k = 0; k < n; ++k) pts[k] = {px[k], py[k]};
        if (first && n > 0) {
            MoveTo(hdc, pts[0].x, pts[0].y);
            first = false;
        }
        PolylineTo(hdc, pts, DWORD(n));
    }
}

bool DrawsGistDensity() {
    return ZT.getT(0) != ZAK_FILE && !IsSignalConverted;
}

}  // namespace

void AddGistDensityKey(PaintKey& key) {
    key.Add(DrawsGistDensity());
    if (DrawsGistDensity()) key.Add(TZSX, Npixel).Add(TZSY, Npixel);
}

void PutGist(HDC hdc, const float* X_, const float* Y_, int DIM, int z) {
    const Labels late = Grid(hdc, z, true, true);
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
    if (DrawsGistDensity()) Density(hdc, z);
    WriteLabels(hdc, late);
}

void PutSpectr(HDC hdc, const float* X_, const float* Y_, int DIM, int z) {
    const Labels late = Grid(hdc, z, ShowXLabels(z), ShowYLabels(z));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HPEN old = SelectObject(hdc, pen);
    const PixelMap mx = XMap(z), my = YMap(z);
    const int y0 = my(0);
    // The pixels of a block of stems first, then the stems (see Polyline).
    constexpr int kBlock = 256;
    int xs[kBlock], ys[kBlock];
    POINT ends[2 * kBlock];
    DWORD twos[kBlock];
    for (int i = 0; i < DIM; i += kBlock) {
        const int n = DIM - i < kBlock ? DIM - i : kBlock;
        ToPixels(mx, X_ + i, n, xs);
        ToPixels(my, Y_ + i, n, ys);
        for (int k = 0; k < n; ++k) {
            ends[2 * k] = {xs[k], y0};
            ends[2 * k + 1] = {xs[k], ys[k]};
            twos[k] = 2;
        }
        PolyPolyline(hdc, ends, twos, DWORD(n));
    }
    // Where the last stem ends, as drawing the stems one by one leaves it.
    if (DIM > 0) MoveTo(hdc, mx(X_[DIM - 1]), my(Y_[DIM - 1]));
    SelectObject(hdc, old);
    Delete(pen);
    WriteLabels(hdc, late);
}

}  // namespace lq8
