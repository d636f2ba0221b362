// What LQ_8 writes for a report: the picture key's PNG of the whole screen,
// and F2's .csv files of the result screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lab_run.h"
#include "platform/gfx/png.h"

namespace {

using namespace lq_8test;
namespace fs = std::filesystem;

TEST(KbPictures, PrintScreenWritesTheScreenAndRestoresIt) {
    const lqtest::TempDir pictures("lq_8_pictures");
    setenv("XDG_PICTURES_DIR", pictures.path().c_str(), 1);
    LabRun run = RunLab(Start() + "screenshot before.png\n" + Key("PrintScreen") +
                        Key("Ctrl+PrintScreen") + "screenshot after.png\n" + Key("F10"));
    ASSERT_TRUE(run.finished);
    const std::string folder = pictures.File("LQ-8/");
    std::string err;
    // The fixed clock of the run names the pictures; the second does not
    // replace the first.
    for (const char* name : {"lq_8-1970-01-01-10-00-00.png", "lq_8-1970-01-01-10-00-00-2.png"}) {
        auto picture = gfx::ReadPng(folder + name, &err);
        ASSERT_TRUE(picture) << err;
        EXPECT_TRUE(*picture == run.Shot("before.png")) << name;
    }
    // The notice is gone and the program did not take the key.
    EXPECT_TRUE(run.Shot("after.png") == run.Shot("before.png"));
}

// The rows of a .csv file of the run's folder, split into fields.
std::vector<std::vector<std::string>> ReadCsv(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields(1);
        for (char c : line) {
            if (c == ',')
                fields.emplace_back();
            else
                fields.back() += c;
        }
        rows.push_back(fields);
    }
    return rows;
}

float Number(const std::string& field) {
    return std::strtof(field.c_str(), nullptr);
}

// One uniform law -1 ... 1, 128 points, and modelling.
std::string Modelling() {
    return Start() + AddLaw(1, {"-1", "1"}) + Key("F8", 4) + Key("Ctrl+F9");
}

// The fixed clock of the runs names the files.
constexpr const char* kCsv = "lq_8-1970-01-01-10-00-00.csv";

TEST(KbExport, F2WritesTheRealisationAndHistogramThenContinues) {
    // F2 ends the pause as any key does: F10 then ends the program on the
    // main screen.
    const LabRun run = RunLab(Modelling() + Key("F2") + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 1);
    const auto rows = ReadCsv(run.dir + "/" + kCsv);
    ASSERT_EQ(rows.size(), 2u + 128u);
    // The statistics line holds a comma: the comment row is quoted.
    EXPECT_EQ(rows[0][0].rfind("\"# Мат. ожидание Mx=", 0), 0u) << rows[0][0];
    EXPECT_EQ(rows[1], (std::vector<std::string>{"t", "x(t)", "x", "histogram density"}));
    ASSERT_EQ(run.state.Y.size(), 128u);
    double area = 0;
    for (size_t i = 0; i < 128; ++i) {
        const auto& r = rows[2 + i];
        ASSERT_EQ(r.size(), 4u) << i;
        EXPECT_EQ(Number(r[0]), static_cast<float>(run.state.X0 +
                                                   i * (double(run.state.X1) - run.state.X0) / 128))
            << i;
        EXPECT_EQ(Number(r[1]), run.state.Y[i]) << i;
        if (i < size_t(run.state.NN)) {
            EXPECT_EQ(Number(r[2]),
                      static_cast<float>(i * (double(run.state.Y1) - run.state.Y0) / run.state.NN +
                                         run.state.Y0));
            area += double(Number(r[3])) * (double(run.state.Y1) - run.state.Y0) / run.state.NN;
        } else {
            EXPECT_TRUE(r[2].empty() && r[3].empty()) << i;
        }
    }
    EXPECT_GT(area, 0.5);  // the histogram is a density over the intervals shown
}

TEST(KbExport, F2OnTheFilterScreenWritesTheSpectrumAndStays) {
    const LabRun run = RunLab(Modelling() + Key("Space") + Key("F7") + Key("Down", 3) +
                              Key("Enter") + "screenshot before.png\n" + Key("F2") + Key("F2") +
                              "screenshot after.png\n" + Key("Esc") + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.Shot("after.png") == run.Shot("before.png"));
    // The second press made a second file beside the first.
    const std::string second = run.dir + "/lq_8-1970-01-01-10-00-00-2.csv";
    EXPECT_TRUE(std::filesystem::exists(second));
    const auto rows = ReadCsv(run.dir + "/" + kCsv);
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"f", "amplitude"}));
    const double T = double(run.state.X1) - run.state.X0;
    for (size_t k = 1; k < rows.size(); ++k) {
        EXPECT_EQ(Number(rows[k][0]), static_cast<float>((k - 1) / T)) << k;
        EXPECT_LE(Number(rows[k][0]), run.state.Fv);
        EXPECT_GE(Number(rows[k][1]), 0.0f);
    }
}

}  // namespace
