// The lab of the student's guide (docs/screens/lq8.lqs) run by the program
// itself: it must end normally and every picture must show what the guide
// says it shows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/lq8/app_harness.h"
#include "tests/support/palette.h"
#include "tests/support/text_find.h"

namespace {

// Runs the guide's script through the program in one go, then looks in each listed picture for a
// text that identifies the window it should show.
const gfx::Rect kScreen{0, 0, 4096, 4096};

std::vector<std::string> GuideScript() {
    // A file that cannot be opened yields no lines, which the size check in the test then reports.
    std::ifstream f(std::string(LQ_SOURCE_DIR) + "/docs/screens/lq8.lqs");
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    return lines;
}

// Accepts either colour because a caption is white only while its window is active, and other text
// is black.
bool Shows(const gfx::Bitmap& shot, const std::string& text) {
    return lqtest::HasText(shot, text, lqtest::rgb::kWhite, kScreen) ||
           lqtest::HasText(shot, text, lqtest::rgb::kBlack, kScreen);
}

TEST(Lq8Guide, TheLabOfThePicturesRunsToItsEnd) {
    const std::vector<std::string> lines = GuideScript();
    ASSERT_GT(lines.size(), 20u);
    auto run = lq8test::RunLq8("guide", lines);
    // The program's error output is printed with a bad exit status, to show where the script
    // stopped.
    EXPECT_EQ(run.status, 0) << run.err;
    struct Picture {
        const char* file;
        const char* text;
    } pictures[] = {
        {"lq8_law_dialog.png", "Равномерный закон распределения"},
        {"lq8_main.png", "Нормальный закон"},
        {"lq8_model.png", "Выборочное СКО"},
        {"lq8_spectrum.png", "Амплитудный спектр"},
        {"lq8_maxfq.png", "Максимальная частота"},
        {"lq8_spectrum_10.png", "Амплитудный спектр"},
        {"lq8_kor.png", "Автокорреляционая функция"},
        {"lq8_pol.png", "Полином"},
        {"lq8_ne.png", "Нелинейный элемент"},
        {"lq8_ne_result.png", "Моделирование"},
        {"lq8_filter.png", "Фильтр нижних частот"},
        {"lq8_filter_result.png", "Моделирование"},
        {"lq8_ogran.png", "Двустороннее ограничение"},
        {"lq8_ogran_result.png", "Моделирование"},
    };
    for (const Picture& p : pictures) {
        const gfx::Bitmap shot = lq8test::Shot(run, p.file);
        // Stops at the first absent picture, since searching an empty bitmap would only report
        // missing text.
        ASSERT_FALSE(shot.empty()) << p.file;
        EXPECT_TRUE(Shows(shot, p.text)) << p.file;
    }
}

}  // namespace
