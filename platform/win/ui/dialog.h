// Modal dialogs from templates, and the calls that move values in and out of
// their controls.
//
//   BOOL MAXFQDLGPROC(HWND hdlg, UINT msg, WPARAM wParam, LPARAM lParam) {
//       if (msg == WM_INITDIALOG) { SetDlgItemText(hdlg, 101, "10.000"); return TRUE; }
//       if (msg == WM_COMMAND && LOWORD(wParam) == 102) { EndDialog(hdlg, 1); return TRUE; }
//       return FALSE;
//   }
//   win::DialogBox(hInst, "DIALOG_MAXFQ", hwnd, MAXFQDLGPROC);
//
// A dialog is a popup with a caption and a modal frame and no system menu,
// placed by its template in dialog units relative to its owner's client area
// (the screen when it has no owner) and kept on the screen. While it runs,
// the other windows take no input. Keyboard: Tab and Shift+Tab walk the
// controls with WS_TABSTOP, the arrows walk a group of radio buttons, Enter
// presses the focused push button or else the default one (IDOK when there is
// none), Esc sends IDCANCEL. The dialog procedure returns TRUE for a message
// it handled; WM_INITDIALOG returning TRUE puts the focus on the first control
// with WS_TABSTOP.
#pragma once

#include "platform/win/core/resource.h"
#include "platform/win/core/types.h"
#include "platform/win/ui/controls/controls.h"
#include "platform/win/ui/msgbox.h"

namespace win {

using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// Runs the dialog NAME (or MAKEINTRESOURCE(id)) and returns what EndDialog
// was given; -1 when there is no such template or the dialog cannot be made.
int DialogBox(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc);
// The same with PARAM as the lParam of WM_INITDIALOG.
int DialogBoxParam(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc, LPARAM param);
int DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate& dialog, HWND owner,
                           DLGPROC proc, LPARAM param);
// Ends the dialog once its procedure returns; RESULT goes to DialogBox.
BOOL EndDialog(HWND dialog, int result);
// What the dialog does with a message its procedure did not handle.
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
// Carries out the dialog keys (Tab, arrows, Enter, Esc) of MSG if it is for
// DIALOG or one of its controls; TRUE when it did.
BOOL IsDialogMessage(HWND dialog, MSG* msg);

BOOL SetDlgItemText(HWND dialog, int id, const char* text);
// At most maxChars - 1 characters and a terminating NUL (the buffer holds 4
// bytes per character); returns the characters copied.
UINT GetDlgItemText(HWND dialog, int id, char* buffer, int maxChars);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The field's text as a 16-bit integer: blanks, an optional sign, digits and
// blanks. Anything else, or a value out of the 16-bit range, gives 0 with
// *translated FALSE.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
// Checks CHECK and unchecks the other buttons FIRST..LAST.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
// The next (or previous) enabled, visible control with WS_TABSTOP after CONTROL.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) control of CONTROL's group (groups start at WS_GROUP).
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Dialog units of the rectangle to pixels.
BOOL MapDialogRect(HWND dialog, RECT* rect);

}  // namespace win
