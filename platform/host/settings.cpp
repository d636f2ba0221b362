/*
 * Turns the LQ_ environment variables into checked values. LoadSettings reads each one through
 * Env, passes its text to the matching parser and stops at the first bad value with a message for
 * the user. The parsers write their result only on success, so a caller's default survives a
 * failure. RedrawingMode and ClockSeconds read the environment again at each call and do not need
 * LoadSettings to have run.
 */
#include "platform/host/settings.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace host {

namespace {

bool ParsePositive(std::string_view s, long long max, long long* out) {
    // Nine digits at most keep v at or below 999999999, so the sum cannot overflow before the
    // range check. Signs, spaces and empty text fail, while leading zeros pass: "007" gives 7.
    if (s.empty() || s.size() > 9) return false;
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > max) return false;
    *out = v;
    return true;
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset. The pointer is into the environment itself, so
    // callers use or copy it at once.
    return (v && *v) ? v : nullptr;
}

}  // namespace

bool ParseScreenSize(std::string_view text, int* width, int* height) {
    // Splits at the first x of either case. In "800x600x2" the height part is "600x2", which the
    // digit check refuses.
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    long long w, h;
    if (!ParsePositive(text.substr(0, x), 16384, &w) ||
        !ParsePositive(text.substr(x + 1), 16384, &h))
        return false;
    if (w < 64 || h < 48) return false;
    *width = int(w);
    *height = int(h);
    return true;
}

bool ParseScale(std::string_view text, int* scale) {
    long long v;
    if (!ParsePositive(text, 16, &v)) return false;
    *scale = int(v);
    return true;
}

// Digits, optionally a point and more digits: seconds since 1970 (UTC).
bool ParseClock(std::string_view text, double* seconds) {
    if (text.empty()) return false;
    double whole = 0, frac = 0, scale = 1;
    size_t i = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, digits = true)
        whole = whole * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, digits = true) {
            scale /= 10;
            frac += (text[i] - '0') * scale;
        }
    }
    // The digits flag lets "5." and ".5" through but not a lone point; "12.5" gives whole 12 and
    // frac 0.5. Text left over, as in "1e9", fails, and the upper bound also refuses a digit run
    // so long that whole became infinite.
    if (!digits || i != text.size() || whole > 1e12) return false;
    *seconds = whole + frac;
    return true;
}

bool LoadSettings(Settings* out, std::string* error) {
    // Everything is gathered in a local and moved to out at the very end, so a failure leaves the
    // caller's settings as they were.
    Settings s;
    // Returns false so that each check can report and leave in one statement; error may be null.
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    if (const char* v = Env("LQ_VIDEO")) {
        const std::string video = v;
        if (video == "headless")
            s.headless = true;
        else if (video != "window")
            return fail("LQ_VIDEO=" + video +
                        ": use LQ_VIDEO=headless, or leave it unset for a window");
    }
    if (const char* v = Env("LQ_SCALE")) {
        if (!ParseScale(v, &s.scale))
            return fail(std::string("LQ_SCALE=") + v + ": give a whole zoom from 1 to 16");
    }
    if (const char* v = Env("LQ_SCREEN")) {
        if (!ParseScreenSize(v, &s.screen_width, &s.screen_height))
            return fail(std::string("LQ_SCREEN=") + v +
                        ": give the size as WIDTHxHEIGHT, e.g. 1024x768");
    }
    if (const char* v = Env("LQ_CLOCK")) {
        double t;
        if (!ParseClock(v, &t))
            return fail(std::string("LQ_CLOCK=") + v +
                        ": give the time in seconds, e.g. 1000000000");
        s.clock = t;
    }
    if (const char* v = Env("LQ_DRAW_ANEW")) {
        Redrawing mode;
        // Only checks the value, so that a typing error stops the start; mode is dropped here
        // because RedrawingMode reads the variable itself.
        if (!ParseRedrawing(v, &mode))
            return fail(std::string("LQ_DRAW_ANEW=") + v + ": give 1 (draw anew), check or 0");
    }
    if (const char* v = Env("LQ_INPUT")) {
        auto script = std::make_shared<Script>();
        std::string why;
        // The loader's own message is passed on unchanged, without the variable's name in front.
        if (!LoadScript(v, script.get(), &why)) return fail(why);
        s.script = std::move(script);
    }
    *out = std::move(s);
    return true;
}

const char* SettingsHelp() {
    return "Settings (environment variables):\n"
           "  LQ_VIDEO=headless   no window: the screen exists only in memory\n"
           "  LQ_INPUT=FILE       take the input from the script FILE\n"
           "  LQ_SCALE=N          integer zoom of the window, 1-16\n"
           "  LQ_SCREEN=WxH       size of LQ8's screen, default 1024x768\n"
           "  LQ_CLOCK=SECONDS    the clock reads this fixed time (seconds since 1970 UTC)\n"
           "  LQ_DRAW_ANEW=1      LQ8's windows draw everything anew on every painting\n"
           "                      (check: and check what they kept against it)\n"
           "Print Screen writes a picture of the screen (Alt+Print Screen: of LQ8's active\n"
           "window) into $XDG_PICTURES_DIR/LQ-8, else ~/Pictures/LQ-8, else the current\n"
           "folder.\n";
}

bool ParseRedrawing(std::string_view text, Redrawing* mode) {
    if (text == "0")
        *mode = Redrawing::Keep;
    else if (text == "1")
        *mode = Redrawing::Anew;
    else if (text == "check")
        *mode = Redrawing::Check;
    else
        return false;
    return true;
}

Redrawing RedrawingMode() {
    Redrawing mode = Redrawing::Keep;
    // A value that does not parse leaves mode at Keep.
    if (const char* v = Env("LQ_DRAW_ANEW")) ParseRedrawing(v, &mode);
    return mode;
}

double ClockSeconds() {
    double t;
    // An unset or unparsable LQ_CLOCK falls through to the system clock.
    if (const char* v = Env("LQ_CLOCK"); v && ParseClock(v, &t)) return t;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace host
