// LQ8's fields as the dialogs have them: edit controls of a dialog opened
// for each input (so the layer's records of destroyed dialogs are exercised
// too). Any text typed reads as a 16-bit integer or is refused, and an
// accepted one is shown and read back the same; a float put into a field
// comes back as the field's text reads.
//
// Input: 4 bytes of a float, then the text typed.
#include <cmath>
#include <cstring>
#include <string>

#include "classes/floatio.h"
#include "fuzz_util.h"
#include "lq8/d_float.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/resource.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/dialog.h"

namespace {

struct Typed {
    float f = 0;
    std::string text;
};

void CheckInteger(win::HWND h, const std::string& text, win::BOOL is_signed) {
    win::SetDlgItemText(h, 101, text.c_str());
    win::BOOL ok = 2;
    const win::UINT v = win::GetDlgItemInt(h, 101, &ok, is_signed);
    if (ok != win::TRUE && ok != win::FALSE) fuzz::Broken("an integer field's answer is neither");
    if (!ok) {
        if (v != 0) fuzz::Broken("a refused integer that is not 0");
        return;
    }
    const int value = is_signed ? int(v) : int(v & 0xFFFF);
    if (is_signed ? (value < -32768 || value > 32767) : value > 65535)
        fuzz::Broken("an integer beyond 16 bits: " + text);
    win::SetDlgItemInt(h, 101, win::UINT(value), is_signed);
    win::BOOL again = win::FALSE;
    if (win::GetDlgItemInt(h, 101, &again, is_signed) != v || !again)
        fuzz::Broken("an integer field does not read back what it shows: " + text);
}

win::BOOL Proc(win::HWND h, win::UINT msg, win::WPARAM, win::LPARAM param) {
    if (msg != win::WM_INITDIALOG) return win::FALSE;
    const Typed& in = *reinterpret_cast<const Typed*>(param);
    CheckInteger(h, in.text, win::TRUE);
    CheckInteger(h, in.text, win::FALSE);

    // A float in a field reads back as its text does.
    lq8::SetDlgItemFloat(h, 102, in.f);
    const float back = lq8::GetDlgItemFloat(h, 102);
    const float expected = classes::TextToFloat(classes::FloatToText(in.f));
    if (std::memcmp(&back, &expected, 4) != 0 && !(std::isnan(back) && std::isnan(expected)))
        fuzz::Broken("a float field reads other than its text");
    win::SetDlgItemText(h, 102, in.text.c_str());
    (void)lq8::GetDlgItemFloat(h, 102);
    char buffer[16];
    win::GetDlgItemText(h, 102, buffer, 4);
    if (std::strlen(buffer) > 3 * 4) fuzz::Broken("a text beyond its buffer");
    win::EndDialog(h, 0);
    return win::TRUE;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    host::Settings settings;
    settings.headless = true;
    win::LayerOptions options;
    options.settings = settings;
    options.exit_at_script_end = false;
    std::string err;
    if (!win::StartLayer(options, &err)) {
        std::fprintf(stderr, "%s\n", err.c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    Typed typed;
    const uint32_t bits = input.U32();
    std::memcpy(&typed.f, &bits, 4);
    typed.text = input.Rest();
    if (typed.text.find('\0') != std::string::npos) typed.text.resize(typed.text.find('\0'));
    const win::DialogTemplate dialog{
        .caption = "fields",
        .cx = 120,
        .cy = 40,
        .controls = {win::EditText(101, 4, 4, 100, 12), win::EditText(102, 4, 20, 100, 12)}};
    win::DialogBoxIndirectParam(nullptr, dialog, nullptr, Proc,
                                reinterpret_cast<win::LPARAM>(&typed));
    return 0;
}
