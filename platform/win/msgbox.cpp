#include "platform/win/msgbox.h"

#include <cstdio>
#include <utility>

namespace win {

namespace {
MessageBoxRecorder& Recorder() {
    static MessageBoxRecorder recorder;
    return recorder;
}
}  // namespace

void SetMessageBoxRecorder(MessageBoxRecorder recorder) { Recorder() = std::move(recorder); }

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    if (Recorder()) return Recorder()(owner, text ? text : "", caption ? caption : "Ошибка", type);
    // Until the dialog manager lands, a box without a screen reports on stderr.
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "Ошибка", text ? text : "");
    return IDOK;
}

}  // namespace win
