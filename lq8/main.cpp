// LQ8: starts the windowing layer, registers the resources and runs the
// program entry.
#include <cstdio>
#include <string>

#include "classes/win/file_dialogs.h"
#include "lq8/initapp.h"
#include "platform/win/core/layer.h"
#include "resources/resources.h"

int main() {
    std::string error;
    win::LayerOptions options;
    options.title = "LQ-8";
    if (!win::StartLayer(options, &error)) {
        std::fprintf(stderr, "lq8: %s\n", error.c_str());
        return 1;
    }
    classes::UseLayerFileDialogs();  // the open and save dialogs of the file commands
    lq8::RegisterResources();
    static int instance;  // the instance handle is a token the layer does not look into
    const int status = lq8::WINMAIN(reinterpret_cast<win::HINSTANCE>(&instance), nullptr, "", 1);
    win::StopLayer();
    return status;
}
