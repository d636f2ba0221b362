// The layer's one state, its start and stop, and composing the screen.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gfx/png.h"
#include "platform/util/utf8.h"
#include "platform/win/core/core.h"
#include "platform/win/core/resource.h"

namespace win {

namespace {
std::unique_ptr<Layer>& State() {
    static std::unique_ptr<Layer> state;
    return state;
}

bool OpenScreen(const LayerOptions& options, std::string* error) {
    Layer& l = L();
    host::Settings settings;
    if (options.settings) {
        settings = *options.settings;
    } else if (!host::LoadSettings(&settings, error)) {
        return false;
    }
    host::ScreenOptions so;
    so.title = options.title;
    so.kind = host::ScreenKind::Resizable;
    so.width = settings.screen_width;
    so.height = settings.screen_height;
    so.exit_at_script_end = options.exit_at_script_end;
    l.screen = host::Screen::Open(so, settings, error);
    if (!l.screen) return false;
    l.exitAtScriptEnd = options.exit_at_script_end;
    l.title = options.title;
    l.program = options.program;
    l.comp.screenDirty = Region(l.screen->bitmap().bounds());
    return true;
}
}  // namespace

Layer::~Layer() = default;

Layer* gLayer = nullptr;

Layer& MakeLayer() {
    auto& s = State();
    if (!s) s = std::make_unique<Layer>();
    gLayer = s.get();
    return *s;
}

bool StartLayer(const LayerOptions& options, std::string* error) {
    std::string local;
    if (!error) error = &local;
    if (LayerStarted()) return true;
    return OpenScreen(options, error);
}

bool LayerStarted() {
    return HaveLayer() && L().screen != nullptr;
}

void StopLayer() {
    if (!HaveLayer()) return;
    // Each window gets what a destroyed window gets last, children first, so
    // that its class lets go of what it keeps for it; then every record goes.
    std::vector<HWND> tops;
    for (const Window* t : L().windows.zorder) tops.push_back(H(t));
    for (HWND t : tops)
        if (W(t)) SendNcDestroy(t);
    for (const auto& hook : L().stopHooks) hook();
    State().reset();
    gLayer = nullptr;
}

void EnsureScreen() {
    if (LayerStarted()) return;
    std::string error;
    if (!StartLayer({}, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(2);
    }
}

const gfx::Face& Face() {
    return gfx::BakedFace::System();
}

const gfx::Face& SystemFace() {
    return Face();
}

host::Screen* LayerScreen() {
    return HaveLayer() ? L().screen.get() : nullptr;
}

void AddClassRegistrar(void (*registrar)()) {
    Layer& l = L();
    for (auto r : l.registrars)
        if (r == registrar) return;
    l.registrars.push_back(registrar);
    if (l.registrarsRun) registrar();
}

namespace {
// Belongs to the process, not to one start: extensions register once, when
// the program is loaded, and are installed on every start.
std::vector<void (*)()>& Extensions() {
    static std::vector<void (*)()> installs;
    return installs;
}
}  // namespace

bool AddLayerExtension(void (*install)()) {
    auto& v = Extensions();
    if (std::find(v.begin(), v.end(), install) == v.end()) v.push_back(install);
    return true;
}

void AddStopHook(void (*hook)()) {
    auto& v = L().stopHooks;
    if (std::find(v.begin(), v.end(), hook) == v.end()) v.push_back(hook);
}

void RunRegistrars() {
    Layer& l = L();
    if (l.registrarsRun) return;
    l.registrarsRun = true;
    for (auto install : Extensions()) install();  // the controls, dialogs and menu bar
    for (auto r : l.registrars) r();
}

void SetMenuBarHooks(MenuBarHooks hooks) {
    L().menuHooks = std::move(hooks);
}
void SetScriptCommandHandler(ScriptCommandHandler handler) {
    L().scriptHandler = std::move(handler);
}

// ---- Composing ---------------------------------------------------------------------
//
// Each top-level window draws into its store, and the screen is composed from
// the stores in z-order. A window draws straight onto the screen where
// nothing covers it, which spares copying it there; its store catches up
// (SyncStore) only when something is about to cover it or its pixels are
// read. Invariant: in the part of the screen a window shows directly, the
// pending composition (screenDirty) only holds pixels its store has right.

void MarkScreenDirty(const gfx::Rect& r) {
    if (r.Empty()) return;
    L().comp.screenDirty.Add(r);
}

namespace {
const Region& OnScreen(Window* top);
}  // namespace

void MarkStoreDirty(Window* top, const gfx::Rect& storeRect) {
    if (!top || !top->visible) return;
    // Only where the window shows: elsewhere the pixels are those of a window
    // above it, which may have drawn them straight onto the screen.
    for (const gfx::Rect& r : OnScreen(top).rects())
        MarkScreenDirty(r.Intersect(storeRect).Offset(top->rect.left, top->rect.top));
}

namespace {
void CopyRows(gfx::Bitmap& dst, const gfx::Rect& r, const gfx::Bitmap& src, int dx, int dy) {
    // r is in dst pixels; src pixel (x - dx, y - dy) goes to (x, y).
    const int w = r.Width();
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(dst.row32(y) + r.left, src.row32(y - dy) + (r.left - dx),
                    size_t(w) * sizeof(uint32_t));
}

// Composes the screen pixels of `left`: each pixel is written once, by the
// highest store over it or the desktop (with the icons on it).
void ComposeRegion(Region left) {
    Layer& l = L();
    gfx::Bitmap& screen = l.screen->bitmap();
    left.Intersect(screen.bounds());
    for (auto it = l.windows.zorder.rbegin(); it != l.windows.zorder.rend() && !left.Empty();
         ++it) {
        Window* w = *it;
        if (!w->visible || !w->store) continue;
        gfx::Rect wr = w->rect.Intersect(screen.bounds());
        if (wr.Empty()) continue;
        for (const gfx::Rect& r : left.rects()) {
            gfx::Rect part = r.Intersect(wr);
            if (!part.Empty()) CopyRows(screen, part, *w->store, w->rect.left, w->rect.top);
        }
        left.Subtract(wr);
    }
    const gfx::Rgb desktop = ToRgb(SysColor(COLOR_BACKGROUND));
    for (const gfx::Rect& r : left.rects())
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = screen.row32(y);
            std::fill(row + r.left, row + r.right, desktop);
        }
    DrawIcons(screen, left);
}

// Where the screen shows top's store directly, in store pixels: where no
// other window lies over it.
const Region& OnScreen(Window* top) {
    Layer& l = L();
    if (top->onScreenEpoch == l.comp.layoutEpoch) return top->onScreen;
    top->onScreenEpoch = l.comp.layoutEpoch;
    top->onScreen = Region();
    if (!l.screen || top->parent || !top->visible || !top->store) return top->onScreen;
    auto it = std::find(l.windows.zorder.begin(), l.windows.zorder.end(), top);
    if (it == l.windows.zorder.end()) return top->onScreen;
    Region u(top->rect.Intersect(l.screen->bitmap().bounds()));
    for (++it; it != l.windows.zorder.end() && !u.Empty(); ++it)
        if ((*it)->visible) u.Subtract((*it)->rect);
    u.Offset(-top->rect.left, -top->rect.top);
    u.Intersect(top->store->bounds());
    top->onScreen = std::move(u);
    return top->onScreen;
}
}  // namespace

std::vector<ClipPart> ScreenParts(Window* top, const Region& clip) {
    std::vector<ClipPart> parts;
    parts.reserve(clip.rects().size());
    gfx::Bitmap* store = top ? top->store.get() : nullptr;
    const Region* u = top && store ? &OnScreen(top) : nullptr;
    if (!u || u->Empty()) {
        for (const gfx::Rect& r : clip.rects()) parts.push_back({r, store, {0, 0}});
        return parts;
    }
    Layer& l = L();
    gfx::Bitmap* screen = &l.screen->bitmap();
    const gfx::Point shift{top->rect.left, top->rect.top};
    for (const gfx::Rect& c : clip.rects()) {
        Region rest(c);
        for (const gfx::Rect& ur : u->rects()) {
            const gfx::Rect i = c.Intersect(ur);
            if (i.Empty()) continue;
            const gfx::Rect on = i.Offset(shift.x, shift.y);
            // What is still to compose there goes first: drawing lands on it.
            bool pending = false;
            for (const gfx::Rect& d : l.comp.screenDirty.rects())
                if (!d.Intersect(on).Empty()) pending = true;
            if (pending) {
                Region area = l.comp.screenDirty;
                area.Intersect(on);
                ComposeRegion(std::move(area));
                l.comp.screenDirty.Subtract(on);
            }
            top->direct = UnionRect(top->direct, i);
            parts.push_back({on, screen, shift});
            rest.Subtract(ur);
        }
        for (const gfx::Rect& r : rest.rects()) parts.push_back({r, store, {0, 0}});
    }
    return parts;
}

const std::vector<ClipPart>& MakeParts(DeviceContext* dc) {
    Layer& l = L();
    Window* top =
        dc->kind == DeviceContext::Kind::Window && dc->window ? TopLevel(dc->window) : nullptr;
    if (top && top->store.get() == dc->target) {
        dc->parts = ScreenParts(top, dc->clip);
    } else {
        dc->parts.clear();
        for (const gfx::Rect& r : dc->clip.rects()) dc->parts.push_back({r, dc->target, {0, 0}});
    }
    dc->partsClip = dc->clip.version();
    dc->partsEpoch = l.comp.layoutEpoch;
    dc->partsTarget = dc->target;
    return dc->parts;
}

void SyncStore(Window* top) {
    if (!top || top->direct.Empty() || !HaveLayer()) return;
    Layer& l = L();
    const gfx::Rect direct = top->direct;
    top->direct = {};
    if (!l.screen || !top->store) return;
    Compose();  // the screen right everywhere it shows the store
    const gfx::Bitmap& screen = l.screen->bitmap();
    for (const gfx::Rect& ur : OnScreen(top).rects()) {
        const gfx::Rect i = ur.Intersect(direct);
        if (!i.Empty()) CopyRows(*top->store, i, screen, -top->rect.left, -top->rect.top);
    }
    // A context still open goes on drawing onto the screen through the parts
    // it has made: those stay to catch up.
    gfx::Bitmap* onScreen = &l.screen->bitmap();
    l.gdi.dcs.ForEach([&](DeviceContext* dc) {
        if (dc->kind != DeviceContext::Kind::Window || !dc->window || TopLevel(dc->window) != top)
            return;
        for (const ClipPart& p : dc->parts)
            if (p.target == onScreen)
                top->direct = UnionRect(top->direct, p.rect.Offset(-p.shift.x, -p.shift.y));
    });
}

void SyncStores() {
    if (!HaveLayer()) return;
    Layer& l = L();
    for (Window* t : l.windows.zorder) SyncStore(t);
    ++l.comp.layoutEpoch;
}

void LayoutChanged() {
    if (HaveLayer()) ++L().comp.layoutEpoch;
}

void Compose() {
    Layer& l = L();
    if (!l.screen) return;
    // What contexts not yet released have drawn into stores counts too.
    l.gdi.dcs.ForEach([](DeviceContext* dc) {
        if (dc->kind == DeviceContext::Kind::Window && dc->window) {
            Window* top = TopLevel(dc->window);
            for (const ClipPart& p : Parts(dc))
                if (p.target == top->store.get()) MarkStoreDirty(top, p.rect);
        }
    });
    if (l.comp.screenDirty.Empty()) return;
    Region dirty = std::move(l.comp.screenDirty);
    l.comp.screenDirty = Region();
    ComposeRegion(std::move(dirty));
}

const gfx::Bitmap& ComposeScreen() {
    EnsureScreen();
    Compose();
    return L().screen->bitmap();
}

const gfx::Bitmap& SettleScreen() {
    EnsureScreen();
    for (int guard = 0; guard < 10000; ++guard) {
        PaintFrames();
        Window* w = FindWindowToPaint(nullptr);
        if (!w) break;
        SendPaint(w);
    }
    return ComposeScreen();
}

bool WriteScreenshot(const std::string& path, std::string* error) {
    return gfx::WritePng(SettleScreen(), path, error);
}

void InjectEvent(const host::Event& event) {
    L().messages.injected.push_back(event);
}

std::string GetClipboardText() {
    EnsureScreen();
    return L().screen->Clipboard();
}
void SetClipboardText(const std::string& text) {
    EnsureScreen();
    L().screen->SetClipboard(text);
}

int LiveGdiObjects() {
    return HaveLayer() ? int(L().gdi.objects.Live()) : 0;
}
int LiveDCs() {
    return HaveLayer() ? int(L().gdi.dcs.Live()) : 0;
}

LayerRecords CountLayerRecords() {
    if (!HaveLayer()) return {};
    Layer& l = L();
    return {l.windows.Live(), l.windows.Slots(), l.gdi.objects.Slots(), l.gdi.dcs.Slots()};
}

const gfx::Bitmap* WindowStore(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w || w->parent) return nullptr;  // children draw into their top-level's store
    EnsureStore(w);
    SyncStore(w);
    return w->store.get();
}

