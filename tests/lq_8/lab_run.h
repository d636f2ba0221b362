// Runs LQ_8's program in a child process on a headless screen with an input
// script, and hands back its exit status, its model state at the end and
// the screenshots the script took.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tests/support/script.h"
#include "tests/support/temp_dir.h"

namespace lq_8test {

struct LabState {
    int N = 0;
    int Type[8] = {};
    float X[2][8] = {};
    int Npixel = 0, NN = 0;
    float X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
    float E0 = 0, Ex = 0, Fv = 0;
    int SF = 0;
    float MF = 0;
    int TypeUnit = 0;
    std::vector<float> Y;  // Npixel samples
};

struct LabRun {
    int status = -1;        // the program's exit status
    bool finished = false;  // false: killed after the time limit, or crashed
    LabState state;
    std::string dir;  // the working directory of the run, removed with the last copy
    std::string out;  // what the program printed
    std::shared_ptr<const lqtest::TempDir> folder;

    // A screenshot the script took by this name, as palette indices.
    gfx::Bitmap Shot(const std::string& name) const;
};

// A fresh, empty working directory for a run.
lqtest::TempDir NewDir();

// Runs lq_8::Main(args) in `dir` (a NewDir() when none is given) with
// `script` as the user's input and the clock fixed at LQ_CLOCK = `clock`.
// The run's result owns the directory.
LabRun RunLab(const std::string& script, const std::vector<std::string>& args = {},
              lqtest::TempDir dir = NewDir(), long clock = 36000);

// Script pieces.
using lqtest::Key;  // "key NAME" lines
// Ins, the law of kind 1..6 from the menu, the values typed (each followed
// by a blank, then Enter) and "Да".
std::string AddLaw(int kind, const std::vector<std::string>& values);
// The opening: a screenshot of the title, then a key.
std::string Start();

}  // namespace lq_8test
