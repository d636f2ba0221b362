// Drawing: device contexts, pens, brushes, bitmaps, text.
//
// A device context draws into a window's part of its top-level backing store
// (GetDC, BeginPaint) or into a bitmap (CreateCompatibleDC). Coordinates are
// client pixels (the only mapping mode is MM_TEXT). Everything is clipped to
// the visible part of the window, and under BeginPaint to the update area.
//
// Defaults of a new context: BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT, black text
// on a white background, OPAQUE, R2_COPYPEN, current position (0, 0).
#pragma once

#include "platform/win/core/types.h"

namespace win {

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;  // wider than 1 pixel: drawn solid
constexpr int PS_DOT = 2;   // one pixel on, one off
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
// Brush styles and hatches.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = 1;
constexpr UINT BS_HATCHED = 2;
constexpr int HS_HORIZONTAL = 0;  // -----
constexpr int HS_VERTICAL = 1;    // |||||
constexpr int HS_FDIAGONAL = 2;   // \\\\\ lines falling from left to right
constexpr int HS_BDIAGONAL = 3;   // ///// lines rising from left to right
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;
constexpr int ANSI_VAR_FONT = 12;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Drawing modes (SetROP2).
constexpr int R2_BLACK = 1;
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;  // inverts the screen; drawing the same twice restores it
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;

// Raster operations of BitBlt.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Mapping modes: MM_TEXT (one logical unit is one pixel, y downwards) is the
// one the layer has; SetMapMode refuses the others.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// GetObject kinds of bitmaps.
constexpr int OBJ_PEN = 1;
constexpr int OBJ_BRUSH = 2;
constexpr int OBJ_FONT = 6;
constexpr int OBJ_BITMAP = 7;

// DrawText formats.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;  // "&" is an ordinary character

// ---- Objects ------------------------------------------------------------------------
// Width 0 or 1 draws one pixel wide, 2 or more three pixels wide.
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HGDIOBJ GetStockObject(int index);
// Returns the object that was selected, null when the object cannot be
// selected (a bitmap into a window DC, or a bitmap already in another DC).
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
HPEN SelectObject(HDC hdc, HPEN pen);
HBRUSH SelectObject(HDC hdc, HBRUSH brush);
HBITMAP SelectObject(HDC hdc, HBITMAP bitmap);
HFONT SelectObject(HDC hdc, HFONT font);
// Deletes a pen, brush, bitmap or font; stock objects stay. An object still
// selected into a DC goes when that DC lets it go.
BOOL DeleteObject(HGDIOBJ object);
// BITMAP for a bitmap, LOGPEN for a pen, LOGBRUSH for a brush; returns the bytes
// written (0 on failure). A null buffer asks for the size.
int GetObject(HGDIOBJ object, int size, void* buffer);

// ---- Bitmaps and memory contexts ---------------------------------------------------
HBITMAP LoadBitmap(HINSTANCE instance, const char* name);  // from the resource registry
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// Monochrome when bitsPerPixel is 1: rows of bits, each row padded to 16 bits,
// 1 is white; 32 bits: 0x00RRGGBB values.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// Copies the pixels of a bitmap into BITS, at most BYTES of them: rows top to
// bottom, 32 bits a pixel as CreateBitmap takes them. Returns the bytes copied
// (whole rows only; 0 for a handle that is no bitmap).
LONG GetBitmapBits(HBITMAP bitmap, LONG bytes, void* bits);
HDC CreateCompatibleDC(HDC hdc);  // holds a 1 x 1 monochrome bitmap until one is selected
BOOL DeleteDC(HDC hdc);
// Copies from src at (xSrc, ySrc) to dst at (x, y). From a monochrome bitmap,
// white becomes dst's background colour and black its text colour.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);

// ---- State --------------------------------------------------------------------------
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SetROP2(HDC hdc, int mode);
int GetROP2(HDC hdc);
int SetMapMode(HDC hdc, int mode);  // previous mode; 0 for a mode other than MM_TEXT
int GetMapMode(HDC hdc);
BOOL DPtoLP(HDC hdc, POINT* points, int count);
BOOL LPtoDP(HDC hdc, POINT* points, int count);
// Further clipping of a DC, logical coordinates.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int GetClipBox(HDC hdc, RECT* rect);
// Results of the clip calls.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// ---- Lines and shapes -----------------------------------------------------------------
DWORD MoveTo(HDC hdc, int x, int y);  // MAKELONG of the previous position
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
BOOL GetCurrentPositionEx(HDC hdc, POINT* pt);
// A line with the current pen from the current position to (x, y), the end
// point not painted; (x, y) becomes the current position.
BOOL LineTo(HDC hdc, int x, int y);
// Lines from the current position through the points in turn, the pixels of
// as many LineTo calls; the last point becomes the current position.
BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count);
// Lines through the points in turn, the last point not painted; a styled
// pen's pattern runs on from line to line. The current position stays.
BOOL Polyline(HDC hdc, const POINT* points, int count);
// Polylines one after another: counts[i] points (at least 2) for the i-th.
BOOL PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD polylines);
// Outline with the pen on the rectangle's edge pixels (right and bottom
// exclusive), inside filled with the brush. With the null pen the rectangle
// shrinks by one pixel to the right and bottom.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);  // brush may be (HBRUSH)(COLOR_x + 1)
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC hdc, const RECT* rect);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);  // CLR_INVALID outside the DC
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
// A dotted rectangle drawn by inversion: drawing it twice removes it.
BOOL DrawFocusRect(HDC hdc, const RECT* rect);

// Grey 3-D frames of the controls.
// A frame `width` pixels wide: topLeft on the top and left, bottomRight on the bottom and right.
void Draw3dRect(HDC hdc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight, int width);
// A push button's frame: black outline, raised (or pressed) bevel, face filled
// with COLOR_BTNFACE; the default button gets a second black line.
// Returns the face area left for the text.
RECT DrawButtonFrame(HDC hdc, const RECT& rect, bool pressed, bool isDefault);
// A sunken field (edit, list box) with a white inside; returns the inside.
RECT DrawSunkenField(HDC hdc, const RECT& rect);

// ---- Text -----------------------------------------------------------------------------
// count: characters of text to draw (the text ends earlier at a zero byte).
// (x, y) is the top left of the text's line box. OPAQUE fills the box with
// the background colour first.
BOOL TextOut(HDC hdc, int x, int y, const char* text, int count);
// Extent of the first `count` characters: width and line height.
BOOL GetTextExtentPoint(HDC hdc, const char* text, int count, SIZE* size);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm);
// Text in a rectangle, one line or several (DT_WORDBREAK, or "\n"); "&"
// underlines the next character unless DT_NOPREFIX. count -1: up to the zero.
// Returns the height of the text; DT_CALCRECT only measures, into rect.
int DrawText(HDC hdc, const char* text, int count, RECT* rect, UINT format);

// ---- Rectangles ---------------------------------------------------------------------
BOOL SetRect(RECT* r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* r);
BOOL CopyRect(RECT* dst, const RECT* src);
BOOL IsRectEmpty(const RECT* r);
BOOL PtInRect(const RECT* r, POINT pt);
BOOL OffsetRect(RECT* r, int dx, int dy);
BOOL InflateRect(RECT* r, int dx, int dy);
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);

}  // namespace win
