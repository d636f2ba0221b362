#include "platform/host/chords.h"

namespace host {

HostChords::Action HostChords::OnKey(Key key, uint8_t mods, bool down, bool repeat) {
    if (key == Key::Enter) {
        if (down && (mods & kModAlt)) {
            enter_held_ = true;
            alt_used_ = true;
            return repeat ? Action::Swallow : Action::ToggleFullScreen;
        }
        if (!down && enter_held_) {
            enter_held_ = false;
            return Action::Swallow;
        }
        return Action::Pass;
    }
    if (key == Key::Alt && alt_used_) {
        // The held Alt repeating, then let go: it was the chord's.
        if (!down) alt_used_ = false;
        if (!down || repeat) return Action::Swallow;
        alt_used_ = false;  // a new press of Alt is the user's again
        return Action::Pass;
    }
    return Action::Pass;
}

}  // namespace host
