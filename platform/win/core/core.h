// Inside the windowing layer: the state of the layer, made of its parts
// (window table, message queue, input, dragging, composition, drawing
// objects), and what the layer's units share. Only the layer's own units
// include this.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/host/screen.h"
#include "platform/win/core/composition.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/gdi_table.h"
#include "platform/win/core/handles.h"
#include "platform/win/core/input_state.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/message_queue.h"
#include "platform/win/core/region.h"
#include "platform/win/core/window.h"
#include "platform/win/core/window_table.h"

namespace win {

// ---- The layer's state ---------------------------------------------------------------

// The layer's state, one part per concern.
struct Layer {
    Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    ~Layer();  // frees the drawing objects and contexts the program did not

    // The screen (the system font is built in: gfx::BakedFace::System).
    std::unique_ptr<host::Screen> screen;
    bool exitAtScriptEnd = true;
    std::string title = "LQ8";
    std::string program = "lq8";
    bool pictureNotice = false;  // the host title shows where a picture went

    // What is built on the core: class registrars, stop hooks and the hooks
    // of the menu bar and of script actions.
    std::vector<void (*)()> registrars;
    std::vector<void (*)()> stopHooks;
    bool registrarsRun = false;
    MenuBarHooks menuHooks;
    ScriptCommandHandler scriptHandler;

    WindowTable windows;
    MessageQueue messages;
    InputState input;
    DragState drag;
    Composition comp;
    GdiTable gdi;
};

extern Layer* gLayer;  // the state, made on first use
Layer& MakeLayer();
inline Layer& L() {
    return gLayer ? *gLayer : MakeLayer();
}
inline bool HaveLayer() {
    return gLayer != nullptr;
}
void EnsureScreen();  // opens the screen from the environment if not started
const gfx::Face& Face();
void RunRegistrars();

// Handles.
Window* W(HWND hwnd);  // null unless live
inline HWND H(const Window* w) {
    return w ? w->handle : nullptr;
}
// The handles of windows, for a walk that may destroy some of them.
std::vector<HWND> Handles(const std::vector<Window*>& windows);
DeviceContext* DC(HDC hdc);
GdiRecord* Obj(HGDIOBJ object);  // null unless live (stock objects included)
template <typename Handle>
Handle GdiHandle(const GdiRecord* o) {
    return static_cast<Handle>(o ? o->handle : nullptr);
}

// Geometry.
struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
};
int FrameWidth(const Window* w);  // border or frame, each side
bool HasCaption(const Window* w);
Insets NonClient(const Window* w);        // frame, caption and menu bar
gfx::Rect ClientRect(const Window* w);    // (0, 0, width, height) of the client area
gfx::Point StoreOrigin(const Window* w);  // window's top left in its store
gfx::Point StoreClientOrigin(const Window* w);
gfx::Point ScreenClientOrigin(const Window* w);
gfx::Rect ScreenRect(const Window* w);
Window* TopLevel(Window* w);
bool VisibleChain(const Window* w);  // the window and every parent shown
bool EnabledChain(const Window* w);
Region VisibleRegion(Window* w, bool whole);  // in store pixels
Window* TopLevelAt(gfx::Point screen);        // highest visible top-level window there
Window* WindowAt(gfx::Point screen);          // deepest visible window there
void UpdateMenuHeight(Window* w);
// The boxes in the caption of a top-level window, in window coordinates;
// empty where its style has none.
struct CaptionBoxes {
    gfx::Rect system, minimize, maximize;
};
CaptionBoxes CaptionBoxesOf(const Window* w);

// Icons of minimized windows (icons.cpp).
gfx::Rect IconArea(const Window* w);     // picture and title on the screen; empty without an icon
Window* IconAt(gfx::Point screen);       // the icon there, the latest one above
int FreeIconSlot();                      // the first place along the bottom no icon takes
void IconChanged(Window* w);             // its picture and title are drawn again
gfx::Point IconOrigin(const Window* w);  // the top left of its picture
// Puts the picture's top left at AT, kept on the screen; the icon leaves its
// place along the bottom.
void MoveIcon(Window* w, gfx::Point at);
// Draws the icons where AREA (screen pixels the desktop shows) meets them.
void DrawIcons(gfx::Bitmap& screen, const Region& area);

