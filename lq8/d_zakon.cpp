/*
 * Edits the parameters of one law through eight dialogs that differ only in their control ids.
 * Each public procedure hands its constant LawFields to LawDlg, which loads the fields from the
 * table object passed as creation parameter and, on OK, checks and stores them. The table pointer
 * is a single static shared by all eight, so one law dialog can be open at a time. FindLawDialog
 * maps a law's kind to its resource name and procedure.
 */
#include "lq8/d_zakon.h"

#include "lq8/d_float.h"
#include "lq8/table.h"
#include "platform/win/core/messages.h"
#include "platform/win/ui/dialog.h"
#include "platform/win/ui/msgbox.h"

namespace lq8 {

using namespace win;

namespace {

// The fields of a law's dialog: the edit holding each parameter (0: the law
// has no such parameter) and the id of "OK".
struct LawFields {
    // Selects the rule CheckLawParams applies, and is stored in the table with the parameters.
    int16_t kind;
    int p1, p2, p3;
    int ok;
};

// The table object of the open dialog.
ZAKONTABLE* zt = nullptr;

BOOL LawDlg(const LawFields& f, HWND hdlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            // Kept for the commands that follow, whose lParam does not carry the table.
            zt = reinterpret_cast<ZAKONTABLE*>(lParam);
            if (f.p1) SetDlgItemFloat(hdlg, f.p1, zt->getP1());
            if (f.p2) SetDlgItemFloat(hdlg, f.p2, zt->getP2());
            if (f.p3) SetDlgItemFloat(hdlg, f.p3, zt->getP3());
            return TRUE;
        case WM_COMMAND: {
            if (LOWORD(wParam) != f.ok || zt == nullptr) return FALSE;
            // A parameter the law lacks is passed to the check as 0.
            const float p1 = f.p1 ? GetDlgItemFloat(hdlg, f.p1) : 0.0f;
            const float p2 = f.p2 ? GetDlgItemFloat(hdlg, f.p2) : 0.0f;
            const float p3 = f.p3 ? GetDlgItemFloat(hdlg, f.p3) : 0.0f;
            // All values are read and checked before the first setter runs, so a refused set
            // leaves the table as it was and the dialog open for correction.
            if (!CheckLawParams(f.kind, p1, p2, p3)) {
                MessageBox(nullptr, kBadParamsText, nullptr, MB_TASKMODAL);
                return TRUE;
            }
            zt->setT(f.kind);
            // Only parameters the law has are written; the others keep what the table held.
            if (f.p1) zt->setP1(p1);
            if (f.p2) zt->setP2(p2);
            if (f.p3) zt->setP3(p3);
            EndDialog(hdlg, 0);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

constexpr LawFields kRavnom{ZAK_RAVNOM, 101, 102, 0, 103};
constexpr LawFields kNormal{ZAK_NORMAL, 101, 102, 0, 103};
// Ids have a meaning only within one dialog: here 102 is OK, while in the two-parameter laws above
// it is the second edit.
constexpr LawFields kExponent{ZAK_EXPONENT, 101, 0, 0, 102};
constexpr LawFields kArcsin{ZAK_ARCSIN, 101, 102, 103, 104};
constexpr LawFields kPuasson{ZAK_PUASSON, 101, 0, 0, 102};
constexpr LawFields kVeybul{ZAK_VEYBUL, 101, 102, 0, 103};
constexpr LawFields kSynchro{ZAK_SYNCHRO, 101, 102, 103, 104};
// The level U is the left field 102, the number of changes K the right 101.
constexpr LawFields kFoto{ZAK_FOTO, 102, 101, 0, 103};

}  // namespace

// A dialog procedure has a fixed signature with no room for the field description, so each law
// needs its own small function to supply it.
BOOL ZRAVDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    return LawDlg(kRavnom, h, m, w, l);
}
BOOL ZNORDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    return LawDlg(kNormal, h, m, w, l);
}
BOOL ZEXPDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    return LawDlg(kExponent, h, m, w, l);
}
BOOL ZARCDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    return LawDlg(kArcsin, h, m, w, l);
}
BOOL ZPUADLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    return LawDlg(kPuasson, h, m, w, l);
}
BOOL ZVEYDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    return LawDlg(kVeybul, h, m, w, l);
}
BOOL ZSYNCHRODLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    return LawDlg(kSynchro, h, m, w, l);
}
BOOL ZFOTODLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    return LawDlg(kFoto, h, m, w, l);
}

// When the result is false, *out is left unwritten, so the caller must test the result before
// using it.
bool FindLawDialog(int kind, LawDialog* out) {
    switch (kind) {
        case ZAK_RAVNOM:
            *out = {"DIALOG_RAVNOM", ZRAVDLGPROC};
            return true;
        case ZAK_NORMAL:
            *out = {"DIALOG_NORMAL", ZNORDLGPROC};
            return true;
        case ZAK_EXPONENT:
            *out = {"DIALOG_EXPONENT", ZEXPDLGPROC};
            return true;
        case ZAK_ARCSIN:
            *out = {"DIALOG_ARCSIN", ZARCDLGPROC};
            return true;
        case ZAK_PUASSON:
            *out = {"DIALOG_PUASSON", ZPUADLGPROC};
            return true;
        case ZAK_VEYBUL:
            *out = {"DIALOG_VEYBUL", ZVEYDLGPROC};
            return true;
        case ZAK_SYNCHRO:
            *out = {"DIALOG_SYNCHRO", ZSYNCHRODLGPROC};
            return true;
        case ZAK_FOTO:
            *out = {"DIALOG_FOTO", ZFOTODLGPROC};
            return true;
        default:
            return false;
    }
}

}  // namespace lq8
