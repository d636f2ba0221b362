// The program entry of LQ8 and its message loop.
#include "classes/win/bmp.h"
#include "classes/win/d_about.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/kor.h"
#include "lq8/message.h"
#include "lq8/models.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "lq8/w_main.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/accel.h"
#include "platform/win/ui/msgbox.h"

namespace lq8 {

using namespace win;

namespace {

// The picture of the dialogs' picture control: the About picture while the
// About dialog is open, else the formula of the approximation whose dialog
// was opened last.
const char* ChooseBitmap() {
    if (IsHelpAbout == 1) return "BITMAP_ABOUT";
    if (NE == nullptr) return nullptr;
    switch (NE->Gr_Cur_NE) {
        case kNeInterval:
            return "BITMAP_INT";
        case kNeExp:
            return "BITMAP_EXP";
        case kNeTanh:
            return "BITMAP_TANHYP";
        case kNePolynom:
            return "BITMAP_POL";
        default:
            return nullptr;
    }
}

}  // namespace

int WINMAIN(HINSTANCE hInstance, HINSTANCE, const char*, int) {
    hInst = hInstance;
    redpen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    violpen = CreatePen(PS_SOLID, 1, RGB(255, 0, 255));
    greenpen = CreatePen(PS_SOLID, 1, RGB(0, 128, 0));

    CreateModelObjects();
    ZT.ClearAll();
    // The model's messages are message boxes with the standard caption.
    SetMessageHook([](const char* text) { MessageBox(nullptr, text, nullptr, MB_OK); });
    // The correlation functions title and show their window through this.
    SetKorWindowView([](const char* title) {
        SetWindowText(Hwnd[kSlotKor], title);
        UpdateKorWindow();
    });

    classes::SetBitmapChooser(ChooseBitmap);
    classes::SetAboutFlag(&IsHelpAbout);

    InitApp();
    CreateWins();

    // Accelerators are translated for the main window whichever window has
    // the focus, so Esc always arrives there as "Выход".
    HACCEL accel = LoadAccelerators(hInst, "MAIN_ACCEL");
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        if (accel && TranslateAccelerator(Hwnd[kSlotMain], accel, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }

    SetKorWindowView({});
    SetMessageHook({});
    DeleteModelObjects();
    FreeBuffers();
    for (HPEN pen : {redpen, violpen, greenpen}) DeleteObject(reinterpret_cast<HGDIOBJ>(pen));
    redpen = violpen = greenpen = nullptr;
    return static_cast<int>(msg.wParam);
}

}  // namespace lq8
