// Common set-up of the analysis tests: the simulation state at its start
// values with buffers and model objects for a chosen point count, message
// boxes recorded instead of shown, file dialogs answered by the test, and a
// fresh temporary folder for fixture files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "classes/binfile.h"
#include "classes/openfile.h"
#include "lq8/kor.h"
#include "lq8/message.h"
#include "lq8/models.h"
#include "lq8/spectr.h"
#include "lq8/vars.h"
#include "tests/support/random.h"
#include "tests/support/temp_dir.h"

namespace lq8test {

inline constexpr double kTwoPi = 6.283185306;

class AnalysisTest : public ::testing::Test {
  public:
    // Sizes the state for n points (buffers, SP, NE).
    void Init(int16_t n) {
        lq8::ResetVars();
        ASSERT_EQ(lq8::AllocBuffers(n, 64), 1);
        lq8::CreateModelObjects();
    }

    void SetUp() override {
        Init(1024);
        lq8::SetMessageHook([this](const char* text) { messages.emplace_back(text); });
    }

    void TearDown() override {
        lq8::SetMessageHook(nullptr);
        classes::SetFileDialogs(nullptr, nullptr);
        lq8::SetKorWindowView(nullptr);
        lq8::SetFilterEdgeView(nullptr);
        lq8::DeleteModelObjects();
        lq8::FreeBuffers();
    }

    std::string Path(const std::string& name) const { return folder.File(name); }

    // Both dialogs answer with this path (an empty one: cancelled) and count
    // their calls.
    void AnswerDialogs(const std::string& path) {
        answer = path;
        classes::SetFileDialogs([this](classes::OPENFILENAME* ofn) { return Answer(ofn, opened); },
                                [this](classes::OPENFILENAME* ofn) { return Answer(ofn, saved); });
    }

    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Y[n] = a*cos(2*pi*m*n/N) + b*sin(2*pi*m*n/N) + c.
    static void FillWave(float* y, int N, int m, double a, double b, double c) {
        for (int n = 0; n < N; ++n) {
            const double w = kTwoPi * m * n / N;
            y[n] = static_cast<float>(a * std::cos(w) + b * std::sin(w) + c);
        }
    }

    // A fixed pseudo-random sequence in [-1, 1).
    static void FillNoise(float* y, int N, uint32_t seed) {
        lqtest::SeededRandom random(seed);
        for (int n = 0; n < N; ++n) y[n] = static_cast<float>(random.Signed());
    }

    std::vector<std::string> messages;
    lqtest::TempDir folder{"lq8analysis"};
    std::string dir = folder.path();
    std::string answer;
    int opened = 0, saved = 0;

  private:
    int Answer(classes::OPENFILENAME* ofn, int& count) {
        ++count;
        if (answer.empty()) return 0;
        std::strncpy(ofn->lpstrFile, answer.c_str(), ofn->nMaxFile - 1);
        return 1;
    }
};

}  // namespace lq8test
