// Resources of a program: menus, dialog templates, strings, accelerator tables
// and bitmaps, written as C++ data and registered with the layer by name (or by
// number). A program's resources/ folder fills the registry once at start-up:
//
//   win::RegisterMenu("MAIN_MENU", {
//       win::Popup("Файл", {win::Item("Открыть...", 355), win::Separator(),
//                           win::Item("Выход", 357)}),
//       win::Item("Параметры", 319),                    // a command on the bar
//   });
//   win::RegisterDialog("DIALOG_MAXFQ", {
//       .caption = "Максимальная частота", .x = 20, .y = 28, .cx = 142, .cy = 37,
//       .controls = {win::LText("Fmax =", -1, 6, 10, 30, 8),
//                    win::EditText(101, 40, 8, 50, 12),
//                    win::DefPushButton("OK", 102, 100, 8, 30, 14)}});
//   win::RegisterString(311, "Равномерный");
//   win::RegisterAccelerators("MAIN_ACCEL", {{0x1B, 357, win::FVIRTKEY}});
//   win::RegisterBitmap("BITMAP_MAIN", win::BitmapArt({{'.', 0xFFFFFF}, {'#', 0}},
//                                                     {"#..#", ".##."}));
//
// Lookups return null when nothing of that name is registered. A number N is
// the name "#N", so a resource registered under 311 is also found as "#311".
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win/core/types.h"

namespace win {

// ---- Menus -----------------------------------------------------------------

// Item state bits, as CheckMenuItem and EnableMenuItem use them.
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_BYPOSITION = 0x0400;

// One item of a menu: a command (id), a separator, or a drop-down (popup) that
// holds further items. Texts are UTF-8; "&" marks the mnemonic letter ("&&"
// is a literal ampersand); a tab separates the accelerator's text.
struct MenuItemDef {
    std::string text;
    UINT id = 0;
    UINT flags = 0;                  // MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED
    std::vector<MenuItemDef> items;  // the drop-down of a popup

