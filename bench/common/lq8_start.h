// Starts LQ8 headless for a benchmark, as the program starts: the windowing
// layer, the resources, the three pens, the model objects for NPIXEL points
// and the whole window tree. Later calls do nothing and return the first
// call's answer.
#pragma once

#include <cstdio>
#include <string>

#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/vars.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/layer.h"
#include "resources/resources.h"

namespace bench {

inline bool StartLq8(int npixel) {
    static int started = -1;
    if (started >= 0) return started == 1;
    started = 0;
    host::Settings settings;
    settings.headless = true;
    win::LayerOptions options;
    options.settings = settings;
    std::string error;
    if (!win::StartLayer(options, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    lq8::RegisterResources();
    static int instance;
    lq8::hInst = reinterpret_cast<win::HINSTANCE>(&instance);
    lq8::redpen = win::CreatePen(win::PS_SOLID, 1, win::RGB(255, 0, 0));
    lq8::violpen = win::CreatePen(win::PS_SOLID, 1, win::RGB(255, 0, 255));
    lq8::greenpen = win::CreatePen(win::PS_SOLID, 1, win::RGB(0, 128, 0));
    lq8::Npixel = npixel;
    lq8::CreateModelObjects();
    lq8::InitApp();
    lq8::CreateWins();
    started = 1;
    return true;
}

}  // namespace bench
