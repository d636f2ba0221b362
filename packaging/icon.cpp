// Draws the programs' icons at build time: one picture per program, described
// once in unit coordinates and written as PNG at any size and as SVG.
//
//   lq_icon lq8 48 lq8-48.png      the windowed program, 48x48 pixels
//   lq_icon lq_8 svg lq_8.svg      the graphics-screen program, as SVG
//
// LQ8's icon is a window of its platform (grey frame, blue caption, white
// client) showing a random signal in green over a magenta histogram; LQ_8's
// is its blue 16-colour screen with a yellow signal over light-green bars.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/painter.h"
#include "platform/gfx/png.h"

namespace {

struct Box {
    double left, top, right, bottom;  // 0 ... 1
    gfx::Rgb colour;
};

struct Icon {
    std::vector<Box> boxes;       // drawn in order
    std::vector<double> curve_y;  // the signal, evenly spaced over curve_left ... curve_right
    double curve_left, curve_right;
    gfx::Rgb curve_colour;
};

// A fixed random-looking signal: the sum of three sines.
std::vector<double> Signal(double top, double bottom, int points) {
    std::vector<double> y;
    const double mid = (top + bottom) / 2, amp = (bottom - top) / 2;
    for (int i = 0; i < points; ++i) {
        const double t = double(i) / (points - 1);
        const double v = 0.55 * std::sin(19.0 * t) + 0.3 * std::sin(47.0 * t + 1) +
                         0.15 * std::sin(83.0 * t + 2);
        y.push_back(mid - amp * v);
    }
    return y;
}

// Bars of a bell-shaped histogram standing on `base`.
void Histogram(std::vector<Box>& boxes, double left, double right, double top, double base,
               gfx::Rgb colour) {
    const double heights[] = {0.15, 0.4, 0.8, 1.0, 0.75, 0.35, 0.12};
    const int n = int(std::size(heights));
    const double w = (right - left) / n;
    for (int i = 0; i < n; ++i)
        boxes.push_back({left + i * w, base - heights[i] * (base - top), left + (i + 1) * w - w / 6,
                         base, colour});
}

Icon WindowedIcon() {
    Icon icon;
    icon.boxes = {{0.02, 0.06, 0.98, 0.94, gfx::MakeRgb(64, 64, 64)},
                  {0.05, 0.09, 0.95, 0.91, gfx::MakeRgb(192, 192, 192)},
                  {0.08, 0.12, 0.92, 0.26, gfx::MakeRgb(0, 0, 128)},
                  {0.08, 0.29, 0.92, 0.88, gfx::kWhite}};
    Histogram(icon.boxes, 0.14, 0.88, 0.62, 0.84, gfx::MakeRgb(255, 0, 255));
    icon.curve_y = Signal(0.33, 0.6, 24);
    icon.curve_left = 0.12;
    icon.curve_right = 0.88;
    icon.curve_colour = gfx::MakeRgb(0, 160, 0);
    return icon;
}

Icon ScreenIcon() {
    Icon icon;
    icon.boxes = {{0.02, 0.1, 0.98, 0.9, gfx::MakeRgb(170, 170, 170)},
                  {0.06, 0.14, 0.94, 0.86, gfx::MakeRgb(0, 0, 170)}};
    Histogram(icon.boxes, 0.12, 0.9, 0.6, 0.82, gfx::MakeRgb(85, 255, 85));
    icon.curve_y = Signal(0.2, 0.52, 24);
    icon.curve_left = 0.1;
    icon.curve_right = 0.9;
    icon.curve_colour = gfx::MakeRgb(255, 255, 85);
    return icon;
}

int Px(double v, int size) {
    return int(std::lround(v * size));
}

bool WritePngIcon(const Icon& icon, int size, const std::string& path, std::string* error) {
    gfx::Bitmap b(size, size, gfx::PixelFormat::Rgb, gfx::kWhite);
    gfx::Painter p(b);
    // Outside the drawn boxes the icon is the desktop's: white stands in, as
    // the PNG writer keeps no transparency.
    for (const Box& box : icon.boxes)
        p.FillRect({Px(box.left, size), Px(box.top, size), std::max(Px(box.right, size), 1),
                    std::max(Px(box.bottom, size), 1)},
                   box.colour);
    gfx::LineStyle style;
    style.thickness = size >= 48 ? 3 : 1;
    const size_t n = icon.curve_y.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        auto at = [&](size_t k) {
            const double x =
                icon.curve_left + (icon.curve_right - icon.curve_left) * double(k) / double(n - 1);
            return gfx::Point{Px(x, size), Px(icon.curve_y[k], size)};
        };
        p.Line(at(i), at(i + 1), icon.curve_colour, style);
    }
    return gfx::WritePng(b, path, error);
}

std::string Hex(gfx::Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", unsigned(c));
    return buf;
}

bool WriteSvgIcon(const Icon& icon, const std::string& path, std::string* error) {
    constexpr int kSize = 256;
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n";
    for (const Box& b : icon.boxes) {
        char buf[200];
        std::snprintf(
            buf, sizeof buf,
            "  <rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\"/>\n",
            b.left * kSize, b.top * kSize, (b.right - b.left) * kSize, (b.bottom - b.top) * kSize,
            Hex(b.colour).c_str());
        svg += buf;
    }
    svg += "  <polyline fill=\"none\" stroke=\"" + Hex(icon.curve_colour) +
           "\" stroke-width=\"6\" stroke-linejoin=\"round\" points=\"";
    const size_t n = icon.curve_y.size();
    for (size_t k = 0; k < n; ++k) {
        char buf[40];
        const double x =
            icon.curve_left + (icon.curve_right - icon.curve_left) * double(k) / double(n - 1);
        std::snprintf(buf, sizeof buf, "%s%.1f,%.1f", k ? " " : "", x * kSize,
                      icon.curve_y[k] * kSize);
        svg += buf;
    }
    svg += "\"/>\n</svg>\n";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(svg.data(), 1, svg.size(), f) != svg.size() || std::fclose(f) != 0) {
        if (error) *error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "lq8") != 0 && std::strcmp(argv[1], "lq_8") != 0)) {
        std::fprintf(stderr, "usage: lq_icon lq8|lq_8 SIZE|svg OUT\n");
        return 2;
    }
    const Icon icon = std::strcmp(argv[1], "lq8") == 0 ? WindowedIcon() : ScreenIcon();
    std::string error;
    bool ok;
    if (std::strcmp(argv[2], "svg") == 0) {
        ok = WriteSvgIcon(icon, argv[3], &error);
    } else {
        const int size = std::atoi(argv[2]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "lq_icon: size %s: give 16 ... 1024 pixels\n", argv[2]);
            return 2;
        }
        ok = WritePngIcon(icon, size, argv[3], &error);
    }
    if (!ok) std::fprintf(stderr, "lq_icon: %s\n", error.c_str());
    return ok ? 0 : 1;
}
