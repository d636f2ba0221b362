#include "platform/win/ui/accel.h"

#include <map>
#include <memory>
#include <string>

#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"

namespace win {

struct AccelTableObject {
    AccelTable entries;
};

namespace {

std::map<std::string, std::unique_ptr<AccelTableObject>>& Loaded() {
    static std::map<std::string, std::unique_ptr<AccelTableObject>> loaded;
    return loaded;
}

bool IsLoaded(HACCEL table) {
    for (const auto& [name, t] : Loaded())
        if (t.get() == table) return true;
    return false;
}

uint8_t Modifiers() {
    return (GetKeyState(VK_SHIFT) < 0 ? FSHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? FCONTROL : 0) |
           (GetKeyState(VK_MENU) < 0 ? FALT : 0);
}

}  // namespace

void FreeAccelerators() {
    Loaded().clear();
}

HACCEL LoadAccelerators(HINSTANCE, const char* name) {
    if (!name) return nullptr;
    const std::string key = IS_INTRESOURCE(name)
                                ? ResourceName(static_cast<int>(reinterpret_cast<uintptr_t>(name)))
                                : std::string(name);
    const AccelTable* table = FindAccelerators(key);
    if (!table) return nullptr;
    auto& slot = Loaded()[key];
    if (!slot) slot = std::make_unique<AccelTableObject>();
    slot->entries = *table;
    return slot.get();
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* msg) {
    if (!msg || !IsWindow(window) || !IsLoaded(table)) return 0;
    const bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    const bool chr = msg->message == WM_CHAR;
    if (!key && !chr) return 0;
    const uint8_t mods = Modifiers();
    for (const AccelDef& a : table->entries) {
        const bool virt = (a.flags & FVIRTKEY) != 0;
        if (virt != key || a.key != msg->wParam) continue;
        // A character entry ignores the modifiers that typed it.
        if (virt && (a.flags & (FSHIFT | FCONTROL | FALT)) != mods) continue;
        SendMessage(window, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}

}  // namespace win
