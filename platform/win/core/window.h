// Windows, messages and painting: the core of the windowing layer.
//
// One thread, one queue. SendMessage calls the window procedure at once;
// PostMessage queues; GetMessage hands out posted messages first, then the
// quit message, then WM_PAINT for a visible window whose update region is not
// empty, and when nothing is left it composes the screen, presents it and
// waits for the user's input (or the next action of an input script).
//
// Windows form a tree. A top-level window (overlapped or popup) has a backing
// store; its children draw into it, each clipped to its own visible part, so a
// parent's painting never covers its children. The screen is composed from the
// stores in z-order. Owned popups stay above their owner; WS_EX_TOPMOST
// windows (menus) stay above all others.
//
// Texts are UTF-8. Character counts (TextOut, GetTextExtentPoint,
// GetWindowText, WM_GETTEXT) count characters, never bytes: a buffer for N
// characters must hold 4 * N bytes (kMaxUtf8Bytes * N).
//
// Extension points for the menus, dialogs and controls built on this core:
// - Menu bar: SetMenuBarHooks() installs the code that sizes, draws and tracks
//   a window's menu bar. A top-level window whose HMENU is not null (from
//   CreateWindow, SetMenu, or its class's menu name through hooks.load)
//   reserves hooks.height() pixels below its caption; the layer calls
//   hooks.paint() with a window DC whenever the frame is drawn, and routes a
//   left press on the bar to hooks.track() (through WM_NCLBUTTONDOWN/HTMENU),
//   F10 / Alt / Alt+letter to hooks.keyboard() (through WM_SYSCOMMAND/SC_KEYMENU).
//   DrawMenuBar() asks for the height again and redraws the bar.
// - Message filters: AddMessageFilter() registers a function that sees every
//   message DispatchMessage is given before its window procedure does, and can
//   consume it (dialog keyboard navigation, menu keys). RunModalLoop() runs a
//   nested loop with its own filter until a flag is set, with the other
//   top-level windows disabled (dialogs, message boxes, menu tracking).
// - Script actions: SetScriptCommandHandler() receives the `menu` and `control`
//   lines of an input script, in the loop of the window that is waiting.
// - Built-in window classes: the control classes register themselves with
//   RegisterClass (global classes: any instance finds them); the layer calls
//   the functions given to AddClassRegistrar() once, before the first window is
//   created.
// - Extensions: the UI library (controls, dialogs, menus, message boxes)
//   registers itself with AddLayerExtension() and is installed on each start;
//   AddStopHook() lets it free what it keeps when the layer stops. The core
//   never calls the UI otherwise.
// - Window state: SetWindowState() keeps a class's per-window state with the
//   window's record; it goes when the window does.
// - Capture (SetCapture), focus (SetFocus), enabling (EnableWindow), the child
//   id (GetDlgCtrlID, GetDlgItem), extra window bytes and a user slot
//   (SetWindowLongPtr with cbWndExtra offsets or GWL_USERDATA), properties
//   (SetProp), system font metrics (GetTextMetrics, GetDialogBaseUnits) and
//   the 3-D frames of buttons and fields (gdi.h: Draw3dRect, DrawButtonFrame).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/win/core/messages.h"
#include "platform/win/core/types.h"

namespace host {
struct ScriptCommand;
}

namespace win {

constexpr int kMaxUtf8Bytes = 4;  // bytes a character can take in UTF-8

// ---- Classes ------------------------------------------------------------------
// Registers a window class; 0 when the name is taken or the procedure missing.
// Class names compare without regard to ASCII case.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(const char* className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, const char* className, WNDCLASS* out);
// Copies the class name of a window (up to maxChars - 1 characters).
int GetClassName(HWND hwnd, char* buffer, int maxChars);

// ---- Creating and destroying ------------------------------------------------------
// x, y, width, height: CW_USEDEFAULT lets the layer choose (top-level windows
// cascade; the first overlapped window fills most of the screen). For a child,
// menuOrId is its id: (HMENU)(intptr_t)id. For a popup, parent is the owner;
// a child given as owner stands for its top-level window.
// Messages while creating: WM_GETMINMAXINFO (top-level), WM_NCCREATE,
// WM_CREATE, WM_SIZE, WM_MOVE; then, for WS_VISIBLE, as ShowWindow(SW_SHOW).
HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                  void* param);
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menuOrId,
                    HINSTANCE instance, void* param);
