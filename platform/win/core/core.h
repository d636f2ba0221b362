// Inside the windowing layer: the window and drawing structures and the one
// state of the layer. Only the layer's own units include this.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/host/screen.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/handles.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/region.h"
#include "platform/win/core/window.h"

namespace win {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int clsExtra = 0;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;  // normalised ("#N" for a number); empty: none
};

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    DWORD style = 0;  // WS_VISIBLE, WS_DISABLED and WS_MAXIMIZE are kept in the flags below
    DWORD exStyle = 0;
    std::string text;
    Window* parent = nullptr;       // children only
    Window* owner = nullptr;        // top-level windows only
    std::vector<Window*> children;  // creation order: later ones lie above
    gfx::Rect rect;  // in the parent's client coordinates; on the screen for top-level windows
    int id = 0;
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
    std::vector<uint8_t> extra;
    LONG_PTR userData = 0;
    std::map<std::string, LONG_PTR> props;
    // What window classes keep with the window (SetWindowState), by key.
    std::vector<std::pair<const void*, std::unique_ptr<WindowState>>> states;
    bool visible = false;
    bool enabled = true;
    bool maximized = false;
    gfx::Rect restoreRect;
    int menuHeight = 0;  // rows of the menu bar, as hooks.height gave them

    gfx::Rect update;  // client coordinates; empty: nothing to paint
    bool erase = false;
    bool frameDirty = true;
    bool beganPaint = false;  // BeginPaint was called while handling WM_PAINT

    std::unique_ptr<gfx::Bitmap> store;  // top-level windows only
    // The lowest top-level window draws straight onto the screen where
    // nothing covers it (store pixels; see ScreenParts); `direct` bounds what
    // it drew there since its store was last brought up to date.
    Region onScreen;
    uint64_t onScreenEpoch = 0;
    gfx::Rect direct;

    bool IsChild() const { return parent != nullptr; }
    int Width() const { return rect.Width(); }
    int Height() const { return rect.Height(); }
};

struct DeviceContext;

// ---- Drawing objects ---------------------------------------------------------------

enum GdiKind { kGdiPen = 1, kGdiBrush, kGdiBitmap, kGdiFont };

// What every drawing object has: the layer's bookkeeping.
struct GdiRecord {
    explicit GdiRecord(int k) : gdiKind(k) {}
    virtual ~GdiRecord() = default;
    HGDIOBJ handle = nullptr;
    int gdiKind = 0;
    bool gdiStock = false;
    bool gdiDeleted = false;  // deleted while still selected: goes on release
    int gdiSelections = 0;
};

struct PenImpl : GdiRecord {
    PenImpl() : GdiRecord(kGdiPen) {}
    int style = 0;
    int width = 1;
    COLORREF color = 0;
};

struct BrushImpl : GdiRecord {
    BrushImpl() : GdiRecord(kGdiBrush) {}
    UINT style = BS_SOLID;
    int hatch = 0;
    COLORREF color = 0;
};

struct BitmapImpl : GdiRecord {
    BitmapImpl() : GdiRecord(kGdiBitmap) {}
    gfx::Bitmap pixels;
    bool mono = false;
    DeviceContext* selectedIn = nullptr;
};

struct FontImpl : GdiRecord {
    FontImpl() : GdiRecord(kGdiFont) {}
};

// A piece of a context's clip and the bitmap it is drawn into: the window's
// store, or the screen where the screen shows the store directly. `rect` is
// in the target's pixels; `shift` is added to store pixels to get there.
struct ClipPart {
    gfx::Rect rect;
    gfx::Bitmap* target = nullptr;
    gfx::Point shift;
};

