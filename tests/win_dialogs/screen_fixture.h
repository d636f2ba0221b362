// A headless screen driven by an input script, with the layer's menus,
// dialogs and controls installed, for the end-to-end tests of this folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/win/core/layer.h"
#include "platform/win/ui/dialog_layer.h"
#include "tests/support/win_fixture.h"

namespace dlgtest {

class Screen : public wintest::Layer {
  protected:
    void SetUp() override {}  // each test starts the screen with its script
    // Starts (or starts again) a 1024x768 headless screen that plays SCRIPT
    // as the user's input.
    void Start(const std::string& script, int width = 1024, int height = 768) {
        Restart(width, height, script);
        win::InstallDialogLayer();
    }
};

}  // namespace dlgtest
