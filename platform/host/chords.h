// The host's own key chords. Alt+Enter toggles full screen; no key of a
// chord reaches the program: neither the press and release of Enter, nor the
// release of the Alt held for it, which a windowing layer would otherwise
// take for Alt pressed and released alone (the key that opens the menu bar).
#pragma once

#include <cstdint>

#include "platform/host/event.h"

namespace host {

class HostChords {
  public:
    enum class Action {
        Pass,              // the key goes to the program
        Swallow,           // the host keeps it
        ToggleFullScreen,  // the host keeps it and toggles full screen
    };

    // A key press (down) or release of `key` with the modifiers `mods`.
    Action OnKey(Key key, uint8_t mods, bool down, bool repeat);

  private:
    bool enter_held_ = false;  // Enter pressed as part of the chord
    bool alt_used_ = false;    // the Alt held now served the chord
};

}  // namespace host
