/*
 * Runs the program through the shell in a temporary folder and locates its main window in the
 * screenshots it leaves there. RunLq8 blocks until the program ends and returns a Run that owns
 * the folder, so Shot has to read pictures while that Run is alive. FindLayout turns such a
 * picture into a Layout, whose methods give the points to click and the rectangles to search.
 */
#include "tests/lq8/app_harness.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "classes/win/bmp_pictures.h"
#include "tests/support/pixels.h"
#include "tests/support/script.h"

namespace lq8test {

Run RunLq8(const std::string& name, const std::vector<std::string>& lines,
           const std::function<void(const std::string& dir)>& prepare) {
    Run run{.status = -1, .err = {}, .dir = lqtest::TempDir("lq8_app_" + name)};
    run.dir.KeepOnFailure();
    if (prepare) prepare(run.dir.path());
    std::ofstream(run.dir.File("input.lqs")) << lqtest::Join(lines);
    // The cd lets the script and its screenshots use relative names. Other variables of the test's
    // environment, such as LQ_DRAW_ANEW, are inherited.
    const std::string cmd = "cd '" + run.dir.path() +
                            "' && LQ_VIDEO=headless LQ_INPUT=input.lqs '" + std::string(LQ8_EXE) +
                            "' 2> stderr.txt";
    const int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(run.dir.File("stderr.txt"));
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

gfx::Bitmap Shot(const Run& run, const std::string& file) {
    return lqtest::ReadShot(run.dir.File(file));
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
// Multiplying before dividing keeps rounding from adding up: with a table height of 423, row 4
// starts 4 * 403 / 5 = 322 below the heading, not 4 * 80 = 320.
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
            // Every third pixel each way is compared, and the first mismatch ends both loops.
            for (int py = 0; py < pic.height && match; py += 3)
                for (int px = 0; px < pic.width && match; px += 3)
                    match = shot.ColorAt(x + px, y + py) == pic.pixels[size_t(py * pic.width + px)];
            if (!match) continue;
            // The strip is 100 pixels high with the picture centred in it;
            // the table area's top border runs the full client width below.
            Layout l;
            // With the picture at y = 60, the strip starts at 42 and the border lies at 142.
            l.top = y - (100 - 64) / 2;
            const int border = l.top + 100;
            int a = x, b = x;
            while (a > 0 && shot.ColorAt(a - 1, border) == gfx::kBlack) --a;
            while (b + 1 < shot.width() && shot.ColorAt(b + 1, border) == gfx::kBlack) ++b;
            l.left = a;
            l.width = b - a + 1;
            // Walks down the left border; c ends on its last black pixel, hence the + 1 in the
            // height.
            int c = border;
            while (c + 1 < shot.height() && shot.ColorAt(a, c + 1) == gfx::kBlack) ++c;
            l.height = c - l.top + 1;
            return l;
        }
    }
    return std::nullopt;
}

}  // namespace lq8test
