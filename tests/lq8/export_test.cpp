// Ctrl+C and Ctrl+S in LQ8's plotting windows, run in this process under a
// headless layer: the table copied or saved holds the very floats the
// program plots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "classes/win/file_dialogs.h"
#include "lq8/initapp.h"
#include "lq8/vars.h"
#include "lq8/w_export.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/msgbox.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "tests/lq8/signal_fixture.h"
#include "tests/support/script.h"
#include "tests/support/temp_dir.h"
#include "tests/support/win_fixture.h"

namespace {

namespace fs = std::filesystem;
using lqtest::Lines;

// The pattern of the signal file the runs open: 128 points over 0 ... 5.
const std::vector<float> kPattern = {-3, -2.5f, 0.1f, 1, 2.75f, 3};

class Lq8Export : public testing::Test {
  protected:
    void SetUp() override {
        temp_.KeepOnFailure();
        here_ = std::make_unique<lqtest::CurrentDir>(temp_.path());
        lq8test::WriteSignal("in.sig", "LQ-8 Signal.", 128, 5, kPattern);
        win::SetMessageBoxRecorder(
            [this](win::HWND, std::string_view text, std::string_view, unsigned) {
                boxes.emplace_back(text);
                return win::IDOK;
            });
    }
    void TearDown() override {
        if (started_) win::StopLayer();
        win::SetMessageBoxRecorder({});
        lq8::ResetVars();
        here_.reset();
    }

    // Opens in.sig, models it (the modelling window opens), then the lines;
    // only the lines when !model.
    void Run(const Lines& lines, bool model = true) {
        if (started_) {
            win::StopLayer();
            lq8::ResetVars();
        }
        std::string text = model ? "menu Файл/Открыть...\ntext \"in.sig\"\nkey "
                                   "Enter\nmenu Моделирование/Моделирование\n"
                                 : "";
        for (const auto& l : lines) text += l + "\n";
        ASSERT_TRUE(wintest::StartLayerOnScript(text));
        started_ = true;
        classes::UseLayerFileDialogs();
        lq8::RegisterResources();
        lq8::InstallPlotExport();
        static int instance;
        lq8::WINMAIN(reinterpret_cast<win::HINSTANCE>(&instance), nullptr, "", 1);
    }

    // A click at the centre of the window of a slot, as placed by a first run.
    std::string ClickInto(int slot) {
        Run({});
        win::RECT r;
        win::GetWindowRect(lq8::Hwnd[slot], &r);
        return "click " + std::to_string((r.left + r.right) / 2) + " " +
               std::to_string((r.top + r.bottom) / 2);
    }

