// The script action `menu`: the clicks a user would make to choose an item.
#include <cstdio>
#include <string>

#include "platform/host/event.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/menu_bar.h"

namespace win {

namespace {

// Both events carry the same point and button, so the release lands where the press did. The
// release is copied from the press and then changed, with its click count set back to 0.
void Click(POINT pt) {
    host::Event down;
    down.type = host::EventType::MouseDown;
    down.button = host::MouseButton::Left;
    down.clicks = 1;
    down.x = pt.x;
    down.y = pt.y;
    host::Event up = down;
    up.type = host::EventType::MouseUp;
    up.clicks = 0;
    InjectEvent(down);
    InjectEvent(up);
}

POINT Centre(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The walk starts at the first window in Z order, so of several visible windows with an equal
// title the topmost wins. The title must match exactly. With no active window there is nothing to
// start from and the result is null.
HWND TopLevelTitled(const std::string& title) {
    HWND any = GetActiveWindow();
    if (!any) return nullptr;
    for (HWND w = GetWindow(GetTopLevel(any), GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT))
        if (IsWindowVisible(w) && GetWindowTextString(w) == title) return w;
    return nullptr;
}

std::string Joined(const std::vector<std::string>& path) {
    std::string out;
    for (const std::string& p : path) out += (out.empty() ? "" : "/") + p;
    return out;
}

}  // namespace

void ChooseMenuPathByClicks(const host::ScriptCommand& command) {
    HWND window = nullptr;
    if (!command.window_title.empty()) {
        window = TopLevelTitled(command.window_title);
        if (!window) {
            std::fprintf(stderr, "script line %d: no window \"%s\"\n", command.line,
                         command.window_title.c_str());
            return;
        }
    } else if (HWND active = GetActiveWindow()) {
        window = GetTopLevel(active);
    }
    // With no window the menu stays null, and the test below then stops before FindMenuPath is
    // called. From here on positions[0] is the bar item, and each later entry is an item's index
    // within the drop-down of the entry before it.
    HMENU menu = window ? GetMenu(window) : nullptr;
    std::vector<int> positions;
    if (!menu || !FindMenuPath(menu, command.menu_path, &positions)) {
        std::fprintf(stderr, "script line %d: no menu item %s\n", command.line,
                     Joined(command.menu_path).c_str());
        return;
    }
    if (!command.window_title.empty()) {
        // Its caption first, to make it the active window.
        RECT wr;
        // The point is halfway across the window and half a caption height below the top frame,
        // which puts it inside the caption.
        GetWindowRect(window, &wr);
        Click({(wr.left + wr.right) / 2,
               wr.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2});
    }
    Click(Centre(MenuBarItemRect(window, menu, positions[0])));
    const std::vector<RECT> popups = MenuPopupRects(window, menu, positions);
    const Menu* current = MenuOf(menu);
    // popups[k - 1] is the drop-down that holds positions[k]. For positions {1, 0, 4} the loop
    // clicks item 0 in popups[0], then item 4 in popups[1], and current moves one submenu down
    // before each click. A path of one entry ends with the click on the bar.
    for (size_t k = 1; k < positions.size() && k - 1 < popups.size(); ++k) {
        current = MenuOf(current->items[positions[k - 1]].submenu);
        Click(Centre(MenuPopupItemRect(current, popups[k - 1], positions[k])));
    }
}

}  // namespace win
