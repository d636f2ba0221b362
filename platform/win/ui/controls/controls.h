// The built-in controls: window classes "button", "static", "edit",
// "scrollbar" and "listbox", written against the layer like any program's
// window class. Their styles are in platform/win/core/resource.h.
#pragma once

#include "platform/win/core/types.h"

namespace win {

// Registers the control classes (the layer calls it before the first window
// is made; calling it again does nothing).
void RegisterControlClasses();

// ---- Dialog codes (WM_GETDLGCODE) --------------------------------------------
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// ---- Buttons ----------------------------------------------------------------------
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;  // wParam: BST_CHECKED or BST_UNCHECKED
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;  // wParam: TRUE shows the button pressed
constexpr UINT BM_SETSTYLE = 0x00F4;  // wParam: BS_PUSHBUTTON or BS_DEFPUSHBUTTON; lParam: redraw
constexpr UINT BM_CLICK = 0x00F5;     // as a click of the mouse
constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
constexpr LRESULT BST_PUSHED = 0x0004;
constexpr LRESULT BST_FOCUS = 0x0008;
constexpr WORD BN_CLICKED = 0;

// ---- Edit fields ------------------------------------------------------------------
constexpr UINT EM_GETSEL = 0x00B0;     // result: MAKELONG(start, end) in characters
constexpr UINT EM_SETSEL = 0x00B1;     // wParam: start, lParam: end (-1: the end of the text)
constexpr UINT EM_LIMITTEXT = 0x00C5;  // wParam: most characters (0: the default 30000)
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;

// ---- List boxes -------------------------------------------------------------------
constexpr UINT LB_ADDSTRING = 0x0180;     // lParam: const char*; result: the index
constexpr UINT LB_DELETESTRING = 0x0182;  // wParam: the index
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;   // wParam: the index, -1 for none
constexpr UINT LB_GETCURSEL = 0x0188;   // LB_ERR when nothing is selected
constexpr UINT LB_GETTEXT = 0x0189;     // wParam: the index; lParam: char* (4 bytes per character)
constexpr UINT LB_GETTEXTLEN = 0x018A;  // in characters
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;  // wParam: start after (-1: from the top); lParam: text
constexpr LRESULT LB_ERR = -1;
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;

// ---- Scroll bars ------------------------------------------------------------------
// A scroll bar control tells its parent with WM_VSCROLL (vertical) or
// WM_HSCROLL: wParam the SB_ code, LOWORD(lParam) the position for
// SB_THUMBTRACK and SB_THUMBPOSITION, HIWORD(lParam) the control's id. It does
// not move by itself (except its thumb while dragged): the parent answers with
// SetScrollPos.
constexpr UINT SBM_SETPOS = 0x00E0;
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;
constexpr UINT SBM_GETRANGE = 0x00E3;
// bar: SB_CTL (the window is a scroll bar control). Returns the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max);

}  // namespace win
