// Kept paintings: a window whose pixels depend only on a few values (a cell
// of the law table: its law, its row's place, its size; a plot: its data,
// range and markers) keeps a copy of its last whole painting, and the next
// painting for the same values is a copy of it, instead of the erase and the
// drawing.
//
//   case WM_PAINT: {
//       PaintKey key;
//       key.Add(kind).Add(text);
//       PaintKept(hwnd, key, [&](HDC hdc) { ... draw as ever ... });
//       return 0;
//   }
//   default:
//       return KeptPaintingDefault(hwnd, msg, wParam, lParam);
//
// The copy is the pixels the window drew, read back from it, so a copied
// painting is the drawn one bit for bit. It is kept when a painting that
// erased and covered the whole client area comes a second time with the same
// key (a painting made once, as at the start, costs no copy); a painting
// without erasing (drawing over what was there) or of a part is drawn as
// ever, and drops what was kept. The key must name everything the drawing
// reads; the client size and what clips the painting (the window's visible
// children, and the visible siblings over a child window) are added here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/win/core/types.h"

namespace lq8 {

// The values a painting depends on, as bytes: two keys are equal when every
// value added was the same, bit for bit, in the same order.
class PaintKey {
  public:
    PaintKey& Add(int v);
    PaintKey& Add(float v);                         // by its bits
    PaintKey& Add(const float* values, int count);  // their bits (none for a count below 1)
    PaintKey& Add(std::string_view text);
    bool operator==(const PaintKey& other) const = default;

  private:
    std::string bytes_;
};

// Paints HWND in its WM_PAINT (BeginPaint and EndPaint are called here): by
// DRAW, or by copying the kept painting of the same KEY and client size.
void PaintKept(win::HWND hwnd, const PaintKey& key, const std::function<void(win::HDC)>& draw);

// The messages a window with kept paintings gives here: WM_ERASEBKGND (the
// erase, noted for the painting) and WM_NCDESTROY (the copy goes).
// True when MSG was handled, with its result in *result.
bool KeptPaintingMessage(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam,
                         win::LRESULT* result);

// DefWindowProc for a window with kept paintings, through
// KeptPaintingMessage.
win::LRESULT KeptPaintingDefault(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                 win::LPARAM lParam);

// Every kept painting dropped: the next paintings draw anew, as the first
// ones of the process do.
void ForgetKeptPaintings();
// How many paintings were copied since the start of the process.
uint64_t KeptPaintingsCopied();

}  // namespace lq8
