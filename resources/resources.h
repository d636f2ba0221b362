// The resources of LQ8: menus, dialog templates, the string table, the
// accelerator table and the bitmaps, registered with the windowing layer.
#pragma once

namespace lq8 {

// Fills the layer's resource registry with everything LQ8 loads by name or
// id. Called once at start-up, before the first window is created.
void RegisterResources();

// The parts of it, in the order RegisterResources runs them.
void RegisterMenus();
void RegisterDialogs();
void RegisterStrings();
void RegisterBitmaps();

}  // namespace lq8
