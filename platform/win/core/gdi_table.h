// The drawing objects (pens, brushes, bitmaps, fonts) and device contexts,
// each in its handle table; stock objects under fixed handles.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/painter.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/handles.h"
#include "platform/win/core/region.h"
#include "platform/win/core/window_table.h"

namespace win {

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

// What a DC's pen draws with under its drawing mode and background: the
// colour, the operation and the style, or nothing (the null pen, R2_NOP).
// Kept with the pen handle, mode and background it was worked out for (pens
// do not change, and their handles are never given twice).
struct PenDrawing {
    HGDIOBJ pen = nullptr;
    int rop2 = 0;
    int bkMode = 0;
    COLORREF bkColor = 0;
    bool draws = false;
    gfx::DrawOp op = gfx::DrawOp::Copy;
    gfx::Rgb color = 0;
    gfx::LineStyle style;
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
    PenDrawing penDrawing;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    POINT pos;
};

// Stock objects' handles: this serial and the object's key.
constexpr uint64_t kStockSerial = 1;

struct GdiTable {
    DeviceContext* FindDC(HDC hdc);               // null unless live
    GdiRecord* FindObject(HGDIOBJ object) const;  // null unless live (stock included)

    HandleTable<GdiRecord> objects;  // made by the program
    // Stock objects have fixed handles (FixedHandle(kStockSerial, key)).
    std::map<int, std::unique_ptr<GdiRecord>> stock;
    HandleTable<DeviceContext> dcs;
    DeviceContext* lastDC = nullptr;  // the context found last (most calls use one)
};

}  // namespace win