// Destroys the window, its owned windows and its children: WM_DESTROY parent
// first, WM_NCDESTROY children first. Handles of destroyed windows are refused
// from then on.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

// ---- Window procedures and messages ----------------------------------------------
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// hwnd null posts a message to the loop itself (DispatchMessage ignores it).
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// 0 for WM_QUIT (and when an input script of a test ends), otherwise nonzero.
// hwnd filters by a window and its descendants; min/max by message (0, 0: all).
BOOL GetMessage(MSG* msg, HWND hwnd, UINT min, UINT max);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT min, UINT max, UINT removeFlags);
// Posts WM_CHAR for the characters a WM_KEYDOWN types (and control codes for
// Enter, Esc, Backspace, Tab, Ctrl+letter), WM_SYSCHAR for Alt+letter.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
// Waits until a message is there (input, posted, or a window to paint).
BOOL WaitMessage();

// A filter sees each message DispatchMessage is given before the window
// procedure; returning true consumes it. The latest filter is asked first.
using MessageFilter = std::function<bool(MSG&)>;
int AddMessageFilter(MessageFilter filter);  // returns a key for RemoveMessageFilter
void RemoveMessageFilter(int key);

// Runs a nested message loop until `done` becomes true or WM_QUIT arrives (the
// quit message is posted again for the outer loop). While it runs, every other
// top-level window that is enabled is disabled (modal's own owned windows
// excepted), and is enabled again afterwards; modal is shown and activated.
// filter (may be empty) is asked first for each message, before the filters of
// AddMessageFilter. Returns false when the loop ended by WM_QUIT.
bool RunModalLoop(HWND modal, const bool& done, const MessageFilter& filter = {});
// Depth of RunModalLoop nesting (0 in the program's own loop).
int ModalDepth();

// ---- Showing, placing, relations ---------------------------------------------------
BOOL ShowWindow(HWND hwnd, int cmd);  // returns the previous visibility
BOOL IsWindowVisible(HWND hwnd);      // the window and all its parents are shown
BOOL IsZoomed(HWND hwnd);             // maximized
BOOL IsIconic(HWND hwnd);             // minimized: shown as an icon on the desktop
// x, y in the parent's client coordinates (screen for top-level windows);
// width and height of the whole window.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL BringWindowToTop(HWND hwnd);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
BOOL GetClientRect(HWND hwnd, RECT* rect);  // (0, 0, client width, client height)
BOOL ClientToScreen(HWND hwnd, POINT* pt);
BOOL ScreenToClient(HWND hwnd, POINT* pt);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);  // null: the screen
HWND WindowFromPoint(POINT screenPt);                                // deepest visible window there
HWND ChildWindowFromPoint(HWND parent, POINT clientPt);              // parent itself when no child
HWND GetParent(HWND hwnd);  // the parent of a child, the owner of a popup
HWND GetWindow(HWND hwnd, UINT relation);
BOOL IsChild(HWND parent, HWND hwnd);  // hwnd is a descendant of parent
HWND GetTopLevel(HWND hwnd);           // the top-level window a window lies in

// ---- Text, ids and data ------------------------------------------------------------
BOOL SetWindowText(HWND hwnd, const char* text);  // sends WM_SETTEXT
// Copies at most maxChars - 1 characters and a terminating zero; returns the
// characters copied. The buffer must hold kMaxUtf8Bytes * maxChars bytes.
int GetWindowText(HWND hwnd, char* buffer, int maxChars);
int GetWindowTextLength(HWND hwnd);  // in characters
std::string GetWindowTextString(HWND hwnd);

int GetDlgCtrlID(HWND hwnd);           // the id of a child
HWND GetDlgItem(HWND parent, int id);  // the first direct child with that id

LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
WORD GetWindowWord(HWND hwnd, int index);
WORD SetWindowWord(HWND hwnd, int index, WORD value);
BOOL SetProp(HWND hwnd, const char* name, LONG_PTR value);
LONG_PTR GetProp(HWND hwnd, const char* name);
LONG_PTR RemoveProp(HWND hwnd, const char* name);

