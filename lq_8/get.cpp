#include "lq_8/get.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "classes/decimal.h"
#include "classes/floatio.h"
#include "lq_8/get_ch.h"
#include "platform/bgi/graphics.h"
#include "platform/util/convert.h"

namespace lq_8 {

namespace {

constexpr int kBufferChars = 20;  // the field's text buffer, its end mark included
constexpr char kEndMark = '\0';

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The cells of a field and what the user sees of them.
struct Cells {
    std::string cells;  // N characters: the text, the end mark, blanks

    Cells(const std::string& start, int n) : cells(size_t(n), ' ') {
        const size_t len = start.size() < cells.size() ? start.size() : cells.size();
        cells.replace(0, len, start, 0, len);
        if (len < cells.size()) cells[len] = kEndMark;
    }
    // The cells up to the first end mark, or all of them.
    std::string Shown() const { return cells.substr(0, cells.find(kEndMark)); }
};

// One edit field, shared by the integer and the real field.
struct Field {
    int X, Y, N;
    int underline_y;  // the cursor's row
    int bottom;       // of the box
    unsigned char Spase, Spase_Inp, Text, Text_Inp, Bord, Curs;
    int w, h;  // cell size

    int CellX(int i) const { return X + 5 + i * w; }

    void DrawCursor(int pos) const {
        ECursor(CellX(0), underline_y, CellX(N), CellX(pos), w, Spase_Inp, Curs);
    }

    void DrawEditing(const Cells& c) const {
        using namespace bgi;
        setfillstyle(SOLID_FILL, Spase_Inp);
        bar(X, Y, X + N * w + 10, bottom);
        setcolor(Bord);
        rectangle(X, Y, X + N * w + 10, bottom);
        setcolor(Text_Inp);
        outtextxy(X + 5, Y + 3, c.Shown().c_str());
        DrawCursor(0);
    }

    // Wipes the cell at `pos` and shows the text again. The wipe stops above
    // the cursor's 3-pixel band so that the underline stays whole.
    void DrawTyped(const Cells& c, int pos) const {
        using namespace bgi;
        int cell_bottom = Y + 3 + h - 1;
        if (cell_bottom > underline_y - 2) cell_bottom = underline_y - 2;
        setfillstyle(SOLID_FILL, Spase_Inp);
        bar(CellX(pos), Y + 3, CellX(pos + 1) - 1, cell_bottom);
        setcolor(Text_Inp);
        outtextxy(X + 5, Y + 3, c.Shown().c_str());
    }

    void DrawDone(const std::string& text) const {
        using namespace bgi;
        setfillstyle(SOLID_FILL, Spase);
        bar(X, Y, X + N * w + 10, bottom);
        setcolor(Text);
        outtextxy(X + 5, Y + 3, Cells(text, N).Shown().c_str());
    }

    // Runs the keys until Enter (true, the shown text in *text) or Esc (false).
    bool Edit(const std::string& start, bool real, std::string* text) const {
        Cells c(start, N);
        DrawEditing(c);
        int pos = 0;
        for (;;) {
            const int key = Get_Ch();
            const int old = pos;
            if (key == KEY_ENTER) {
                *text = c.Shown();
                return true;
            }
            if (key == KEY_ESC) return false;
            if (key == KEY_LEFT) {
                if (pos > 0) --pos;
            } else if (key == KEY_RIGHT) {
                if (pos < N - 1) ++pos;
            } else if (key < kExtended && Accepted(char(key), real)) {
                c.cells[size_t(pos)] = char(key);
                DrawTyped(c, pos);
                if (pos < N - 1) ++pos;
            }
            if (pos != old) DrawCursor(pos);
        }
    }