// ---- System values ---------------------------------------------------------------------

COLORREF SysColor(int index) {
    static const COLORREF colors[kSysColorCount] = {
        RGB(192, 192, 192),  // scroll bar
        RGB(0, 128, 128),    // desktop
        RGB(0, 0, 128),      // active caption
        RGB(255, 255, 255),  // inactive caption
        RGB(255, 255, 255),  // menu
        RGB(255, 255, 255),  // window
        RGB(0, 0, 0),        // window frame
        RGB(0, 0, 0),        // menu text
        RGB(0, 0, 0),        // window text
        RGB(255, 255, 255),  // caption text
        RGB(192, 192, 192),  // active border
        RGB(192, 192, 192),  // inactive border
        RGB(255, 255, 255),  // application workspace
        RGB(0, 0, 128),      // highlight
        RGB(255, 255, 255),  // highlighted text
        RGB(192, 192, 192),  // button face
        RGB(128, 128, 128),  // button shadow
        RGB(128, 128, 128),  // grey text
        RGB(0, 0, 0),        // button text
        RGB(0, 0, 0),        // inactive caption text
        RGB(255, 255, 255),  // button highlight
        RGB(0, 0, 0),        // 3-D dark shadow
        RGB(223, 223, 223),  // 3-D light
    };
    if (index < 0 || index >= kSysColorCount) return 0;
    return colors[index];
}

