// What both screens share: the bitmap, and playing an input script back as
// events one wait at a time. Internal to the host.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/host/screen.h"

namespace host {

class ScreenBase : public Screen {
  public:
    ScreenBase(const ScreenOptions& options, const Settings& settings);

    gfx::Bitmap& bitmap() override { return bitmap_; }
    ScreenKind kind() const override { return options_.kind; }
    std::string Title() const override { return options_.title; }
    bool Screenshot(const std::string& path, std::string* error) override;
    gfx::Point mouse() const override { return mouse_; }
    long presents() const override { return presents_; }
    void Hold(std::chrono::milliseconds time) override;

  protected:
    bool scripted() const { return settings_.script != nullptr; }
    // The next scripted event; false when the script is used up (the caller
    // then ends the run through ScriptEnded).
    bool NextScripted(Event* e);
    // The end of the input: ends the process (status 3) or returns false.
    bool ScriptEnded(const char* message);
    // Called before the process ends from inside the host.
    virtual void Shutdown() {}
    // Gives the pause between scripted actions (a window, to be watched).
    virtual void BetweenActions() {}

    ScreenOptions options_;
    Settings settings_;
    gfx::Bitmap bitmap_;
    gfx::Point mouse_;
    uint8_t buttons_ = 0;
    long presents_ = 0;

  private:
    void Expand(const ScriptAction& a);

    size_t next_action_ = 0;
    std::deque<Event> pending_;
};

// A window screen once its Start(&why) has succeeded; null otherwise, with
// why in *error (OpenWindow of each kind of window).
template <class WindowScreen>
std::unique_ptr<Screen> Started(std::unique_ptr<WindowScreen> screen, std::string* error) {
    std::string why;
    if (!screen->Start(&why)) {
        if (error) *error = why;
        return nullptr;
    }
    return screen;
}

}  // namespace host
