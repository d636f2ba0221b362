#include "tests/lq8/app_harness.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "classes/bmp_pictures.h"
#include "platform/gfx/font.h"
#include "platform/gfx/painter.h"
#include "platform/gfx/png.h"

namespace lq8test {

namespace fs = std::filesystem;

Run::~Run() {
    if (dir.empty() || std::getenv("LQ_KEEP_SCREENS") || testing::Test::HasFailure()) return;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

Run RunLq8(const std::string& name, const std::vector<std::string>& lines,
           const std::function<void(const std::string& dir)>& prepare) {
    Run run;
    // One folder per run and process: test cases run side by side.
    run.dir =
        (fs::temp_directory_path() / ("lq8_app_" + name + "_" + std::to_string(getpid()))).string();
    fs::remove_all(run.dir);
    fs::create_directories(run.dir);
    if (prepare) prepare(run.dir);
    {
        std::ofstream script(run.dir + "/input.lqs");
        for (const auto& l : lines) script << l << "\n";
    }
    const std::string cmd = "cd '" + run.dir + "' && LQ_VIDEO=headless LQ_INPUT=input.lqs '" +
                            std::string(LQ8_EXE) + "' 2> stderr.txt";
    const int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(run.dir + "/stderr.txt");
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

gfx::Bitmap Shot(const Run& run, const std::string& file) {
    std::string error;
    auto b = gfx::ReadPng(run.dir + "/" + file, &error);
    return b ? *b : gfx::Bitmap();
}

gfx::Point Layout::NumberCell(int k) const {
    return {left + 15, RowRect(k, 0, 30).top + RowHeight() / 2};
}
gfx::Point Layout::NameCell(int k) const {
    return {left + 30 + 10, RowRect(k, 0, 30).top + RowHeight() / 2};
}
gfx::Point Layout::GraphCell(int k) const {
    return {left + width - 270 + 5, RowRect(k, 0, 30).top + RowHeight() / 2};
}
gfx::Rect Layout::RowRect(int k, int firstX, int w) const {
    const int y = top + 100 + 20 + k * (TableHeight() - 20) / 5;
    return {left + firstX, y, left + firstX + w, y + RowHeight()};
}

std::optional<Layout> FindLayout(const gfx::Bitmap& shot) {
    if (shot.empty()) return std::nullopt;
    const win::BitmapDef pic = classes::MakeBitmapMain();
    // The picture's top-left pixel is its black frame: test candidates fully.
    for (int y = 0; y + pic.height <= shot.height(); ++y) {
        for (int x = 0; x + pic.width <= shot.width(); ++x) {
            bool match = true;
            for (int py = 0; py < pic.height && match; py += 3)
                for (int px = 0; px < pic.width && match; px += 3)
                    match = shot.ColorAt(x + px, y + py) == pic.pixels[size_t(py * pic.width + px)];
            if (!match) continue;
            // The strip is 100 pixels high with the picture centred in it;
            // the table area's top border runs the full client width below.
            Layout l;
            l.top = y - (100 - 64) / 2;
            const int border = l.top + 100;
            int a = x, b = x;
            while (a > 0 && shot.ColorAt(a - 1, border) == gfx::kBlack) --a;
            while (b + 1 < shot.width() && shot.ColorAt(b + 1, border) == gfx::kBlack) ++b;
            l.left = a;
            l.width = b - a + 1;
            int c = border;
            while (c + 1 < shot.height() && shot.ColorAt(a, c + 1) == gfx::kBlack) ++c;
            l.height = c - l.top + 1;
            return l;
        }
    }
    return std::nullopt;
}

namespace {

// The system font of the windowing layer; null when it cannot be opened.
const gfx::TrueTypeFace* SystemFont() {
    static std::unique_ptr<gfx::TrueTypeFace> face;
    if (!face) {
        std::string error;
        face = gfx::TrueTypeFace::Open({}, &error);
    }
    return face.get();
}

}  // namespace

int TextWidth(const std::string& text) {
    const gfx::TrueTypeFace* face = SystemFont();
    return face ? face->TextWidth(text) : 0;
}

std::optional<gfx::Point> FindText(const gfx::Bitmap& shot, const std::string& text,
                                   gfx::Rgb colour, const gfx::Rect& region) {
    const gfx::TrueTypeFace* face = SystemFont();
    if (!face) return std::nullopt;
    const int w = face->TextWidth(text), h = face->LineHeight();
    gfx::Bitmap mask(w, h, gfx::PixelFormat::Rgb, gfx::kWhite);
    gfx::Painter p(mask);
    face->Draw(p, {0, 0}, text, gfx::kBlack);
    std::vector<gfx::Point> ink, paper;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) (mask.Get(x, y) == gfx::kBlack ? ink : paper).push_back({x, y});
    if (ink.empty()) return std::nullopt;
    // A few background pixels right beside the glyphs, tested first: they
    // rule out most places at once (also white text on white paper).
    std::vector<gfx::Point> halo;
    for (const auto& pt : paper) {
        const bool beside = (pt.x > 0 && mask.Get(pt.x - 1, pt.y) == gfx::kBlack) ||
                            (pt.x + 1 < w && mask.Get(pt.x + 1, pt.y) == gfx::kBlack);
        if (beside && halo.size() < 8) halo.push_back(pt);
    }
    const gfx::Rect r = region.Intersect(shot.bounds());
    for (int y = r.top - ink[0].y; y < r.bottom; ++y) {
        for (int x = r.left - w; x < r.right; ++x) {
            int lit = 0;
            for (const auto& pt : halo) {
                const int sx = x + pt.x, sy = y + pt.y;
                lit += shot.Contains(sx, sy) && shot.ColorAt(sx, sy) == colour;
            }
            if (lit * 4 > int(halo.size())) continue;
            bool match = true;
            for (const auto& pt : ink) {
                const int sx = x + pt.x, sy = y + pt.y;
                if (!r.Contains(sx, sy) || shot.ColorAt(sx, sy) != colour) {
                    match = false;
                    break;
                }
            }
            if (!match) continue;
            // The text stands out from its background: most pixels between
            // the glyphs have another colour (white text on white is no text).
            int other = 0;
            for (const auto& pt : paper) {
                const int sx = x + pt.x, sy = y + pt.y;
                other += shot.Contains(sx, sy) && shot.ColorAt(sx, sy) != colour;
            }
            if (other * 2 > int(paper.size())) return gfx::Point{x, y};
        }
    }
    return std::nullopt;
}

int CountColour(const gfx::Bitmap& shot, gfx::Rgb colour, const gfx::Rect& region) {
    const gfx::Rect r = region.Intersect(shot.bounds());
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += shot.ColorAt(x, y) == colour;
    return n;
}

}  // namespace lq8test