COLORREF GetSysColor(int index) {
    return SysColor(index);
}

gfx::Rgb ToRgb(COLORREF c) {
    return gfx::MakeRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

int GetSystemMetrics(int index) {
    const gfx::Bitmap* screen = LayerStarted() ? &L().screen->bitmap() : nullptr;
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN:
            return screen ? screen->width() : 1024;
        case SM_CYSCREEN:
        case SM_CYFULLSCREEN:
            return screen ? screen->height() : 768;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB:
            return 20;
        case SM_CYCAPTION:
            return 20;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CYMENU:
            return 20;
        case SM_CXMIN:
            return 100;
        case SM_CYMIN:
            return 28;
        case SM_CXSIZE:
        case SM_CYSIZE:
            return 19;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        default:
            return 0;
    }
}

LONG GetDialogBaseUnits() {
    const gfx::Face& f = Face();
    return LONG(MAKELONG(unsigned(f.AverageCharWidth()), unsigned(f.LineHeight())));
}

// Stock icon and cursor: tokens the layer hands out and never looks into.
struct Icon {
    int kind;
};
struct Cursor {
    int kind;
};

HICON LoadIcon(HINSTANCE, const char*) {
    static Icon application{1};
    return &application;
}
HCURSOR LoadCursor(HINSTANCE, const char* name) {
    static Cursor arrow{1}, ibeam{2}, wait{3};
    if (name == IDC_IBEAM) return &ibeam;
    if (name == IDC_WAIT) return &wait;
    return &arrow;
}
HCURSOR SetCursor(HCURSOR cursor) {
    return cursor;
}
void MessageBeep(UINT) {}

int LoadString(HINSTANCE, UINT id, char* buffer, int maxChars) {
    if (!buffer || maxChars <= 0) return 0;
    const std::string* s = FindString(id);
    if (!s) {
        buffer[0] = '\0';
        return 0;
    }
    int copied = 0;
    CopyChars(*s, buffer, maxChars, &copied);
    return copied;
}

// ---- Text helpers ----------------------------------------------------------------------

std::u32string Chars(const char* text, int count) {
    if (!text) return {};
    std::u32string all = util::utf8::Decode(std::string_view(text));
    if (count >= 0 && size_t(count) < all.size()) all.resize(size_t(count));
    return all;
}

void CopyChars(const std::string& text, char* buffer, int maxChars, int* copied) {
    *copied = 0;
    if (!buffer || maxChars <= 0) return;
    std::u32string chars = util::utf8::Decode(text);
    if (chars.size() > size_t(maxChars - 1)) chars.resize(size_t(maxChars - 1));
    std::string out = util::utf8::Encode(chars);
    std::memcpy(buffer, out.data(), out.size());
    buffer[out.size()] = '\0';
    *copied = int(chars.size());
}

}  // namespace win
