// How the layer's own dialogs (message boxes, file dialogs) run: the same
// dialog manager, with a handler that may keep state and a template that may
// be laid out in pixels.
#pragma once

#include <functional>

#include "platform/win/core/resource.h"
#include "platform/win/core/types.h"

namespace win {

using DialogHandler = std::function<BOOL(HWND, UINT, WPARAM, LPARAM)>;

struct DialogOptions {
    bool pixels = false;   // the template's numbers are pixels, not dialog units
    bool centred = false;  // centred on the screen, whatever the template's place
};

int RunDialog(const DialogTemplate& dialog, HWND owner, const DialogHandler& handler, LPARAM param,
              const DialogOptions& options);

}  // namespace win
