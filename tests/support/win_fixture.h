// The windowing layer started headless in a test's process, on an input
// script or without one; a fixture for the layer's own tests, and a recorder
// of the messages a window procedure receives.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/window.h"

namespace wintest {

struct LayerStart {
    std::optional<std::string> script;  // the input; none: no script at all
    int width = 1024, height = 768;     // of the headless screen
};
// Starts the windowing layer headless in this process. When its script is
// used up, GetMessage returns 0 instead of the process ending. A test
// failure and false when it does not start.
bool StartHeadlessLayer(const LayerStart& start);
inline bool StartLayerOnScript(const std::string& script) {
    LayerStart start;
    start.script = script;
    return StartHeadlessLayer(start);
}

// Starts the layer on a headless screen of the given size (with an input
// script when one is given) and stops it at the end of the test.
class Layer : public ::testing::Test {
  protected:
    void SetUp() override { Start(1024, 768, ""); }
    void TearDown() override { win::StopLayer(); }
    void Start(int width, int height, const std::string& script);
    void Restart(int width, int height, const std::string& script) {
        win::StopLayer();
        Start(width, height, script);
    }
    // Registers a class with the recording procedure (or another one).
    static void RegisterClass(const char* name, win::UINT style = win::CS_HREDRAW | win::CS_VREDRAW,
                              win::WNDPROC proc = nullptr, win::HBRUSH background = nullptr);
    // Runs the message loop until GetMessage returns 0; returns its wParam.
    static int RunLoop();
    // Resizes the host screen as its window would and handles what that sends.
    static void ResizeHostScreen(int width, int height);
    // The composed screen once everything is painted.
    static const gfx::Bitmap& Screen() { return win::SettleScreen(); }
};

// One message as a procedure saw it.
struct Seen {
    win::HWND hwnd;
    win::UINT msg;
    win::WPARAM wParam;
    win::LPARAM lParam;
};
std::vector<Seen>& Log();
// Names of the recorded messages for a window, in order ("WM_CREATE", ...).
std::vector<std::string> Names(win::HWND hwnd);
std::vector<std::string> Names(win::HWND hwnd, const std::vector<win::UINT>& only);
std::string MessageName(win::UINT msg);

// Records every message, then handles it with DefWindowProc (painting erases).
win::LRESULT CALLBACK_Recorder(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

// Pixel of a bitmap as 0xRRGGBB.
inline gfx::Rgb At(const gfx::Bitmap& b, int x, int y) {
    return b.ColorAt(x, y);
}

}  // namespace wintest
