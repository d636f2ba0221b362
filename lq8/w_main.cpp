// The main window procedure and its command table.
#include "lq8/w_main.h"

#include "classes/win/d_about.h"
#include "lq8/d_params.h"
#include "lq8/d_zakon.h"
#include "lq8/file_sig.h"
#include "lq8/initapp.h"
#include "lq8/kor.h"
#include "lq8/message.h"
#include "lq8/models.h"
#include "lq8/table.h"
#include "lq8/teor_fx.h"
#include "lq8/val.h"
#include "lq8/vars.h"
#include "lq8/w_tab_pp.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/dialog.h"
#include "platform/win/ui/msgbox.h"

namespace lq8 {

using namespace win;

namespace {

// Appends a law of KIND to the table (a process from a file included); a
// full table says so in a box owned by HWND. 1 when the law was added.
int AddLaw(HWND hwnd, unsigned kind) {
    // Checked before adding, so a full table stays unchanged and the caller gets 0.
    if (ZT.IsFull()) {
        MessageBox(hwnd, kTableFull, "Ошибка", MB_OK);
        return 0;
    }
    return ZT.Add(kind);
}

// Shows a popup of the transformations and paints it at once.
void ShowPopup(int slot) {
    ShowWindow(Hwnd[slot], SW_SHOW);
    // Needed when the popup is already visible, where showing it again would cause no repaint.
    // UpdateWindow then paints without waiting for the message queue.
    InvalidateRect(Hwnd[slot], nullptr, TRUE);
    UpdateWindow(Hwnd[slot]);
}

void EditLaw(HWND hwnd) {
    LawDialog d;
    // A kind of law without a dialog ends the command here, with nothing changed or redrawn.
    if (!FindLawDialog(ZT.getT(), &d)) return;
    // The dialog procedure receives the law table through its start parameter. The call returns
    // when the dialog closes, so the redraw shows the edited values.
    DialogBoxParam(hInst, d.name, hwnd, d.proc, reinterpret_cast<LPARAM>(&ZT));
    RedrawMAIN1Wins();
}

// The id serves as an index into the titles, so the four filter ids must be consecutive and in
// this order: kLowPass + 2 takes the third title.
void Filter(unsigned id) {
    static const char* const kTitles[] = {"Фильтр нижних частот", "Фильтр верхних частот",
                                          "Полосо-пропускной фильтр",
                                          "Полосо-задерживающий фильтр"};
    // Set before the popup is shown, because its painting picks labels and markers by CurFilter.
    CurFilter = static_cast<int16_t>(id);
    SetWindowText(Hwnd[kSlotFilter], kTitles[id - kLowPass]);
    ShowPopup(kSlotFilter);
    // Only band filters have a second edge; the filter window hides this field again when it is
    // left.
    if (id == kBandPass || id == kBandStop) ShowWindow(Hwnd[kSlotFilterF2], SW_SHOW);
}

// As with the filters, the ids must follow the order of the titles, starting at kOgranMax. A
// one-sided limiter shows one threshold field, the two-sided one shows both.
void Ogran(unsigned id) {
    static const char* const kTitles[] = {"Ограничение сверху", "Ограничение снизу",
                                          "Двустороннее ограничение"};
    CurOgran = static_cast<int16_t>(id);
    SetWindowText(Hwnd[kSlotOgran], kTitles[id - kOgranMax]);
    ShowPopup(kSlotOgran);
    if (id == kOgranMin || id == kOgranBoth) ShowWindow(Hwnd[kSlotOgranMin], SW_SHOW);
    if (id == kOgranMax || id == kOgranBoth) ShowWindow(Hwnd[kSlotOgranMax], SW_SHOW);
}

void OpenSignalCommand(HWND hwnd) {
    // A cancelled or unsuitable file returns before the table and IsModeled are touched, so the
    // present realisation stays usable.
    switch (OpenSignal()) {
        case kSigCancelled:
            ShowMessage(kOpenCancelled);
            return;
        case kSigNotSignal:
            ShowMessage(kNotSignal);
            return;
        default:
            break;
    }
    AddLaw(hwnd, ZAK_FILE);
    // The commands that need a realisation are refused until kCmdModel has been run for the new
    // process.
    IsModeled = 0;
    RedrawMAIN1Wins();
}

// Works in two passes: the first switch turns away commands that need a realisation while
// IsModeled is 0, the second carries the command out. A new command that reads the realisation
// must be listed in both.
void Command(HWND hwnd, unsigned id) {
    // Commands that need a realisation.
    switch (id) {
        case kCmdLastResult:
        case kNeImport:
        case kLowPass:
        case kHighPass:
        case kBandPass:
        case kBandStop:
        case kOgranMax:
        case kOgranMin:
        case kOgranBoth:
        case kCmdAutoKor:
        case kCmdKorKor:
            if (!IsModeled) {
                ShowMessage(kNotModeled);
                return;
            }
            break;
        default:
            break;
    }
    switch (id) {
        case ZAK_RAVNOM:
        case ZAK_NORMAL:
        case ZAK_EXPONENT:
        case ZAK_ARCSIN:
        case ZAK_PUASSON:
        case ZAK_VEYBUL:
        case ZAK_FOTO:
        case ZAK_SYNCHRO:
            // Only a law that was really added is scrolled to and opened for editing. The edit
            // goes through its own command, and SendMessage returns after that dialog has closed.
            if (AddLaw(hwnd, id)) {
                ScrollToCurrentRow();
                SendMessage(hwnd, WM_COMMAND, kCmdEditLaw, 0);
            }
            break;
        case kCmdEditLaw:
            EditLaw(hwnd);
            break;
        case kCmdDeleteLaw:
            if (ZT.Delete()) {
                // The realisation was made with the deleted law, so it no longer belongs to the
                // table.
                IsModeled = 0;
                RedrawMAIN1Wins();
            }
            break;
        case kCmdParams:
            DialogBox(hInst, "DIALOG_PARAMS", hwnd, PARAMSDLGPROC);
            RedrawMAIN1Wins();
            break;
        case kCmdModel:
            if (ZT.getSize() == 0) {
                ShowMessage(kNoLaws);
                break;
            }
            IsModeled = 1;
            // A fresh start clears the mark of an earlier transformation, which lets the histogram
            // table include the theoretical density again.
            IsSignalConverted = 0;
            // A process from a file keeps the samples it was loaded with; Val would overwrite them
            // with generated ones.
            if (ZT.getT(0) != ZAK_FILE) {
                Val();
                TeorZakSum();
            }
            UpdateModelWindow();
            break;
        case kCmdLastResult:
            UpdateModelWindow();
            break;
        case kNeImport:
            // Result 1 means the file is no characteristic and 2 that the choice was cancelled;
            // any other result goes on to CheckNE.
            switch (NE->SupportLQ1()) {
                case 1:
                    ShowMessage(kNotVAC);
                    break;
                case 2:
                    ShowMessage(kOpenCancelled);
                    break;
                default:
                    // The import has no parameter dialog whose confirmation could set this, so it
                    // is set here before CheckNE runs.
                    IsOKSelected = 1;
                    CheckNE(kNeImport);
                    break;
            }
            break;
        case kNeExp:
        case kNePolynom:
        case kNeTanh:
        case kNeInterval:
            SelectNE(hwnd, id);
            break;
        case kLowPass:
        case kHighPass:
        case kBandPass:
        case kBandStop:
            Filter(id);
            break;
        case kOgranMax:
        case kOgranMin:
        case kOgranBoth:
            Ogran(id);
            break;
        case kCmdHelp:
            break;
        case kCmdAbout:
            // DialogBox returns only when the dialog is closed, so the flag is 1 exactly for that
            // time.
            IsHelpAbout = 1;
            DialogBox(hInst, "DIALOG_ABOUT", hwnd, classes::ABOUTDLGPROC);
            IsHelpAbout = 0;
            break;
        case kCmdOpen:
            OpenSignalCommand(hwnd);
            break;
        case kCmdSaveAs:
            SaveSignal();
            break;
        case kCmdExit:
            // Reaches MAINWNDPROC directly, where PostQuitMessage ends the message loop.
            SendMessage(hwnd, WM_DESTROY, 0, 0);
            break;
        case kCmdAutoKor:
            AutoKor();
            break;
        case kCmdKorKor:
            KorKor();
            break;
        case kCmdTeorSum:
            // There is no theoretical sum for an empty table or for a process from a file. The
            // size is tested first, so getT(0) is asked only when a law exists.
            if (ZT.getSize() == 0 || ZT.getT(0) == ZAK_FILE) {
                MessageBox(nullptr, kNoTheory, nullptr, MB_TASKMODAL);
                break;
            }
            Val();
            TeorZakSum();
            ShowPopup(kSlotTeorSum);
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
            nWidth[kSlotMain] = static_cast<int16_t>(LOWORD(lParam));
            nHeight[kSlotMain] = static_cast<int16_t>(HIWORD(lParam));
            MoveWindow(Hwnd[kSlotPicture], 0, 0, nWidth[kSlotMain], 100, TRUE);
            // The picture strip keeps a fixed height of 100 and the table takes the rest: a client
            // height of 500 leaves it 400.
            MoveWindow(Hwnd[kSlotTable], 0, 100, nWidth[kSlotMain], nHeight[kSlotMain] - 100, TRUE);
            return 0;
        case WM_GETMINMAXINFO:
            // Limits the outer size while dragging, which keeps the height left for the table
            // positive.
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {600, 400};
            return 0;
        case WM_COMMAND:
            // The low word is the command id; the notification code in the high word is not used.
            Command(hwnd, LOWORD(wParam));
            return 0;
        case WM_KEYDOWN:
            // Keys the table does not use go on to the default handling.
            if (TableKey(static_cast<UINT>(wParam))) return 0;
            return DefWindowProc(hwnd, msg, wParam, lParam);
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
