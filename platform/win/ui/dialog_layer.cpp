/*
 * Ties the menus, dialogs and controls to the windowing core and turns script commands into mouse
 * input. Installing registers the control classes and the menu bar, then hands the core two
 * callbacks, one for script commands and one to run when it stops. A script's control click looks
 * up the id in the active window, takes the centre of the control's rectangle and injects mouse
 * events there instead of messaging the control.
 */
#include "platform/win/ui/dialog_layer.h"

#include <cstdio>

#include "platform/host/event.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/accel.h"
#include "platform/win/ui/controls/controls.h"
#include "platform/win/ui/menu.h"
#include "platform/win/ui/menu_bar.h"
#include "platform/win/ui/msgbox.h"

namespace win {

namespace {

// The control with ID among the descendants of PARENT, nearest first.
HWND FindControl(HWND parent, int id) {
    // Direct children are tried first, so an id shared by a child and a grandchild gives the
    // child. Below that the search is depth first: a match deep under the first child wins over a
    // shallower one under the second.
    if (HWND direct = GetDlgItem(parent, id)) return direct;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (HWND deeper = FindControl(c, id)) return deeper;
    return nullptr;
}

// One event record serves both halves of a click, so the release has the same button and point as
// the press; its click count goes back to 0.
void Press(host::MouseButton button, int clicks, POINT pt) {
    host::Event e;
    e.type = host::EventType::MouseDown;
    e.button = button;
    e.clicks = clicks;
    e.x = pt.x;
    e.y = pt.y;
    InjectEvent(e);
    e.type = host::EventType::MouseUp;
    e.clicks = 0;
    InjectEvent(e);
}

void OnScript(const host::ScriptCommand& command) {
    if (command.kind == host::ScriptCommand::Kind::Menu)
        ChooseMenuPathByClicks(command);
    else
        ClickControlByScript(command);
}

}  // namespace

void ClickControlByScript(const host::ScriptCommand& command) {
    HWND active = GetActiveWindow();
    HWND control = active ? FindControl(active, command.control_id) : nullptr;
    // A hidden control counts as missing: the script line is reported and nothing is clicked.
    if (!control || !IsWindowVisible(control)) {
        std::fprintf(stderr, "script line %d: no control %d in the active window\n", command.line,
                     command.control_id);
        return;
    }
    RECT r;
    GetWindowRect(control, &r);
    const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    switch (command.click) {
        case host::ScriptCommand::Click::Left:
            Press(host::MouseButton::Left, 1, centre);
            break;
        case host::ScriptCommand::Click::Right:
            Press(host::MouseButton::Right, 1, centre);
            break;
        // A complete single click comes before the press that counts 2, the order a real mouse
        // gives: down 1, up 0, down 2, up 0.
        case host::ScriptCommand::Click::Double:
            Press(host::MouseButton::Left, 1, centre);
            Press(host::MouseButton::Left, 2, centre);
            break;
    }
}

namespace {
// What the menus, accelerators and message boxes keep goes with the layer.
void StopDialogLayer() {
    // The menu bar is stopped first, while the menus are still in their table.
    StopMenuBar();
    DestroyAllMenus();
    FreeAccelerators();
    SetMessageBoxRecorder(nullptr);
}
}  // namespace

namespace {
// The UI library is linked whole into the programs (see platform/win), so
// this registration always runs.
[[maybe_unused]] const bool kRegistered = AddLayerExtension(&InstallDialogLayer);
}  // namespace

void InstallDialogLayer() {
    RegisterControlClasses();
    InstallMenuBar();
    SetScriptCommandHandler(OnScript);
    AddStopHook(StopDialogLayer);
}

}  // namespace win