struct DeviceContext {
    HDC handle = nullptr;
    enum class Kind { Window, Memory };
    Kind kind = Kind::Window;
    Window* window = nullptr;
    bool whole = false;  // the whole window (frame included), not only the client area
    gfx::Bitmap* target = nullptr;
    gfx::Point origin;  // where logical (0, 0) lies in the target
    Region clip;        // in target pixels
    PenImpl* pen = nullptr;
    BrushImpl* brush = nullptr;
    FontImpl* font = nullptr;
    BitmapImpl* bitmap = nullptr;  // memory DCs
    // A painter kept ready for the next primitive (set to one clip rectangle).
    std::optional<gfx::Painter> painter;
    gfx::Bitmap* painterTarget = nullptr;
    gfx::Rect painterClip;
    // The clip split by target, for the clip version and layout epoch it was made for.
    std::vector<ClipPart> parts;
    uint64_t partsClip = 0;
    uint64_t partsEpoch = 0;
    gfx::Bitmap* partsTarget = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    POINT pos;
};

// ---- The layer's state ---------------------------------------------------------------

constexpr UINT kScriptMessage = 0x03FF;  // a thread message: run the next script action

struct Layer {
    Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    ~Layer();  // frees the drawing objects and contexts the program did not

    std::unique_ptr<host::Screen> screen;
    std::unique_ptr<gfx::TrueTypeFace> face;
    bool exitAtScriptEnd = true;
    std::string title = "LQ8";

    std::vector<std::shared_ptr<WindowClass>> classes;
    std::vector<void (*)()> registrars;
    std::vector<void (*)()> stopHooks;
    bool registrarsRun = false;

    HandleTable<Window> windows;                       // live windows
    gfx::Bitmap nowhere{1, 1, gfx::PixelFormat::Rgb};  // where contexts of destroyed windows point
    std::vector<Window*> zorder;                       // top-level windows, bottom to top

    Window* active = nullptr;
    Window* focus = nullptr;
    Window* capture = nullptr;

    std::deque<MSG> queue;
    bool quit = false;
    int quitCode = 0;
    bool scriptEnded = false;
    DWORD time = 0;
    DWORD serial = 0;
    std::deque<std::pair<DWORD, std::string>> keyTexts;  // characters typed by key messages
    std::deque<host::Event> injected;
    std::deque<host::ScriptCommand> scripts;
    int callDepth = 0;  // window procedures running
    int modalDepth = 0;

    MenuBarHooks menuHooks;
    ScriptCommandHandler scriptHandler;
    std::vector<std::pair<int, MessageFilter>> filters;
    int nextFilterKey = 1;

    // Input state.
    uint8_t mods = 0;
    uint8_t buttons = 0;
    gfx::Point mouse;
    bool altAlone = false;

    // Moving or sizing a window with the mouse.
    enum class Drag { None, Move, Size };
    Drag drag = Drag::None;
    Window* dragWindow = nullptr;
    int dragHit = 0;
    gfx::Point dragStart;
    gfx::Rect dragRect;
    MINMAXINFO dragLimits;

    // Default placement.
    bool placedFirstOverlapped = false;
    int cascade = 0;

    Region screenDirty;        // screen pixels to compose again
    uint64_t layoutEpoch = 1;  // changes whenever what covers which window changes

    // Drawing objects.
    HandleTable<GdiRecord> objects;  // made by the program
    // Stock objects have fixed handles (FixedHandle(kStockSerial, key)).
    std::map<int, std::unique_ptr<GdiRecord>> stock;
    HandleTable<DeviceContext> dcs;
    DeviceContext* lastDC = nullptr;  // the context found last (most calls use one)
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
// The live windows, oldest first.
std::vector<Window*> WindowsByAge();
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

// Painting.
void Invalidate(Window* w, const gfx::Rect& clientRect, bool erase);
void InvalidateSubtree(Window* w, const gfx::Rect& clientRect);  // w and its descendants there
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
        dc->partsEpoch == L().layoutEpoch && dc->partsTarget == dc->target)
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
MINMAXINFO QueryMinMax(Window* w);
int HitTest(Window* top, gfx::Point screen);
void BeginDrag(Window* w, int hit);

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
