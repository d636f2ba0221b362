#include "tests/support/text_find.h"

#include <memory>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/painter.h"

namespace lqtest {

int TextWidth(const std::string& text) {
    return gfx::BakedFace::System().TextWidth(text);
}

std::optional<gfx::Point> FindText(const gfx::Bitmap& shot, const std::string& text,
                                   gfx::Rgb colour, const gfx::Rect& region) {
    // The windowing layer's system font.
    const gfx::Face* face = &gfx::BakedFace::System();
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

}  // namespace lqtest
