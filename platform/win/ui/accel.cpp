/*
 * Turns key messages into WM_COMMAND by means of tables copied from the resource registry. Loading
 * puts a copy in a handle table and notes the handle under its resource name; translating looks
 * the handle up and scans the copy. The two containers are shared by all callers, so a table that
 * is dropped leaves both.
 */
#include "platform/win/ui/accel.h"

#include <map>
#include <memory>
#include <string>

#include "platform/win/core/handles.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"

namespace win {

namespace {

struct LoadedTable {
    std::string name;
    AccelTable entries;
};

// The tables loaded, named by their handles' values.
HandleTable<LoadedTable>& Tables() {
    static HandleTable<LoadedTable> tables;
    return tables;
}

// The handle each resource name was loaded under: loading it again gives it again.
std::map<std::string, HACCEL>& ByName() {
    static std::map<std::string, HACCEL> byName;
    return byName;
}

const LoadedTable* TableOf(HACCEL table) {
    return Tables().Find(ValueOf(table));
}

uint8_t Modifiers() {
    return (GetKeyState(VK_SHIFT) < 0 ? FSHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? FCONTROL : 0) |
           (GetKeyState(VK_MENU) < 0 ? FALT : 0);
}

}  // namespace

void FreeAccelerators() {
    Tables().TakeAll();
    ByName().clear();
}

BOOL DestroyAcceleratorTable(HACCEL table) {
    // The removed table is held here until the return, since its name is still needed to erase the
    // other entry.
    const std::unique_ptr<LoadedTable> gone = Tables().Remove(ValueOf(table));
    if (!gone) return FALSE;
    ByName().erase(gone->name);
    return TRUE;
}

HACCEL LoadAccelerators(HINSTANCE, const char* name) {
    if (!name) return nullptr;
    const std::string key = IS_INTRESOURCE(name)
                                ? ResourceName(static_cast<int>(reinterpret_cast<uintptr_t>(name)))
                                : std::string(name);
    const AccelTable* table = FindAccelerators(key);
    if (!table) return nullptr;
    // A new name gets a null handle here, filled in below through the same reference.
    HACCEL& handle = ByName()[key];
    if (LoadedTable* loaded = Tables().Find(ValueOf(handle))) {
        // Replaced in place, so code that already holds the handle sees the new entries too.
        loaded->entries = *table;
        return handle;
    }
    handle =
        HandleOf<HACCEL>(Tables().Add(std::make_unique<LoadedTable>(LoadedTable{key, *table})));
    return handle;
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* msg) {
    const LoadedTable* loaded = TableOf(table);
    if (!msg || !IsWindow(window) || !loaded) return 0;
    const bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    const bool chr = msg->message == WM_CHAR;
    if (!key && !chr) return 0;
    const uint8_t mods = Modifiers();
    for (const AccelDef& a : loaded->entries) {
        const bool virt = (a.flags & FVIRTKEY) != 0;
        // Key presses match only FVIRTKEY entries and WM_CHAR only the others. For the former the
        // modifiers must be equal, not just included: with Ctrl and Shift down, an entry with
        // FCONTROL alone is passed over.
        if (virt != key || a.key != msg->wParam) continue;
        // A character entry ignores the modifiers that typed it.
        if (virt && (a.flags & (FSHIFT | FCONTROL | FALT)) != mods) continue;
        // The first match wins. The zero lParam tells this from a control's notification, which
        // carries its window there and may also have code 1 (LBN_SELCHANGE).
        SendMessage(window, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}

}  // namespace win
