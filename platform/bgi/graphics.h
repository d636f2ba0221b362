// The graphics-screen layer of LQ_8: a 16-colour graphics screen with the
// drawing model of the DOS graphics library the program is written against.
//
//   int driver = bgi::EGA, mode = bgi::EGAHI;
//   bgi::initgraph(&driver, &mode, "");
//   if (bgi::graphresult() != bgi::grOk) ...
//   bgi::setcolor(bgi::YELLOW);
//   bgi::outtextxy(10, 10, "Идет расчет.");
//   bgi::closegraph();
//
// Coordinates are screen pixels, origin at the top left, y growing downwards,
// relative to the current viewport. Every primitive includes both end points
// (a bar from (0, 0) to (9, 9) covers 10 × 10 pixels).
//
// Colours are palette indices 0..getmaxcolor(). Exclusive-or mixes indices as
// the hardware did: YELLOW (14) over BLUE (1) gives WHITE (15).
//
// Text convention: every string given to the layer (outtextxy, outtext,
// textwidth) is UTF-8 and is measured and drawn in characters (code points),
// each one 8 × 8 pixel cell of the default font. Code points 1..31 show the
// pictures the DOS display font had for them (24 is an upward arrow, 25 a
// downward one). The keyboard (keyboard.h) reports characters in the DOS
// Cyrillic code page; Cp866ToUtf8 turns such a code into text for drawing.
#pragma once

#include <cstdint>

namespace bgi {

// ---- Drivers, modes and results -------------------------------------------

enum graphics_drivers {
    DETECT = 0,  // choose the best mode of the display: VGA, VGAHI
    CGA = 1,
    MCGA = 2,
    EGA = 3,
    EGA64 = 4,
    EGAMONO = 5,
    IBM8514 = 6,
    HERCMONO = 7,
    ATT400 = 8,
    VGA = 9,
    PC3270 = 10,
};

enum graphics_modes {
    CGAC0 = 0,  // 320 × 200, four colours, palette 0..3
    CGAC1 = 1,
    CGAC2 = 2,
    CGAC3 = 3,
    CGAHI = 4,   // 640 × 200, two colours
    EGALO = 0,   // 640 × 200, 16 colours
    EGAHI = 1,   // 640 × 350, 16 colours
    VGALO = 0,   // 640 × 200, 16 colours
    VGAMED = 1,  // 640 × 350, 16 colours
    VGAHI = 2,   // 640 × 480, 16 colours
};

enum graphics_errors {
    grOk = 0,
    grNoInitGraph = -1,
    grNotDetected = -2,
    grFileNotFound = -3,
    grInvalidDriver = -4,
    grNoLoadMem = -5,
    grNoScanMem = -6,
    grNoFloodMem = -7,
    grFontNotFound = -8,
    grNoFontMem = -9,
    grInvalidMode = -10,
    grError = -11,
    grIOerror = -12,
    grInvalidFont = -13,
    grInvalidFontNum = -14,
};

// Opens the graphics screen in the given driver and mode (DETECT picks VGA,
// VGAHI and writes both back). The CGA, EGA and VGA drivers are available;
// the other adapters are reported as not detected, an unknown driver number as
// invalid and a mode the driver lacks as an invalid mode. On failure
// *graphdriver receives the error code and graphresult() reports it; the
// screen stays closed. `pathtodriver` is accepted and ignored.
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
void closegraph();
// Shows the screen in the window now. It is otherwise shown only when the
// program waits for a key, so a notice drawn before a long computation would
// stay unseen.
void ShowScreen();
// The result of the last graphics operation; reading it resets it to grOk.
int graphresult();
const char* grapherrormsg(int errorcode);
int getgraphmode();
int getmaxmode();
int getmaxx();
int getmaxy();
int getmaxcolor();
// Restores the default drawing settings (what initgraph sets) and clears the screen.
void graphdefaults();

// The display mode number that the video BIOS reports for the open screen:
// 4 for the four-colour CGA modes, 6 for CGAHI, 14 for 640 × 200 in 16 colours,
// 16 for 640 × 350, 18 for 640 × 480; 3 (the text mode) when no graphics
// screen is open.
int biosvideomode();

// ---- Colours --------------------------------------------------------------

enum COLORS {
    BLACK = 0,
    BLUE = 1,
    GREEN = 2,
    CYAN = 3,
    RED = 4,
    MAGENTA = 5,
    BROWN = 6,
    LIGHTGRAY = 7,
    DARKGRAY = 8,
    LIGHTBLUE = 9,
    LIGHTGREEN = 10,
    LIGHTCYAN = 11,
    LIGHTRED = 12,
    LIGHTMAGENTA = 13,
    YELLOW = 14,
    WHITE = 15,
};

void setcolor(int color);
int getcolor();
void setbkcolor(int color);  // colour index 0 is the background
int getbkcolor();

// ---- Lines ----------------------------------------------------------------

enum line_styles {
    SOLID_LINE = 0,
    DOTTED_LINE = 1,
    CENTER_LINE = 2,
    DASHED_LINE = 3,
    USERBIT_LINE = 4
};
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

struct linesettingstype {
    int linestyle;
    unsigned upattern;
    int thickness;
};

// Style, the 16-bit pattern used with USERBIT_LINE, thickness 1 or 3. A
// pattern is read from its highest bit on, one bit a pixel from the line's
// first point. A thick line is three lines side by side across its main
// direction. An unknown style or thickness is refused with grError.
void setlinestyle(int linestyle, unsigned upattern, int thickness);
void getlinesettings(linesettingstype* lineinfo);

enum putimage_ops { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };

// COPY_PUT or XOR_PUT, for line, rectangle, lineto, linerel and drawpoly.
// Bars, text and pixels always copy.
void setwritemode(int mode);

void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void moverel(int dx, int dy);
void lineto(int x, int y);
void linerel(int dx, int dy);
int getx();
int gety();
void rectangle(int left, int top, int right, int bottom);
void drawpoly(int numpoints, const int* polypoints);
void putpixel(int x, int y, int color);
unsigned getpixel(int x, int y);

// ---- Fills ----------------------------------------------------------------

enum fill_patterns {
    EMPTY_FILL = 0,  // the background colour
    SOLID_FILL = 1,
    LINE_FILL = 2,
    LTSLASH_FILL = 3,
    SLASH_FILL = 4,
    BKSLASH_FILL = 5,
    LTBKSLASH_FILL = 6,
    HATCH_FILL = 7,
    XHATCH_FILL = 8,
    INTERLEAVE_FILL = 9,
    WIDE_DOT_FILL = 10,
    CLOSE_DOT_FILL = 11,
    USER_FILL = 12,
};

struct fillsettingstype {
    int pattern;
    int color;
};

void setfillstyle(int pattern, int color);
void setfillpattern(const char* upattern, int color);  // 8 rows of 8 bits
void getfillsettings(fillsettingstype* fillinfo);
// Fills the rectangle (corners in any order) with the fill pattern and colour;
// no outline.
void bar(int left, int top, int right, int bottom);

// ---- Viewport -------------------------------------------------------------

struct viewporttype {
    int left, top, right, bottom;
    int clip;
};

// Moves the origin to (left, top); with clip non-zero every drawing is cut at
// the rectangle (both corners included), else only at the screen. The
// current position moves to the new origin. A rectangle that is inverted or
// leaves the screen is refused with grError.
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* viewport);
void clearviewport();  // fills the viewport in the background colour
void cleardevice();    // clears the whole screen; the viewport stays