    static bool Accepted(char k, bool real) {
        return k == ' ' || k == '+' || k == '-' || IsDigit(k) || k == 'E' || k == 'e' ||
               (real && k == '.');
    }
};

Field MakeField(int X, int Y, int N, bool real, unsigned char Spase, unsigned char Spase_Inp,
                unsigned char Text, unsigned char Text_Inp, unsigned char Bord,
                unsigned char Curs) {
    if (N < 1) N = 1;
    if (N > kBufferChars - 1) N = kBufferChars - 1;
    const int w = bgi::textwidth("A");
    const int h = bgi::textheight("A");
    Field f{X, Y, N, 0, 0, Spase, Spase_Inp, Text, Text_Inp, Bord, Curs, w, h};
    f.underline_y = real ? Y + h + 3 : Y + h + 5;
    f.bottom = real ? Y + h + 6 : Y + h + 7;
    return f;
}

std::string IntText(int16_t v) {
    return std::to_string(v);
}

}  // namespace

void ECursor(int _x1, int _y, int _x2, int _x, int _h, int _color1, int _color2) {
    using namespace bgi;
    setcolor(_color1);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    line(_x1, _y, _x2, _y);
    setcolor(_color2);
    line(_x, _y, _x + _h, _y);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

std::string GcvtText(double value, int digits) {
    if (digits < 1) digits = 1;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    return buf;
}

std::string FloatFieldText(float value, int digits) {
    if (digits < 1) digits = 1;
    const std::string full = GcvtText(value, digits);
    if (!std::isfinite(value)) return full;
    const bool exponent = full.find_first_of("eE") != std::string::npos;
    const auto fits = [&](const std::string& t) { return t.size() <= size_t(digits); };
    // The fewest digits that read back as the same float, in the same notation.
    for (int p = 1; p < digits; ++p) {
        const std::string t = GcvtText(value, p);
        if ((t.find_first_of("eE") != std::string::npos) == exponent && fits(t) &&
            ParseFloatText(t) == value)
            return t;
    }
    if (fits(full) && ParseFloatText(full) == value) return full;
    // Too long for the cells, which would cut it: the text of that width that
    // reads back as the nearest float.
    return classes::NearestFloatText(value, digits, ParseFloatText);
}

int16_t ParseIntText(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // A 32-bit long, wrapping as the old arithmetic did, then its low 16 bits.
    uint32_t v = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) v = v * 10u + uint32_t(text[i] - '0');
    if (negative) v = 0u - v;
    return util::Wrap16(static_cast<int32_t>(v));
}

float ParseFloatText(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t mantissa = i;
    size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    }
    if (digits == 0) return 0.0f;
    size_t end = i;
    bool exponent_negative = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent_negative = text[j++] == '-';
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            end = j;
        }
    }
    // The checked text (no sign) converted with correct rounding, independent of the locale.
    double v = 0;
    const auto r = classes::ReadDecimal(text.data() + mantissa, text.data() + end, v);
    if (r.ec == std::errc::result_out_of_range)
        v = exponent_negative ? 0.0 : std::numeric_limits<double>::infinity();
    // Stored into a float: beyond its range the value becomes infinite.
    const float f = std::fabs(v) > double(std::numeric_limits<float>::max())
                        ? std::numeric_limits<float>::infinity()
                        : float(v);
    return negative ? -f : f;
}

int16_t Read_intXY(int X, int Y, int16_t Start, int16_t* Ret, int N, unsigned char Spase,
                   unsigned char Spase_Inp, unsigned char Text, unsigned char Text_Inp,
                   unsigned char Bord, unsigned char Curs) {
    const Field f = MakeField(X, Y, N, false, Spase, Spase_Inp, Text, Text_Inp, Bord, Curs);
    std::string typed;
    int16_t value = Start;
    if (f.Edit(IntText(Start), false, &typed)) value = ParseIntText(typed);
    if (Ret) *Ret = value;
    f.DrawDone(IntText(value));
    return value;
}

float Read_floatXY(int X, int Y, float Start, float* Ret, int N, unsigned char Spase,
                   unsigned char Spase_Inp, unsigned char Text, unsigned char Text_Inp,
                   unsigned char Bord, unsigned char Curs) {
    const Field f = MakeField(X, Y, N, true, Spase, Spase_Inp, Text, Text_Inp, Bord, Curs);
    std::string typed;
    float value = Start;
    if (f.Edit(FloatFieldText(Start, f.N), true, &typed)) value = ParseFloatText(typed);
    if (Ret) *Ret = value;
    f.DrawDone(FloatFieldText(value, f.N));
    return value;
}

}  // namespace lq_8
