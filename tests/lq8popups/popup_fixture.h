// A laboratory run of LQ8 in this process: the program's entry plays an
// input script under the headless layer, the message boxes are recorded
// instead of shown, and the windows and the simulation state stay for the
// test to read until it ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/win/core/types.h"
#include "tests/support/pixels.h"
#include "tests/support/script.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_find.h"

namespace lq8popups {

using lqtest::At;    // an action with a screen point: "click 10 20"
using lqtest::Fill;  // fills a dialog's fields in Tab order and presses Enter
using lqtest::HasText;
using lqtest::Lines;
using lqtest::Type;  // replaces the text of the focused field

// What the run held at a probe: the buffers and the element are released
// when the program ends, so the tests read them from here.
struct State {
    std::vector<float> Y, S, F, KORX;
    float E = 0, EXP_IN = 0, TH_SM = 0, TH_IN = 0, TH_EM = 0;
    float MaxFq = 0;  // the highest frequency the spectrum window draws
    int16_t Cur_NE = 0;
};

// The key that takes a probe of the state (it does nothing in the program).
inline constexpr const char* kProbe = "key F12";

class Lq8Lab : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program on the script, with a probe at its end; returns its
    // exit value.
    int Run(const Lines& lines);
    // The state at the last probe (an empty one when none was taken).
    const State& Final() const;
    // A screenshot the script wrote; empty when missing.
    gfx::Bitmap Shot(const std::string& file) const;
    // Where the client area of a window slot lies on the screen.
    gfx::Rect ClientOnScreen(int slot) const;
    std::string Text(int slot) const;  // window text of a slot
    bool Visible(int slot) const;

    std::vector<std::string> boxes;         // texts of the message boxes, in order
    std::vector<State> probes;              // the state at each probe, in order
    lqtest::TempDir folder_{"lq8_popups"};  // the run's folder, current during the test
    std::filesystem::path dir_ = folder_.path();
    std::optional<lqtest::CurrentDir> cwd_;
    bool started_ = false;
    bool probing_ = false;  // the run that measures the popups
};

// A uniform law on [lo, hi] in the table, then modelling.
void ModelUniform(Lines& s, const std::string& lo, const std::string& hi);

// Writes a signal file of n samples that repeat `pattern`, over 0 ... 10 ms.
void WriteSignal(const std::string& path, int n, const std::vector<float>& pattern);

// Screen positions of the popups' client areas, measured once by a run
// that opens them all (they are placed the same way on every run).
struct Places {
    gfx::Rect mod, graph, gist, spectr, ne, filter, ogran;
};
const Places& PopupPlaces();

}  // namespace lq8popups
