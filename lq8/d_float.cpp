#include "lq8/d_float.h"

#include <string>

#include "classes/floatio.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/dialog.h"

namespace lq8 {

namespace {
// The text buffer of a read: 8 characters and the terminator.
constexpr int kFieldBuffer = classes::kFloatFieldChars + 1;
}  // namespace

void SetDlgItemFloat(win::HWND hdlg, int id, float f) {
    win::SetDlgItemText(hdlg, id, classes::FloatToText(f).c_str());
}

void SetWindowFloat(win::HWND hwnd, float f) {
    win::SetWindowText(hwnd, classes::FloatToText(f).c_str());
}

float GetDlgItemFloat(win::HWND hdlg, int id) {
    char buf[kFieldBuffer * 4] = {};  // 8 characters of up to 4 bytes each
    win::GetDlgItemText(hdlg, id, buf, kFieldBuffer);
    return classes::TextToFloat(buf);
}

float GetWindowFloat(win::HWND hwnd) {
    char buf[kFieldBuffer * 4] = {};
    win::GetWindowText(hwnd, buf, kFieldBuffer);
    return classes::TextToFloat(buf);
}

}  // namespace lq8
