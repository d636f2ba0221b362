// The main window procedure and its command table.
#include "lq8/w_main.h"

#include "classes/win/d_about.h"
#include "lq8/d_params.h"
#include "lq8/d_zakon.h"
#include "lq8/file_sig.h"
#include "lq8/initapp.h"
#include "lq8/kor.h"
#include "lq8/models.h"
#include "lq8/table.h"
#include "lq8/teor_fx.h"
#include "lq8/val.h"
#include "lq8/vars.h"
#include "lq8/w_tab_pp.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/msgbox.h"
#include "platform/win/window.h"

namespace lq8 {

using namespace win;

namespace {

void Say(const char* text) {
    MessageBox(nullptr, text, nullptr, MB_OK);
}

// Shows a popup of the transformations and paints it at once.
void ShowPopup(int slot) {
    ShowWindow(Hwnd[slot], SW_SHOW);
    InvalidateRect(Hwnd[slot], nullptr, TRUE);
    UpdateWindow(Hwnd[slot]);
}

void EditLaw(HWND hwnd) {
    LawDialog d;
    if (!FindLawDialog(ZT.getT(), &d)) return;
    DialogBoxParam(hInst, d.name, hwnd, d.proc, reinterpret_cast<LPARAM>(&ZT));
    RedrawMAIN1Wins();
}

void Filter(unsigned id) {
    static const char* const kTitles[] = {"Фильтр нижних частот", "Фильтр верхних частот",
                                          "Полосо-пропускной фильтр",
                                          "Полосо-задерживающий фильтр"};
    CurFilter = static_cast<int16_t>(id);
    SetWindowText(Hwnd[28], kTitles[id - 341]);
    ShowPopup(28);
    if (id == 343 || id == 344) ShowWindow(Hwnd[31], SW_SHOW);
}

void Ogran(unsigned id) {
    static const char* const kTitles[] = {"Ограничение сверху", "Ограничение снизу",
                                          "Двустороннее ограничение"};
    CurOgran = static_cast<int16_t>(id);
    SetWindowText(Hwnd[32], kTitles[id - 347]);
    ShowPopup(32);
    if (id == 348 || id == 349) ShowWindow(Hwnd[34], SW_SHOW);
    if (id == 347 || id == 349) ShowWindow(Hwnd[35], SW_SHOW);
}

void OpenSignalCommand(HWND hwnd) {
    switch (OpenSignal()) {
        case kSigCancelled:
            Say(kOpenCancelled);
            return;
        case kSigNotSignal:
            Say(kNotSignal);
            return;
        default:
            break;
    }
    ZT.Add(hwnd, ZAK_FILE);
    IsModeled = 0;
    RedrawMAIN1Wins();
}

void Command(HWND hwnd, unsigned id) {
    // Commands that need a realisation.
    switch (id) {
        case 321:
        case 333:
        case 341:
        case 342:
        case 343:
        case 344:
        case 347:
        case 348:
        case 349:
        case 401:
        case 402:
            if (!IsModeled) {
                Say(kNotModeled);
                return;
            }
            break;
        default:
            break;
    }
    switch (id) {
        case 311:
        case 312:
        case 313:
        case 314:
        case 315:
        case 316:
        case 911:
        case 912:
            if (ZT.Add(hwnd, id)) {
                ScrollToCurrentRow();
                SendMessage(hwnd, WM_COMMAND, 317, 0);
            }
            break;
        case 317:
            EditLaw(hwnd);
            break;
        case 318:
            if (ZT.Delete()) {
                IsModeled = 0;
                RedrawMAIN1Wins();
            }
            break;
        case 319:
            DialogBox(hInst, "DIALOG_PARAMS", hwnd, PARAMSDLGPROC);
            RedrawMAIN1Wins();
            break;
        case 320:
            if (ZT.getSize() == 0) {
                Say(kNoLaws);
                break;
            }
            IsModeled = 1;
            IsSignalConverted = 0;
            if (ZT.getT(0) != ZAK_FILE) {
                Val();
                TeorZakSum();
            }
            UpdateModelWindow();
            break;
        case 321:
            UpdateModelWindow();
            break;
        case 333:
            switch (NE->SupportLQ1()) {
                case 1:
                    Say(kNotVAC);
                    break;
                case 2:
                    Say(kOpenCancelled);
                    break;
                default:
                    IsOKSelected = 1;
                    CheckNE(333);
                    break;
            }
            break;
        case 334:
        case 335:
        case 336:
        case 337:
            SelectNE(hwnd, id);
            break;
        case 341:
        case 342:
        case 343:
        case 344:
            Filter(id);
            break;
        case 347:
        case 348:
        case 349:
            Ogran(id);
            break;
        case 351:
            break;
        case 352:
            IsHelpAbout = 1;
            DialogBox(hInst, "DIALOG_ABOUT", hwnd, classes::ABOUTDLGPROC);
            IsHelpAbout = 0;
            break;
        case 355:
            OpenSignalCommand(hwnd);
            break;
        case 356:
            SaveSignal();
            break;
        case 357:
            SendMessage(hwnd, WM_DESTROY, 0, 0);
            break;
        case 401:
            AutoKor();
            break;
        case 402:
            KorKor();
            break;
        case 520:
            if (ZT.getSize() == 0 || ZT.getT(0) == ZAK_FILE) {
                MessageBox(nullptr, kNoTheory, nullptr, MB_TASKMODAL);
                break;
            }
            Val();
            TeorZakSum();
            ShowPopup(36);
            break;
        default:
            break;
    }
}

}  // namespace

LRESULT MAINWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_SIZE:
            nWidth[0] = static_cast<int16_t>(LOWORD(lParam));
            nHeight[0] = static_cast<int16_t>(HIWORD(lParam));
            MoveWindow(Hwnd[2], 0, 0, nWidth[0], 100, TRUE);
            MoveWindow(Hwnd[1], 0, 100, nWidth[0], nHeight[0] - 100, TRUE);
            return 0;
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {600, 400};
            return 0;
        case WM_COMMAND:
            Command(hwnd, LOWORD(wParam));
            return 0;
        case WM_KEYDOWN:
            if (TableKey(static_cast<UINT>(wParam))) return 0;
            return DefWindowProc(hwnd, msg, wParam, lParam);
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
