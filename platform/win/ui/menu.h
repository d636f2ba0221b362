// Menus: a window's menu bar with its drop-down menus and submenus, made from
// a menu resource, and the state of menu selection by keyboard and mouse.
//
//   HMENU m = win::LoadMenu(hInst, "MAIN_MENU");
//   win::CheckMenuItem(m, 334, win::MF_BYCOMMAND | win::MF_CHECKED);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/core/resource.h"
#include "platform/win/core/types.h"

namespace win {

struct MenuItem {
    std::string text;  // with its '&' mnemonic marks
    UINT id = 0;
    UINT state = 0;  // MF_CHECKED, MF_GRAYED, MF_DISABLED
    bool separator = false;
    HMENU submenu = nullptr;  // a drop-down item: its menu, which goes with this one

    bool Selectable() const { return !separator && !(state & (MF_GRAYED | MF_DISABLED)); }
};

struct Menu {
    std::vector<MenuItem> items;
    bool dropDown = false;  // the submenu of an item, destroyed with the menu that holds it
};

// Builds a menu from its resource; the menu lives until DestroyMenu (a
// window's menu goes with the window).
HMENU CreateMenuFrom(const MenuDef& def);
// The menu resource NAME (or MAKEINTRESOURCE(id)); null when none is registered.
HMENU LoadMenu(HINSTANCE instance, const char* name);
BOOL DestroyMenu(HMENU menu);
bool IsMenu(HMENU menu);
// The menu a handle names; null for a handle that names no live menu.
Menu* MenuOf(HMENU menu);
void DestroyAllMenus();  // when the layer stops

// Sets or clears the check mark of the item with command ID anywhere in the
// menu and its submenus (MF_BYCOMMAND), or of the item at position ID of the
// menu itself (MF_BYPOSITION). Returns the previous state (MF_CHECKED or
// MF_UNCHECKED), or -1 when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT id, UINT flags);
// MF_ENABLED, MF_GRAYED or MF_DISABLED; returns the previous state or -1.
BOOL EnableMenuItem(HMENU menu, UINT id, UINT flags);
// The item's state bits (MF_CHECKED, MF_GRAYED, MF_POPUP, MF_SEPARATOR), or
// (UINT)-1 when there is no such item.
UINT GetMenuState(HMENU menu, UINT id, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int pos);  // (UINT)-1 for a drop-down or no item
HMENU GetSubMenu(HMENU menu, int pos);

// The item found by command anywhere below MENU; null when none.
MenuItem* FindMenuCommand(HMENU menu, UINT id);

// The text as shown: mnemonic marks removed, "&&" kept as one '&', and the
// part after a tab (the accelerator's text) left out.
std::string MenuLabel(std::string_view text);
// The mnemonic letter, case folded; 0 when the text has none.
char32_t MenuMnemonic(std::string_view text);

// Positions of the items whose labels are PATH, level by level from the bar;
// false when some element matches no item. Labels are compared as shown.
bool FindMenuPath(HMENU bar, const std::vector<std::string>& path, std::vector<int>* positions);

// Where a menu selection stands: the bar, then each open drop-down, each with
// its selected item (-1: none). The window part of the layer draws it and
// feeds it keys and clicks.
class MenuSelection {
  public:
    explicit MenuSelection(HMENU bar) : bar_(bar) {}

    struct Level {
        Menu* menu = nullptr;
        int selected = -1;
    };
    // Level 0 is the bar; level k > 0 is the drop-down of level k-1's selected item.
    const std::vector<Level>& Levels() const { return levels_; }
    bool Active() const { return !levels_.empty(); }
    bool Dropped() const { return levels_.size() > 1; }

    // Entering the menu with F10 or Alt: the first bar item selected, nothing dropped.
    void Start();
    // Clicking a bar item: select it and drop its menu (a command on the bar
    // has none).
    void OpenBarItem(int pos);
    // Hovering or clicking item POS of level LEVEL: selects it, closes deeper
    // levels and opens its submenu if it has one (levels above 0 only).
    void Hover(size_t level, int pos);
    void Close() { levels_.clear(); }

    // Outcome of a key or a click that chooses.
    struct Outcome {
        enum Kind { Continue, Closed, Command } kind = Continue;
        UINT id = 0;
    };
    // Virtual keys: Left, Right, Up, Down, Enter (Return), Esc; CH a typed
    // character for the mnemonics (0 for none).
    Outcome Key(UINT vk, char32_t ch = 0);
    // Chooses the selected item of the deepest level (Enter, a click).
    Outcome Choose();

  private:
    Menu* SubmenuOf(const Level& level) const;
    int Step(const Menu* menu, int from, int dir) const;
    void SelectBar(int pos, bool drop);
    void Drop();

    HMENU bar_;
    std::vector<Level> levels_;
    bool dropping_ = false;  // moving along the bar drops each item's menu
};

}  // namespace win