// Painting.
void Invalidate(Window* w, const gfx::Rect& clientRect, bool erase);
// W and its descendants there; FRAMES: their frames too (where they were lost).
void InvalidateSubtree(Window* w, const gfx::Rect& clientRect, bool frames);
void InvalidateAll(Window* w);  // whole client and frame of w and all descendants
void ExposeArea(Window* parent, const gfx::Rect& clientRect);
void MarkScreenDirty(const gfx::Rect& screenRect);
void MarkStoreDirty(Window* top, const gfx::Rect& storeRect);
bool NeedsPaint(const Window* w);
Window* FindWindowToPaint(Window* within);
void PaintFrames();
void PaintFrame(Window* w);
LRESULT SendPaint(Window* w);
void Compose();
// The clip of a context split by target (see ClipPart), made again when the
// clip, the target or the layout has changed since.
const std::vector<ClipPart>& MakeParts(DeviceContext* dc);
inline const std::vector<ClipPart>& Parts(DeviceContext* dc) {
    if (dc->partsClip != 0 && dc->partsClip == dc->clip.version() &&
        dc->partsEpoch == L().comp.layoutEpoch && dc->partsTarget == dc->target)
        return dc->parts;
    return MakeParts(dc);
}
// A region of top's store pixels split by target. Pending composition in the
// screen parts is done first, so drawing there lands on the right pixels.
std::vector<ClipPart> ScreenParts(Window* top, const Region& storeClip);
// Before what covers which window changes: every store brought up to date.
void SyncStores();
void SyncStore(Window* top);  // the one store, before its pixels are read
void LayoutChanged();         // after the change
HDC MakeWindowDC(Window* w, bool whole);
// The store of a top-level window, made (of its size, the window colour) when
// it is first wanted: shown, drawn into or read. A window that is never shown
// costs no store.
gfx::Bitmap& EnsureStore(Window* top);
void SelectDefaults(DeviceContext* dc);        // the stock pen, brush and font
HDC AddDC(std::unique_ptr<DeviceContext> dc);  // into the table, with its handle
void FreeDC(DeviceContext* dc);

// Window management.
void SendNcDestroy(HWND hwnd);  // to the window's descendants, then to it
void SetWindowRect(Window* w, const gfx::Rect& r, bool repaint);
void Activate(Window* w, WPARAM how);
void ActivateNext(Window* leaving);
// Alt+F6 and Ctrl+F6: activates the visible window of the program that
// follows the active one in the order they were made (BACKWARDS: precedes).
void SwitchWindow(bool backwards);
void BringToTop(Window* w);
// Shows a hidden top-level window or child where it lies in the z-order.
// NOTIFY: WM_SHOWWINDOW first (a window coming back from its icon gets none).
void Reveal(Window* w, bool notify);
MINMAXINFO QueryMinMax(Window* w);
int HitTest(Window* top, gfx::Point screen);
// The system box of a top-level window with WS_SYSMENU, in screen
// coordinates; for a minimized window, its icon.
gfx::Rect SystemBoxRect(const Window* top);
// Drops the system menu of w (through the menu bar hooks).
void OpenSystemMenu(Window* w);
// R offset by (DX, DY) and then moved the least so that the caption of a
// window of that rectangle stays where the mouse reaches it on the screen.
gfx::Rect CaptionReachable(const gfx::Rect& r, int64_t dx = 0, int64_t dy = 0);
void BeginDrag(Window* w, int hit);
// Moves (or sizes) w with the arrow keys until Enter, Esc or a press.
void KeyboardMoveSize(Window* w, bool sizing);

// Input.
void TranslateEvent(const host::Event& e);
void PostInternal(Window* w, UINT msg, WPARAM wp, LPARAM lp, DWORD serial = 0);

// Colours.
gfx::Rgb ToRgb(COLORREF c);
COLORREF SysColor(int index);
BrushImpl* BrushFromHandle(HBRUSH brush);  // resolves (HBRUSH)(COLOR_x + 1)

// Text.
std::u32string Chars(const char* text, int count);  // count < 0: up to the zero
void CopyChars(const std::string& text, char* buffer, int maxChars, int* copied);

}  // namespace win
