/*
 * Shows the simulation settings held in global variables and, on OK, replaces them as a whole. The
 * command handler first reads every field into locals, then checks them group by group, and the
 * first failure shows a message and leaves the dialog open with the globals unchanged. Only after
 * all checks does it resize the model, and only after a successful resize does it store the
 * remaining scales, mark the old results as gone and close.
 */
#include "lq8/d_params.h"

#include "classes/floatio.h"
#include "lq8/d_float.h"
#include "lq8/models.h"
#include "lq8/spectr.h"
#include "lq8/vars.h"
#include "platform/win/core/messages.h"
#include "platform/win/ui/dialog.h"
#include "platform/win/ui/msgbox.h"

namespace lq8 {

using namespace win;

namespace {

// The point counts of the radio buttons 102 ... 107.
constexpr int16_t kCounts[6] = {128, 256, 512, 1024, 2048, 4096};

void Refuse(const char* text) {
    // With no owner window given, MB_TASKMODAL is what blocks the program's other windows until
    // the message is closed.
    MessageBox(nullptr, text, nullptr, MB_TASKMODAL);
}

bool Finite(float v) {
    return classes::IsFiniteFloat(v);
}

}  // namespace

BOOL PARAMSDLGPROC(HWND hdlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG: {
            // Stays 0 when Npixel is none of the six counts, and then no button is selected.
            int checked = 0;
            for (int i = 0; i < 6; ++i)
                if (Npixel == kCounts[i]) checked = 102 + i;
            if (checked) CheckRadioButton(hdlg, 102, 107, checked);
            SetDlgItemInt(hdlg, 109, static_cast<UINT>(int(NN)), TRUE);
            SetDlgItemFloat(hdlg, 111, X1);
            SetDlgItemFloat(hdlg, 116, Y0);
            SetDlgItemFloat(hdlg, 117, Y1);
            SetDlgItemFloat(hdlg, 114, NE_UMin);
            SetDlgItemFloat(hdlg, 115, NE_UMax);
            return TRUE;
        }
        case WM_COMMAND: {
            if (LOWORD(wParam) != 108) return FALSE;
            BOOL translated = FALSE;
            const int n = static_cast<int>(GetDlgItemInt(hdlg, 109, &translated, TRUE));
            const float t = GetDlgItemFloat(hdlg, 111);
            const float y0 = GetDlgItemFloat(hdlg, 116);
            const float y1 = GetDlgItemFloat(hdlg, 117);
            const float u0 = GetDlgItemFloat(hdlg, 114);
            const float u1 = GetDlgItemFloat(hdlg, 115);
            // Starting from the current count keeps the size when no button is checked.
            int16_t count = Npixel;
            for (int i = 0; i < 6; ++i)
                if (IsDlgButtonChecked(hdlg, 102 + i)) count = kCounts[i];
            // A value that is not a finite number fails the check it belongs to.
            if (!(Finite(u0) && Finite(u1) && u0 < u1)) {
                Refuse("Некорректно задан масштаб Н.Э.");
                return TRUE;
            }
            // A duration so short that the spectrum's lines leave float is
            // refused like a zero one.
            if (!(Finite(t) && 0 < t && SpectrumFitsFloat(count, t))) {
                Refuse("Некорректно задан масштаб cигнала");
                return TRUE;
            }
            if (!(Finite(y0) && Finite(y1) && y0 < y1)) {
                Refuse("Некорректно задан масштаб теоретических законов");
                return TRUE;
            }
            // The range is tested on the int, before the narrowing to int16_t below: 65539 would
            // otherwise turn into 3 and pass.
            if (!translated || n < 3 || n > 128) {
                Refuse("Некорректно задано число точек для гистограммы");
                return TRUE;
            }
            // Every buffer and object is sized anew, all together, so the
            // realisation and every result are gone.
            const int16_t oldNN = NN;
            const float oldU0 = NE_UMin, oldU1 = NE_UMax;
            // The point count and the element's scale are in place before ResizeModel runs and are
            // put back if it fails, so the old values are saved first.
            NN = static_cast<int16_t>(n);
            NE_UMin = u0;
            NE_UMax = u1;
            if (!ResizeModel(count)) {
                NN = oldNN;
                NE_UMin = oldU0;
                NE_UMax = oldU1;
                Refuse("Недостаточно памяти");
                return TRUE;
            }
            // The time scale starts at 0, so the duration t is also its right end.
            X0 = 0;
            X1 = t;
            Y0 = y0;
            Y1 = y1;
            IsModeled = 0;
            IsSignalConverted = 0;
            EndDialog(hdlg, 0);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

}  // namespace lq8
