// LQ8: starts the windowing layer, registers the resources and runs the
// program entry.
#include <cstdio>
#include <string>

#include "classes/win/file_dialogs.h"
#include "lq8/initapp.h"
#include "lq8/w_export.h"
#include "platform/host/settings.h"
#include "platform/win/core/layer.h"
#include "resources/resources.h"

namespace {

// `--help` and `--version`; the program itself takes no arguments.
bool CommandLineAnswered(int argc, char** argv) {
    if (argc < 2) return false;
    const std::string arg = argv[1];
    if (arg == "--version") {
        std::printf("lq8 %s\n", LQ_VERSION);
        return true;
    }
    if (arg != "--help") return false;
    std::printf(
        "Usage: lq8 [--help | --version]\n"
        "LQ8, «Исследование случайных процессов»: the windowed laboratory on random\n"
        "signals. Esc ends it from any window; in a plotting window Ctrl+C copies its\n"
        "data to the clipboard (tab-separated) and Ctrl+S saves them as a .csv file.\n"
        "%s",
        host::SettingsHelp());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (CommandLineAnswered(argc, argv)) return 0;
    std::string error;
    win::LayerOptions options;
    options.title = "LQ-8";
    if (!win::StartLayer(options, &error)) {
        std::fprintf(stderr, "lq8: %s\n", error.c_str());
        return 1;
    }
    classes::UseLayerFileDialogs();  // the open and save dialogs of the file commands
    lq8::RegisterResources();
    lq8::InstallPlotExport();  // Ctrl+C and Ctrl+S in the plotting windows
    static int instance;       // the instance handle is a token the layer does not look into
    const int status = lq8::WINMAIN(reinterpret_cast<win::HINSTANCE>(&instance), nullptr, "", 1);
    win::StopLayer();
    return status;
}
