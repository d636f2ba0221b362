// Installs the menus, dialogs and controls into the windowing core: the
// control classes, the dialog class, the menu bar hooks and the script
// actions `menu` and `control`. The core calls it before its first window;
// calling it again does nothing more.
#pragma once

namespace host {
struct ScriptCommand;
}

namespace win {

void InstallDialogLayer();

// Carries out `control ID [click|rclick|dclick]`: a click of that kind at the
// centre of the control with that id in the active window or dialog.
void ClickControlByScript(const host::ScriptCommand& command);

}  // namespace win