// ---- Text -----------------------------------------------------------------

enum font_names { DEFAULT_FONT = 0 };
enum text_directions { HORIZ_DIR = 0, VERT_DIR = 1 };
enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

struct textsettingstype {
    int font;
    int direction;
    int charsize;
    int horiz;
    int vert;
};

// Only the default 8 × 8 font exists; charsize n draws each font pixel as an
// n × n block (1..10). A vertical text runs upwards, turned a quarter left.
void settextstyle(int font, int direction, int charsize);
// Where (x, y) of outtextxy lies on the text: LEFT/CENTER/RIGHT horizontally,
// TOP/CENTER/BOTTOM vertically (BOTTOM: y is the row below the text).
void settextjustify(int horiz, int vert);
void gettextsettings(textsettingstype* texttypeinfo);
// Text in the current colour over what is there (the cell background is not
// painted), cut pixel by pixel at the viewport.
void outtextxy(int x, int y, const char* textstring);
// Text at the current position; with LEFT_TEXT horizontal text the position
// moves past it.
void outtext(const char* textstring);
int textwidth(const char* textstring);   // 8 · charsize per character
int textheight(const char* textstring);  // 8 · charsize

// ---- Screen areas ---------------------------------------------------------

// Bytes that getimage needs for the rectangle, as the adapter stores it (a
// 4-byte header, the pixel rows, 2 bytes more). An area that needs more than
// 64 KB reports 65535: such an area cannot be saved.
unsigned imagesize(int left, int top, int right, int bottom);
// Stores the rectangle (viewport coordinates, both corners included) into a
// buffer of imagesize() bytes. Refused with grError when it needs more.
void getimage(int left, int top, int right, int bottom, void* bitmap);
// Puts a stored image back with its top-left corner at (left, top), mixing it
// in with `op` (putimage_ops), cut at the viewport when clipping is on.
void putimage(int left, int top, const void* bitmap, int op);

}  // namespace bgi