    std::vector<std::string> boxes;
    lqtest::TempDir temp_{"lq8_export"};
    fs::path dir_{temp_.path()};
    std::unique_ptr<lqtest::CurrentDir> here_;
    bool started_ = false;
};

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> out = Split(text, '\n');
    if (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

// Column k of the number rows from `first` on, read back as floats (NaN for
// an empty field).
std::vector<float> Column(const std::vector<std::string>& rows, size_t first, size_t k,
                          char sep = '\t') {
    std::vector<float> v;
    for (size_t i = first; i < rows.size(); ++i) {
        const auto fields = Split(rows[i], sep);
        v.push_back(k < fields.size() && !fields[k].empty()
                        ? std::strtof(fields[k].c_str(), nullptr)
                        : NAN);
    }
    return v;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(Lq8Export, RealisationTableIsCopiedAndSaved) {
    Run({"key Ctrl+C", "key Ctrl+S", "text \"real\"", "key Enter"});
    const std::string copied = win::GetClipboardText();
    const auto rows = Rows(copied);
    ASSERT_EQ(rows.size(), 2u + 128u);
    EXPECT_EQ(rows[0].rfind("# Выборочное ср. знач. = ", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1], "t\tx(t)");
    // The samples of the file, and the time axis the reader spaces them on.
    const auto t = Column(rows, 2, 0), x = Column(rows, 2, 1);
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(x[size_t(i)], kPattern[size_t(i) % kPattern.size()]) << i;
        EXPECT_EQ(t[size_t(i)], static_cast<float>(i * (5.0 - 0) / 127 + 0)) << i;
    }
    // The file is the same table, comma-separated, under the default extension.
    std::string csv = copied;
    for (char& c : csv)
        if (c == '\t') c = ',';
    EXPECT_EQ(ReadFile("real.csv"), csv);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Lq8Export, HistogramUnderThePointerIsTheOneCopied) {
    const std::string click = ClickInto(lq8::kSlotHistogram);
    Run({click, "key Ctrl+C"});
    const auto rows = Rows(win::GetClipboardText());
    ASSERT_EQ(rows.size(), 1u + 64u);  // NN = 64; a file has no theoretical density
    EXPECT_EQ(rows[0], "x\thistogram density");
    // The classes over -3 ... 3 as the histogram builds them.
    const float h = static_cast<float>((3.0 - -3.0) / 63);
    const auto x = Column(rows, 1, 0), g = Column(rows, 1, 1);
    double area = 0;
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(x[size_t(i)], static_cast<float>(i * double(h) + -3.0)) << i;
        area += double(g[size_t(i)]) * h;
    }
    EXPECT_NEAR(area, 1.0, 1e-5);
}

TEST_F(Lq8Export, ModelledHistogramCarriesItsTheoreticalDensity) {
    const std::string click = ClickInto(lq8::kSlotHistogram);
    Lines s = {"menu Закон/Добавить.../Равномерный"};
    lqtest::Fill(s, {"-1", "1"});
    s.push_back("menu Моделирование/Моделирование");
    s.push_back(click);
    s.push_back("key Ctrl+C");
    Run(s, false);
    const auto rows = Rows(win::GetClipboardText());
    ASSERT_GT(rows.size(), 1u + 64u);
    EXPECT_EQ(rows[0], "x\thistogram density\tx (density)\ttheoretical density");
    const auto x = Column(rows, 1, 0), density_x = Column(rows, 1, 2), p = Column(rows, 1, 3);
    // The density's points lie in the histogram's range, where a uniform
    // law -1 ... 1 has the density 0.5 away from its edges.
    int points = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        if (std::isnan(density_x[i])) continue;
        ++points;
        EXPECT_GE(density_x[i], x[0]) << i;
        if (std::fabs(density_x[i]) < 0.9f) {
            EXPECT_NEAR(p[i], 0.5f, 1e-3f) << density_x[i];
        }
    }
    EXPECT_GT(points, 100);
}

TEST_F(Lq8Export, PowerSpectrumIsNamedByItsWindow) {
    Run({"menu Спектр мощности", "key Ctrl+C"});
    const auto rows = Rows(win::GetClipboardText());
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows[0], "f\tpower");
    for (float p : Column(rows, 1, 1)) EXPECT_GE(p, 0.0f);
}

TEST_F(Lq8Export, LawCellGivesItsDensityCurve) {
    const std::string click = ClickInto(lq8::kSlotRowDensity);
    Lines s = {"menu Закон/Добавить.../Равномерный"};
    lqtest::Fill(s, {"-1", "1"});
    s.push_back(click);
    s.push_back("key Ctrl+C");
    Run(s, false);
    const auto rows = Rows(win::GetClipboardText());
    ASSERT_EQ(rows.size(), 1u + 128u);
    EXPECT_EQ(rows[0], "x\tdensity");
    const auto x = Column(rows, 1, 0), p = Column(rows, 1, 1);
    for (int i = 0; i < 128; ++i) {
        const float xi =
            static_cast<float>(double(i) * (double(lq8::Y1) - lq8::Y0) / 128 + lq8::Y0);
        EXPECT_EQ(x[size_t(i)], xi) << i;
        if (std::fabs(xi) < 0.9f) {
            EXPECT_FLOAT_EQ(p[size_t(i)], 0.5f) << xi;
        } else if (std::fabs(xi) > 1.1f) {
            EXPECT_EQ(p[size_t(i)], 0.0f) << xi;
        }
    }
}

TEST_F(Lq8Export, FailedSaveSaysSoAndWritesNothing) {
    // A folder that takes no new file.
    Run({"key Ctrl+S", "text \"/proc/table.csv\"", "key Enter"});
    EXPECT_EQ(boxes, std::vector<std::string>{"Невозможно записать файл."});
    EXPECT_FALSE(fs::exists("/proc/table.csv"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
