// The menu bar of a window and its drop-down menus on the screen: layout,
// drawing, tracking with the mouse and the keyboard, and the script action
// that chooses an item by its texts with real clicks.
#pragma once

#include <string>
#include <vector>

#include "platform/win/core/types.h"
#include "platform/win/ui/menu.h"

namespace host {
struct ScriptCommand;
}

namespace win {

// Installs the menu bar into the windowing core (SetMenuBarHooks).
void InstallMenuBar();
void StopMenuBar();  // forgets a tracking the layer's stop cut short

// Item rectangles of a bar WIDTH pixels wide, relative to the bar's top left;
// items wrap to further rows when they do not fit.
std::vector<RECT> LayoutMenuBar(HMENU menu, int width);

// Screen rectangles of the drop-downs that open for the items at POSITIONS
// (bar item first): element k is the drop-down of the first k + 1 items.
std::vector<RECT> MenuPopupRects(HWND window, HMENU menu, const std::vector<int>& positions);
// The same for drop-downs whose first one opens below BAR_ITEM (screen
// coordinates) instead of below the bar item of POSITIONS[0].
std::vector<RECT> PopupRectsBelow(const RECT& barItem, HMENU menu,
                                  const std::vector<int>& positions);
// Screen rectangle of item POS of the drop-down at screen rectangle POPUP.
RECT MenuPopupItemRect(const Menu* popup_menu, const RECT& popup, int pos);
RECT MenuPopupItemRect(HMENU popup_menu, const RECT& popup, int pos);  // empty for no menu
// Screen rectangle of bar item POS of WINDOW.
RECT MenuBarItemRect(HWND window, HMENU menu, int pos);

// True while a menu is being tracked.
bool MenuTracking();

// Carries out `menu [@"TITLE"] A/B/C` by clicking the window's caption (with
// a title), the bar item and each item down the path.
void ChooseMenuPathByClicks(const host::ScriptCommand& command);

}  // namespace win
