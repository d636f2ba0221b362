/*
 * Lets the user edit the parameters of a nonlinear element through four dialogs that share one
 * procedure. Each public procedure passes Run its own element pointer and a function listing which
 * control edits which field; Run fills the controls from that list and, on OK, reads them back
 * through it. The element must outlive the dialog, since its fields are written directly.
 */
#include "lq8/d_ne.h"

#include <utility>
#include <vector>

#include "classes/ne.h"
#include "lq8/d_float.h"
#include "platform/win/core/messages.h"
#include "platform/win/ui/dialog.h"

namespace lq8 {

using namespace win;
using classes::NONLINEAR;

namespace {

struct Fields {
    int ok, cancel;
    std::vector<std::pair<int, float*>> edits;  // control id, field of the element
};

// The procedure the four dialogs share; NE is the element this dialog keeps
// from its creation parameter.
BOOL Run(NONLINEAR*& ne, Fields (*fields)(NONLINEAR&), HWND hdlg, UINT msg, WPARAM wParam,
         LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            // Only WM_INITDIALOG carries the element in lParam, so it is kept in the caller's
            // static for later commands.
            ne = reinterpret_cast<NONLINEAR*>(lParam);
            if (ne)
                for (auto [id, f] : fields(*ne).edits) SetDlgItemFloat(hdlg, id, *f);
            return TRUE;
        case WM_COMMAND: {
            if (ne == nullptr) return FALSE;
            const Fields fs = fields(*ne);
            const int id = LOWORD(wParam);
            if (id == fs.ok) {
                // The sole place where the element is written, so leaving by cancel needs no undo.
                for (auto [eid, f] : fs.edits) *f = GetDlgItemFloat(hdlg, eid);
                EndDialog(hdlg, 1);
                return TRUE;
            }
            // Esc of the dialog counts as "Отмена".
            if (id == fs.cancel || id == IDCANCEL) {
                EndDialog(hdlg, 0);
                return TRUE;
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}

Fields ExpFields(NONLINEAR& n) {
    return {114, 115, {{111, &n.EXP_IN}, {112, &n.EXP_IK}, {113, &n.EXP_UT}}};
}
Fields IntFields(NONLINEAR& n) {
    return {105, 106, {{101, &n.INT_UO}, {102, &n.INT_UN}, {103, &n.INT_P}, {104, &n.INT_A}}};
}
Fields PolFields(NONLINEAR& n) {
    Fields f{131, 132, {}};
    // Coefficient k belongs to control 140 + k, so POL_A[3] is edited in 143.
    for (int k = 0; k < classes::kNeCoefs; ++k) f.edits.emplace_back(140 + k, &n.POL_A[k]);
    return f;
}
Fields ThFields(NONLINEAR& n) {
    return {124, 125, {{121, &n.TH_SM}, {122, &n.TH_IN}, {123, &n.TH_EM}}};
}

}  // namespace

BOOL EXPDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    // The static belongs to this procedure, so the four dialogs do not overwrite each other's
    // element.
    static NONLINEAR* ne = nullptr;
    return Run(ne, ExpFields, h, m, w, l);
}
BOOL INTDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    static NONLINEAR* ne = nullptr;
    return Run(ne, IntFields, h, m, w, l);
}
BOOL POLDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    static NONLINEAR* ne = nullptr;
    return Run(ne, PolFields, h, m, w, l);
}
BOOL THDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) {
    static NONLINEAR* ne = nullptr;
    return Run(ne, ThFields, h, m, w, l);
}

}  // namespace lq8
