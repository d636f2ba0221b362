// The text a user or a test hands to the programs before they start: an
// input script (parsed directly and as LQ_INPUT among the other settings
// variables) and LQ_8's command line, which opens the graphics screen with
// the driver and mode it names.
//
// Input: the script, then NUL-separated values of LQ_SCALE, LQ_SCREEN,
// LQ_CLOCK, LQ_VIDEO and up to three command-line arguments.
#include <cstdlib>
#include <vector>

#include "fuzz_util.h"
#include "lq_8/main.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/host_link.h"
#include "platform/host/script.h"
#include "platform/host/settings.h"

namespace {

void CheckParsedScript(const host::Script& script, size_t text_size) {
    for (const host::ScriptAction& a : script.actions)
        if (a.line < 1 || size_t(a.line) > text_size + 1) fuzz::Broken("an action's line number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string script_path = fuzz::OwnPath("script.lqs");
    fuzz::Input input(data, size);
    const std::string text = input.Line();

    host::Script script;
    std::string err;
    if (host::ParseScript(text, "fuzz", &script, &err))
        CheckParsedScript(script, text.size());
    else if (err.rfind("fuzz:", 0) != 0)
        fuzz::Broken("an error that does not name the script: " + err);

    fuzz::WriteFile(script_path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const char* names[] = {"LQ_SCALE", "LQ_SCREEN", "LQ_CLOCK", "LQ_VIDEO"};
    for (const char* name : names) {
        const std::string value = input.Line();
        if (value.empty())
            ::unsetenv(name);
        else
            ::setenv(name, value.c_str(), 1);
    }
    ::setenv("LQ_INPUT", script_path.c_str(), 1);
    host::Settings settings;
    if (host::LoadSettings(&settings, &err)) {
        if (settings.scale < 0 || settings.scale > 16) fuzz::Broken("a scale beyond 1-16");
        if (settings.screen_width <= 0 || settings.screen_height <= 0)
            fuzz::Broken("a screen size that is not positive");
        (void)host::ClockSeconds();
    }
    for (const char* name : names) ::unsetenv(name);
    ::unsetenv("LQ_INPUT");

    // LQ_8's command line, and the screen it asks for.
    std::vector<std::string> args = {"lq_8"};
    while (args.size() < 4 && input.left() > 0) args.push_back(input.Line());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int driver = 0, mode = 0;
    lq_8::ParseCommandLine(int(args.size()), argv.data(), &driver, &mode);
    if (!bgi::UseInputScript("")) fuzz::Broken("an empty script refused");
    bgi::initgraph(&driver, &mode, "");
    if (bgi::graphresult() == bgi::grOk) {
        if (bgi::getmaxx() < 1 || bgi::getmaxy() < 1) fuzz::Broken("a screen without pixels");
        bgi::closegraph();
    }
    return 0;
}
