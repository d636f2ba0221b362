/*
 * Runs the LQ8 program inside the test process on scripted input and captures what it did. Run
 * hands the script to the headless layer and calls the program's entry; a message filter copies
 * the global buffers and the element into probes when F12 arrives, while a recorder gathers
 * message box texts. The globals are shared by the runs of a process, so SetUp, Run and TearDown
 * must follow in that order. PopupPlaces takes the same path once, through its own fixture object,
 * to measure windows.
 */
#include "tests/lq8popups/popup_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "classes/win/file_dialogs.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/vars.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/dialog_layer.h"
#include "platform/win/ui/msgbox.h"
#include "resources/resources.h"
#include "tests/lq8/signal_fixture.h"
#include "tests/support/win_fixture.h"

namespace lq8popups {

namespace fs = std::filesystem;

// PopupPlaces runs SetUp and TearDown on a second Lq8Lab, and that TearDown clears the recorder
// and the program's globals, so it must finish first. probing_ keeps the inner SetUp from calling
// PopupPlaces again while its static is still being initialised.
void Lq8Lab::SetUp() {
    // Measured before this test's recorder and windows exist.
    if (!probing_) PopupPlaces();
    // The screenshots stay for a look when the test failed or on request.
    if (!probing_) folder_.KeepOnFailure();
    cwd_.emplace(folder_.path());
    win::SetMessageBoxRecorder(
        [this](win::HWND, std::string_view text, std::string_view, unsigned) {
            boxes.emplace_back(text);
            return win::IDOK;
        });
}

void Lq8Lab::TearDown() {
    if (started_) win::StopLayer();
    started_ = false;
    // The recorder captures this, so it must not outlive the fixture.
    win::SetMessageBoxRecorder({});
    lq8::ResetVars();
    lq8::ResetWindows();
    cwd_.reset();
}

int Lq8Lab::Run(const Lines& lines) {
    if (started_) win::StopLayer();
    started_ = false;
    // Screenshots go to this test's folder whatever folder the file dialogs
    // leave current.
    Lines played;
    // The prefix with its space is 11 characters, so substr(11) is the bare name that Shot later
    // passes to the same folder_.File.
    for (const auto& l : lines)
        played.push_back(l.rfind("screenshot ", 0) == 0 ? "screenshot " + folder_.File(l.substr(11))
                                                        : l);
    played.push_back(kProbe);
    if (!wintest::StartLayerOnScript(lqtest::Join(played))) return -1;
    started_ = true;
    probes.clear();
    win::AddMessageFilter([this](win::MSG& m) {
        if (m.message != win::WM_KEYDOWN || m.wParam != win::VK_F12) return false;
        State st;
        st.MaxFq = lq8::MaxFq;
        // A null pointer leaves its vector empty; otherwise Npixel at the moment of the probe sets
        // the length.
        if (lq8::Y) st.Y.assign(lq8::Y, lq8::Y + lq8::Npixel);
        if (lq8::S) st.S.assign(lq8::S, lq8::S + lq8::Npixel);
        if (lq8::F) st.F.assign(lq8::F, lq8::F + lq8::Npixel);
        if (lq8::KORX) st.KORX.assign(lq8::KORX, lq8::KORX + lq8::Npixel);
        if (lq8::NE) {
            st.E = lq8::NE->E;
            st.EXP_IN = lq8::NE->EXP_IN;
            st.TH_SM = lq8::NE->TH_SM;
            st.TH_IN = lq8::NE->TH_IN;
            st.TH_EM = lq8::NE->TH_EM;
            st.Cur_NE = lq8::NE->Cur_NE;
        }
        probes.push_back(std::move(st));
        return true;
    });
    win::InstallDialogLayer();
    classes::UseLayerFileDialogs();  // as the program entry does
    lq8::ResetVars();
    lq8::ResetWindows();
    lq8::RegisterResources();
    // Only the address matters: it gives WINMAIN a non-null handle, and being static it stays
    // valid while the windows outlive Run.
    static int instance;
    const int status = lq8::WINMAIN(reinterpret_cast<win::HINSTANCE>(&instance), nullptr, "", 1);
    std::error_code ec;
    EXPECT_EQ(fs::current_path(ec), dir_) << ec.message();
    return status;
}

const State& Lq8Lab::Final() const {
    static const State none;
    return probes.empty() ? none : probes.back();
}

gfx::Bitmap Lq8Lab::Shot(const std::string& file) const {
    return lqtest::ReadShot(folder_.File(file));
}

gfx::Rect Lq8Lab::ClientOnScreen(int slot) const {
    win::RECT r{};
    win::GetClientRect(lq8::Hwnd[slot], &r);
    win::POINT o{0, 0};
    win::ClientToScreen(lq8::Hwnd[slot], &o);
    return {o.x, o.y, o.x + r.right, o.y + r.bottom};
}

std::string Lq8Lab::Text(int slot) const {
    return win::GetWindowTextString(lq8::Hwnd[slot]);
}
bool Lq8Lab::Visible(int slot) const {
    return win::IsWindowVisible(lq8::Hwnd[slot]) != 0;
}

// Leaves the modelling window open, so callers can probe or go on from it.
void ModelUniform(Lines& s, const std::string& lo, const std::string& hi) {
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {lo, hi});
    s.push_back("menu Моделирование/Моделирование");
}

void WriteSignal(const std::string& path, int n, const std::vector<float>& pattern) {
    lq8test::WriteSignal(path, "LQ-8 Signal.", static_cast<int16_t>(n), 10, pattern);
}

namespace {

// Measures the popups in a run of its own.
class Probe : public Lq8Lab {
  public:
    void TestBody() override {}
    Places Measure() {
        // Set before SetUp, which reads it. Measure calls SetUp and TearDown itself, since gtest
        // does not run this object.
        probing_ = true;
        SetUp();
        Lines s;
        ModelUniform(s, "-1", "1");
        s.push_back("menu Спектр амплитуд");
        Run(s);
        Places p;
        p.mod = ClientOnScreen(20);
        p.graph = ClientOnScreen(21);
        p.gist = ClientOnScreen(22);
        p.spectr = ClientOnScreen(24);
        p.ne = ClientOnScreen(25);
        p.filter = ClientOnScreen(28);
        p.ogran = ClientOnScreen(32);
        // The positions are read first because TearDown resets the windows.
        TearDown();
        return p;
    }
};

}  // namespace

const Places& PopupPlaces() {
    static const Places places = Probe().Measure();
    return places;
}

}  // namespace lq8popups