    bool IsPopup() const { return (flags & MF_POPUP) != 0; }
    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
};

// A menu resource: the items of the menu bar.
using MenuDef = std::vector<MenuItemDef>;

inline MenuItemDef Item(std::string text, UINT id, UINT flags = 0) {
    return MenuItemDef{std::move(text), id, flags, {}};
}
inline MenuItemDef Separator() {
    return MenuItemDef{{}, 0, MF_SEPARATOR, {}};
}
inline MenuItemDef Popup(std::string text, std::vector<MenuItemDef> items) {
    return MenuItemDef{std::move(text), 0, MF_POPUP, std::move(items)};
}

// ---- Dialog templates ------------------------------------------------------

// Window style bits that dialog navigation reads from a template.
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD kBorderStyle = 0x00800000;   // the value of WS_BORDER
constexpr DWORD kVScrollStyle = 0x00200000;  // the value of WS_VSCROLL

// Dialog styles.
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_SYSMODAL = 0x0002;

// Button styles (class "button").
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_TYPEMASK = 0x000F;

// Static styles (class "static").
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_BLACKRECT = 0x0004;
constexpr DWORD SS_BLACKFRAME = 0x0007;
constexpr DWORD SS_TYPEMASK = 0x000F;
constexpr DWORD SS_NOPREFIX = 0x0080;  // "&" is shown as it is

// Edit styles (class "edit").
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;

// Scroll bar styles (class "scrollbar").
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;

// List box styles (class "listbox").
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;

// One control of a dialog template. Position and size are in dialog units:
// a horizontal unit is a quarter of the system font's average character
// width, a vertical unit an eighth of its height.
struct ControlDef {
    std::string
        class_name;    // "button", "edit", "static", "scrollbar", "listbox" or a registered class
    std::string text;  // the window text (for "static_bmp": the bitmap's name)
    int id = -1;
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;  // class-specific style; WS_TABSTOP and WS_GROUP for navigation
};

struct DialogTemplate {
    std::string caption;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units, relative to the owner's client area
    DWORD style = DS_MODALFRAME;
    std::vector<ControlDef> controls;  // in Tab order
};

// Helpers in the order and spirit of a resource script.
inline ControlDef PushButton(std::string text, int id, int x, int y, int cx, int cy) {
    return {"button", std::move(text), id, x, y, cx, cy, BS_PUSHBUTTON | WS_TABSTOP};
}
inline ControlDef DefPushButton(std::string text, int id, int x, int y, int cx, int cy) {
    return {"button", std::move(text), id, x, y, cx, cy, BS_DEFPUSHBUTTON | WS_TABSTOP};
}
// An auto radio button; the first of a group carries WS_GROUP | WS_TABSTOP.
inline ControlDef RadioButton(std::string text, int id, int x, int y, int cx, int cy,
                              DWORD extra = 0) {
    return {"button", std::move(text), id, x, y, cx, cy, BS_AUTORADIOBUTTON | extra};
}
inline ControlDef GroupBox(std::string text, int id, int x, int y, int cx, int cy) {
    return {"button", std::move(text), id, x, y, cx, cy, BS_GROUPBOX};
}
inline ControlDef LText(std::string text, int id, int x, int y, int cx, int cy) {
    return {"static", std::move(text), id, x, y, cx, cy, SS_LEFT | WS_GROUP};
}
inline ControlDef CText(std::string text, int id, int x, int y, int cx, int cy) {
    return {"static", std::move(text), id, x, y, cx, cy, SS_CENTER | WS_GROUP};
}
inline ControlDef BlackFrame(int id, int x, int y, int cx, int cy) {
    return {"static", {}, id, x, y, cx, cy, SS_BLACKFRAME};
}
inline ControlDef EditText(int id, int x, int y, int cx, int cy) {
    return {"edit", {}, id, x, y, cx, cy, ES_LEFT | ES_AUTOHSCROLL | kBorderStyle | WS_TABSTOP};
}
inline ControlDef ListBox(int id, int x, int y, int cx, int cy) {
    return {"listbox", {}, id, x,
            y,         cx, cy, LBS_NOTIFY | kBorderStyle | kVScrollStyle | WS_TABSTOP};
}
// A control of a class the program registers (e.g. "static_bmp").
inline ControlDef Control(std::string text, int id, std::string class_name, DWORD style, int x,
                          int y, int cx, int cy) {
    return {std::move(class_name), std::move(text), id, x, y, cx, cy, style};
}

// ---- Accelerators ----------------------------------------------------------

constexpr uint8_t FVIRTKEY = 0x01;  // key is a virtual-key code (else a character)
constexpr uint8_t FSHIFT = 0x04;
constexpr uint8_t FCONTROL = 0x08;
constexpr uint8_t FALT = 0x10;

struct AccelDef {
    UINT key = 0;  // virtual-key code with FVIRTKEY, else a character code point
    WORD cmd = 0;
    uint8_t flags = FVIRTKEY;
};
using AccelTable = std::vector<AccelDef>;

// ---- Bitmaps ---------------------------------------------------------------

// An RGB picture: 0x00RRGGBB pixels, rows top to bottom.
struct BitmapDef {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Builds a bitmap from rows of characters, each looked up in PALETTE; all rows
// must be as long as the first (a shorter row is padded with the first
// palette colour, an unknown character also takes that colour).
BitmapDef BitmapArt(std::initializer_list<std::pair<char, uint32_t>> palette,
                    std::initializer_list<std::string_view> rows);

// ---- Registry --------------------------------------------------------------

// The name under which a number is registered: "#311".
std::string ResourceName(int id);

void RegisterMenu(std::string name, MenuDef menu);
void RegisterDialog(std::string name, DialogTemplate dialog);
void RegisterString(UINT id, std::string text);
void RegisterAccelerators(std::string name, AccelTable table);
void RegisterBitmap(std::string name, BitmapDef bitmap);
// A bitmap made by MAKE when it is first looked up (a picture few runs show
// costs nothing at the start).
void RegisterBitmap(std::string name, std::function<BitmapDef()> make);

const MenuDef* FindMenu(std::string_view name);
const DialogTemplate* FindDialog(std::string_view name);
const std::string* FindString(UINT id);
const AccelTable* FindAccelerators(std::string_view name);
const BitmapDef* FindBitmap(std::string_view name);

// Empties the registry (tests).
void ClearResources();

}  // namespace win