// State that a window class (a control, the dialog) keeps with each of its
// windows under a key of its own; it goes with the window's record.
struct WindowState {
    virtual ~WindowState() = default;
};
// The state under KEY, or null (none yet, or a handle the layer refuses).
WindowState* FindWindowState(HWND hwnd, const void* key);
// Keeps STATE under KEY (replacing what was there) and gives it; null for a
// handle the layer refuses (the state is then dropped).
WindowState* SetWindowState(HWND hwnd, const void* key, std::unique_ptr<WindowState> state);
void RemoveWindowState(HWND hwnd, const void* key);

// ---- Input state -------------------------------------------------------------------
HWND SetFocus(HWND hwnd);  // returns the window that had the focus
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL EnableWindow(HWND hwnd, BOOL enable);  // returns TRUE when it was disabled
BOOL IsWindowEnabled(HWND hwnd);
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
// High bit set while the key (VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON, ...) is down.
int16_t GetKeyState(int vk);
BOOL GetCursorPos(POINT* pt);

// ---- Menus on windows -----------------------------------------------------------
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);  // re-lays the frame; the old menu is not destroyed
BOOL DrawMenuBar(HWND hwnd);
// Rectangle of the menu bar in window coordinates (empty without a menu).
RECT GetMenuBarRect(HWND hwnd);

struct MenuBarHooks {
    // Height of the bar of `window` for a bar of the given width (one row or more).
    std::function<int(HWND window, HMENU menu, int width)> height;
    // Draws the bar into `bar` (window coordinates) with a window DC.
    std::function<void(HWND window, HMENU menu, HDC dc, const RECT& bar)> paint;
    // The left button went down on the bar at a screen point: track the menu.
    std::function<void(HWND window, HMENU menu, POINT screen)> track;
    // Keyboard: key 0 for F10 or Alt alone, else the character typed with Alt.
    std::function<void(HWND window, HMENU menu, UINT key)> keyboard;
    // The menu of a class's menu name (CreateWindow of a class with lpszMenuName).
    std::function<HMENU(HINSTANCE instance, const char* name)> load;
    // A window is destroyed with its menu.
    std::function<void(HMENU menu)> destroy;
    // The system menu of a window with WS_SYSMENU, dropped below BOX (the
    // system box, or the icon of a minimized window; screen coordinates); the item chosen comes
    // back to the window as WM_SYSCOMMAND with its SC_ code.
    std::function<void(HWND window, RECT box)> systemMenu;
};
void SetMenuBarHooks(MenuBarHooks hooks);

// ---- Script actions and built-in classes ------------------------------------------
using ScriptCommandHandler = std::function<void(const host::ScriptCommand& command)>;
void SetScriptCommandHandler(ScriptCommandHandler handler);
void AddClassRegistrar(void (*registrar)());
// What is built on the core (the UI library) registers its install function
// once per process, usually from a static initializer; the layer calls it on
// every start, before the class registrars. Returns true (for initializers).
bool AddLayerExtension(void (*install)());
// StopLayer calls the hooks after every window got WM_NCDESTROY and before the
// records go, so what is built on the core lets go of what it keeps (menus,
// accelerators). Hooks are given on each start: a stop forgets them.
void AddStopHook(void (*hook)());

// ---- Painting ----------------------------------------------------------------------
// rect in client coordinates, null for the whole client area. A parent's
// invalidation does not reach its children (they are never painted over).
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sends WM_PAINT at once to the window, then to its descendants, that have
// something to repaint.
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, UINT flags);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);        // the client area, clipped to its visible part
HDC GetWindowDC(HWND hwnd);  // the whole window, frame included
int ReleaseDC(HWND hwnd, HDC hdc);
HWND WindowFromDC(HDC hdc);  // the window a context draws in; null for a memory context

// ---- System -------------------------------------------------------------------------
int GetSystemMetrics(int index);
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);  // stock brushes: never deleted
// LOWORD: average character width, HIWORD: line height of the system font.
LONG GetDialogBaseUnits();
HICON LoadIcon(HINSTANCE instance, const char* name);      // IDI_APPLICATION
HCURSOR LoadCursor(HINSTANCE instance, const char* name);  // IDC_ARROW
HCURSOR SetCursor(HCURSOR cursor);
void MessageBeep(UINT type);
// Copies string `id` of the registry (resource.h) into buffer, at most
// maxChars - 1 characters; returns the characters copied (0 when missing).
int LoadString(HINSTANCE instance, UINT id, char* buffer, int maxChars);

}  // namespace win
