// The headless screen: the bitmap lives only in memory; input comes from the
// script alone. SDL's video is never touched.
#include "platform/host/screen_base.h"

namespace host {

namespace {

class HeadlessScreen : public ScreenBase {
  public:
    using ScreenBase::ScreenBase;

    bool headless() const override { return true; }
    void SetTitle(const std::string& title) override { options_.title = title; }
    void Resize(int width, int height) override { bitmap_.Resize(width, height); }
    void Present() override { ++presents_; }

    bool WaitEvent(Event* e) override {
        Present();
        if (!scripted())
            return ScriptEnded(
                "input script ended (the headless screen takes its input from LQ_INPUT)");
        if (NextScripted(e)) return true;
        return ScriptEnded("input script ended");
    }
    bool PollEvent(Event*) override { return false; }

    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(const std::string& utf8) override { clipboard_ = utf8; }

  private:
    std::string clipboard_;
};

}  // namespace

std::unique_ptr<Screen> OpenHeadless(const ScreenOptions& options, const Settings& settings) {
    return std::make_unique<HeadlessScreen>(options, settings);
}

}  // namespace host
