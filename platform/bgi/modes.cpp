// Opening and closing the graphics screen: drivers, modes, palettes, results.
#include <cstdio>
#include <cstdlib>

#include "platform/bgi/device.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/host_link.h"
#include "platform/host/script.h"

namespace bgi {
namespace detail {
namespace {

// The modes of the adapters this layer offers, as the hardware had them.
constexpr ModeInfo kModes[] = {
    {CGA, CGAC0, 320, 200, 4, 4, 0},     {CGA, CGAC1, 320, 200, 4, 4, 1},
    {CGA, CGAC2, 320, 200, 4, 4, 2},     {CGA, CGAC3, 320, 200, 4, 4, 3},
    {CGA, CGAHI, 640, 200, 2, 6, -1},    {EGA, EGALO, 640, 200, 16, 14, -1},
    {EGA, EGAHI, 640, 350, 16, 16, -1},  {VGA, VGALO, 640, 200, 16, 14, -1},
    {VGA, VGAMED, 640, 350, 16, 16, -1}, {VGA, VGAHI, 640, 480, 16, 18, -1},
};

// Colours 1..3 of the four CGA palettes; colour 0 is the background.
constexpr int kCgaPalettes[4][3] = {
    {LIGHTGREEN, LIGHTRED, YELLOW},
    {LIGHTCYAN, LIGHTMAGENTA, WHITE},
    {GREEN, RED, BROWN},
    {CYAN, MAGENTA, LIGHTGRAY},
};

// Input given by a test through UseInputScript.
std::shared_ptr<const host::Script> g_test_script;

// Starts from the standard palette, which the 16-colour modes keep unchanged. The four-colour
// modes replace entries 1 to 3 only: CGAC0 has palette_id 0, so entry 1 becomes the standard
// LIGHTGREEN, entry 2 LIGHTRED and entry 3 YELLOW.
void SetModePalette(gfx::Bitmap& b, const ModeInfo& m) {
    const gfx::Palette& standard = gfx::StandardPalette();
    gfx::Palette p = standard;
    if (m.colors == 4) {
        for (int i = 0; i < 3; ++i)
            p[size_t(i) + 1] = standard[size_t(kCgaPalettes[m.palette_id][i])];
    } else if (m.colors == 2) {
        // The table row is not used here: palette_id is -1 in this mode and must not index
        // kCgaPalettes.
        p[1] = standard[WHITE];
    }
    b.SetPalette(p);
}

}  // namespace

// Both numbers must match, as each driver numbers its own modes. The pointer leads into the
// constant table, so it stays valid; a pair that is not listed gives nullptr, which initgraph
// reports as grInvalidMode.
const ModeInfo* FindMode(int driver, int mode) {
    for (const ModeInfo& m : kModes)
        if (m.driver == driver && m.mode == mode) return &m;
    return nullptr;
}

// Built on the first call and shared by the whole layer, so settings and waiting keys outlive a
// single screen.
Device& Dev() {
    static Device device;
    return device;
}

// A refusal is also recorded, so the next graphresult returns grNoInitGraph. Callers that must
// leave the result alone test Dev().open instead.
bool Ready() {
    if (Dev().open) return true;
    Dev().result = grNoInitGraph;
    return false;
}

// Takes the viewport as it is at the call, so make a new painter after changing it. The viewport's
// right and bottom are inclusive while the clip ends one past them: a right edge of 639 becomes
// 640.
gfx::Painter ViewPainter() {
    Device& d = Dev();
    gfx::Painter p(d.bitmap());
    p.SetOrigin({d.view.left, d.view.top});
    if (d.view.clip) p.SetClip({d.view.left, d.view.top, d.view.right + 1, d.view.bottom + 1});
    return p;
}

// Needs d.mode and the host screen in place first, since the colours, viewport and palette are
// derived from them. Pixels are not touched; callers that want an empty screen fill it themselves.
void ResetSettings() {
    Device& d = Dev();
    d.color = d.maxcolor();
    d.bkcolor = BLACK;
    d.line = {SOLID_LINE, 0xFFFF, NORM_WIDTH};
    d.fill = {SOLID_FILL, d.maxcolor()};
    d.user_fill.fill(0xFF);
    d.write_mode = COPY_PUT;
    // Whole screen with inclusive corners, 0..639 by 0..479 in VGAHI, and clipping on.
    d.view = {0, 0, d.mode.width - 1, d.mode.height - 1, 1};
    d.text = {DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT};
    d.cx = d.cy = 0;
    SetModePalette(d.bitmap(), d.mode);
}

}  // namespace detail

using detail::Dev;
using detail::Device;

// Checks the driver and mode, then the font, then the host screen, and changes the mode only when
// all three succeed. A null driver pointer means DETECT and a null mode pointer means mode 0. On
// failure the error code goes both to graphresult and into *graphdriver, while *graphmode keeps
// its value.
void initgraph(int* graphdriver, int* graphmode, const char* /*pathtodriver*/) {
    Device& d = Dev();
    int driver = graphdriver ? *graphdriver : DETECT;
    int mode = graphmode ? *graphmode : 0;
    // Detection ignores the mode the caller passed.
    if (driver == DETECT) {
        driver = VGA;
        mode = VGAHI;
    }
    int error = grOk;
    const detail::ModeInfo* info = nullptr;
    // A number outside the known range is an invalid driver; one inside it that this layer does
    // not offer counts as hardware not present. Only CGA, EGA and VGA get as far as the mode
    // lookup.
    if (driver < DETECT || driver > PC3270)
        error = grInvalidDriver;
    else if (driver != CGA && driver != EGA && driver != VGA)
        error = grNotDetected;
    else if (!(info = detail::FindMode(driver, mode)))
        error = grInvalidMode;

    // The font is loaded once and survives closegraph; after a failed load the next call tries
    // again.
    if (error == grOk && !d.font) {
        std::string err;
        d.font = gfx::PsfFont::Open(&err);
        if (!d.font) {
            std::fprintf(stderr, "%s\n", err.c_str());
            error = grFontNotFound;
        }
    }
    if (error == grOk) {
        // A second initgraph without closegraph keeps the same host screen and its input and only
        // changes the size.
        if (d.screen) {
            d.screen->Resize(info->width, info->height);
        } else {
            host::Settings settings;
            std::string err;
            host::ScreenOptions options{.title = "LQ_8",
                                        .kind = host::ScreenKind::Graphics,
                                        .width = info->width,
                                        .height = info->height};
            // A test script takes precedence, and the environment is then not read at all. The
            // host must not exit at the script's end, or getch could not go on to return Esc.
            if (detail::g_test_script) {
                settings.headless = true;
                settings.script = detail::g_test_script;
                options.exit_at_script_end = false;
                d.script_override = true;
            } else if (!host::LoadSettings(&settings, &err)) {
                // A bad setting or input script: the program does not start.
                std::fprintf(stderr, "%s\n", err.c_str());
                std::exit(2);
            }
            d.screen = host::Screen::Open(options, settings, &err);
            if (!d.screen) {
                std::fprintf(stderr, "%s\n", err.c_str());
                error = grNotDetected;
            }
        }
    }
    // Returns before d.open and d.mode are touched, so a screen that was already open stays open
    // in its old mode.
    if (error != grOk) {
        d.result = error;
        if (graphdriver) *graphdriver = error;
        return;
    }
    if (graphdriver) *graphdriver = driver;
    if (graphmode) *graphmode = mode;
    // The mode has to be stored before ResetSettings reads it. Dropping the waiting keys keeps
    // input from an earlier screen out of this one.
    d.mode = *info;
    d.open = true;
    d.script_ended = false;
    d.keys.clear();
    d.result = grOk;
    detail::ResetSettings();
    d.bitmap().Fill(0);
}

// The font and the last result are kept. Dropping the test script makes the next initgraph read
// the environment again.
void closegraph() {
    Device& d = Dev();
    d.open = false;
    d.screen.reset();
    d.keys.clear();
    d.script_override = false;
    d.script_ended = false;
    detail::g_test_script.reset();
}

// Reading clears the result: a second call in a row returns grOk, so keep the value if it is
// needed twice.
int graphresult() {
    int r = Dev().result;
    Dev().result = grOk;
    return r;
}

const char* grapherrormsg(int errorcode) {
    switch (errorcode) {
        case grOk:
            return "No error";
        case grNoInitGraph:
            return "Graphics screen not open";
        case grNotDetected:
            return "Graphics hardware not detected";
        case grFileNotFound:
            return "Device driver file not found";
        case grInvalidDriver:
            return "Invalid device driver";
        case grNoLoadMem:
            return "Not enough memory to load driver";
        case grNoScanMem:
            return "Out of memory in scan fill";
        case grNoFloodMem:
            return "Out of memory in flood fill";
        case grFontNotFound:
            return "Font file not found";
        case grNoFontMem:
            return "Not enough memory to load font";
        case grInvalidMode:
            return "Invalid graphics mode for selected driver";
        case grError:
            return "Graphics error";
        case grIOerror:
            return "Graphics I/O error";
        case grInvalidFont:
            return "Invalid font file";
        case grInvalidFontNum:
            return "Invalid font number";
        default:
            return "Unknown graphics error";
    }
}

// With no screen open the error code is the return value and is also left for graphresult.
int getgraphmode() {
    return detail::Ready() ? Dev().mode.mode : grNoInitGraph;
}

// The default case is VGA, the only other driver initgraph lets through.
int getmaxmode() {
    if (!detail::Ready()) return 0;
    switch (Dev().mode.driver) {
        case CGA:
            return CGAHI;
        case EGA:
            return EGAHI;
        default:
            return VGAHI;
    }
}

// Unlike getmaxmode, asking with no screen open gives 0 without recording an error.
int getmaxx() {
    return Dev().open ? Dev().mode.width - 1 : 0;
}
int getmaxy() {
    return Dev().open ? Dev().mode.height - 1 : 0;
}
int getmaxcolor() {
    return Dev().open ? Dev().maxcolor() : 15;
}

// Keeps the mode, the waiting keys and the last result.
void graphdefaults() {
    if (!detail::Ready()) return;
    detail::ResetSettings();
    Dev().bitmap().Fill(0);
}

int biosvideomode() {
    return Dev().open ? Dev().mode.bios_mode : 3;
}

void ShowScreen() {
    if (host::Screen* s = HostScreen()) s->Present();
}

// The device owns the screen: the pointer dangles after closegraph or UseInputScript, so fetch it
// anew rather than store it.
host::Screen* HostScreen() {
    return Dev().open ? Dev().screen.get() : nullptr;
}

// Parses into a fresh object first, so a faulty text leaves the earlier script and any open screen
// as they were.
bool UseInputScript(std::string_view script, std::string* error) {
    auto parsed = std::make_shared<host::Script>();
    std::string err;
    if (!host::ParseScript(script, "script", parsed.get(), &err)) {
        if (error) *error = err;
        return false;
    }
    detail::g_test_script = std::move(parsed);
    // A screen left open from an earlier run is opened anew with this input.
    Dev().open = false;
    // With no screen left, the next initgraph has to open one, the only path that picks up the
    // script.
    Dev().screen.reset();
    return true;
}

}  // namespace bgi
