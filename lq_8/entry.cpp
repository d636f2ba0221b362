// The entry of the program LQ_8: `--help` and `--version` here, everything
// else (its own "?" and the graphics driver and mode) in Main.
#include <cstdio>
#include <cstring>

#include "lq_8/main.h"
#include "platform/host/settings.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("lq_8 %s\n", LQ_VERSION);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
        for (const char* line : lq_8::kUsage) std::printf("%s\n", line);
        std::printf("%s", host::SettingsHelp());
        std::printf(
            "F2 on a result screen writes the data shown as a .csv file into the current "
            "folder.\n");
        return 0;
    }
    return lq_8::Main(argc, argv);
}
