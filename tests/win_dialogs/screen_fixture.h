// A headless screen driven by an input script, with the layer's menus,
// dialogs and controls installed, for the end-to-end tests of this folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/win/dialog_layer.h"
#include "platform/win/layer.h"

namespace dlgtest {

class Screen : public ::testing::Test {
protected:
    void TearDown() override { win::StopLayer(); }
    // Starts a 1024x768 headless screen that plays SCRIPT as the user's input.
    void Start(const std::string& script, int width = 1024, int height = 768);
    // Writes the settled screen to NAME.png in the test's folder (to look at).
    static void Shot(const std::string& name);
};

// Count of pixels of colour C in the rectangle (screen pixels).
int CountColor(const gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb c);
// The rectangle of a window on the screen.
gfx::Rect ScreenRect(void* hwnd);

}  // namespace dlgtest
