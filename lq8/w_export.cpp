/*
 * Turns a plot into a table of columns and sends it out as text. A message filter catches the key,
 * ExportSlot picks the slot, and PlotTable copies the numbers from the global buffers. The same
 * table then goes to the clipboard with tabs or to a file with commas. The slot number is what
 * links these steps, with -1 standing for no plot.
 */
#include "lq8/w_export.h"

#include <cstring>
#include <string>
#include <vector>

#include "classes/binfile.h"
#include "classes/openfile.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "lq8/w_mod.h"
#include "lq8/w_spectr.h"
#include "lq8/w_tab_pp.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/msgbox.h"
#include "resources/ids.h"

namespace lq8 {

using namespace win;

namespace {

// The plots whose data the keys take, and the modelling window that holds two.
constexpr int kPlots[] = {
    kSlotRealisation,   kSlotHistogram,      kSlotSpectrum,       kSlotNe,
    kSlotFilter,        kSlotOgran,          kSlotTeorSum,        kSlotKor,
    kSlotRowDensity,    kSlotRowDensity + 1, kSlotRowDensity + 2, kSlotRowDensity + 3,
    kSlotRowDensity + 4};

// Label and pattern are each ended by a zero; the literal's own terminator adds the second zero
// that closes the list.
const char kCsvFilter[] = "CSV (*.csv)\0*.csv\0";

// The null test on hwnd keeps a missing window from matching a slot whose handle is null. The
// modelling window is compared last and returned as itself, for ExportSlot to translate.
int SlotOf(HWND hwnd) {
    for (int slot : kPlots)
        if (hwnd && Hwnd[slot] == hwnd) return slot;
    if (hwnd && Hwnd[kSlotModelling] == hwnd) return kSlotModelling;
    return -1;
}

// Copies the values, so the table does not change with the buffer. For n of 0 or less v is not
// touched and the column is empty.
std::vector<float> Column(const float* v, int n) {
    return n > 0 ? std::vector<float>(v, v + n) : std::vector<float>();
}

bool InEditField(HWND focus) {
    char cls[16] = {};
    return focus && GetClassName(focus, cls, sizeof cls) > 0 && std::strcmp(cls, "edit") == 0;
}

// The histogram with the theoretical density it draws: the points of the
// density's grid inside the histogram's x range, as the density holds them.
classes::DataTable HistogramTable() {
    classes::DataTable t{.comments = {},
                         .header = {"x", "histogram density"},
                         .columns = {Column(GA, NN), Column(G, NN)}};
    // A process read from a file has no theoretical law, and a transformed one no longer follows
    // the laws of the table, so only the histogram is given.
    if (ZT.getT(0) == ZAK_FILE || IsSignalConverted) return t;
    std::vector<float> x, y;
    for (int i = 0; i < Npixel; ++i) {
        // The negated form also skips a NaN grid value, which fails both comparisons.
        if (!(TZSX[i] >= MinX_[kSlotHistogram] && TZSX[i] <= MaxX_[kSlotHistogram])) continue;
        x.push_back(TZSX[i]);
        y.push_back(TZSY[i]);
    }
    // The density has its own x column because its grid is not that of the intervals: 64 histogram
    // rows may stand beside several hundred density rows.
    t.header.insert(t.header.end(), {"x (density)", "theoretical density"});
    t.columns.push_back(std::move(x));
    t.columns.push_back(std::move(y));
    return t;
}

classes::DataTable SpectrumTable() {
    char title[64] = {};
    GetWindowText(Hwnd[kSlotSpectrum], title, sizeof title);
    // S holds either kind of spectrum, and the window title is what tells them apart here. The
    // title must therefore match kPowerSpectrTitle exactly for the power heading.
    const bool power = std::strcmp(title, kPowerSpectrTitle) == 0;
    const int n = SpectrLines(F, Npixel, MaxFq);
    return {.comments = {},
            .header = {"f", power ? "power" : "amplitude"},
            .columns = {Column(F, n), Column(S, n)}};
}

// The parameter Y hides the global buffer of that name. Both arrays must hold at least n values.
classes::DataTable CurveTable(const char* x, const char* y, const float* X, const float* Y, int n) {
    return {.comments = {}, .header = {x, y}, .columns = {Column(X, n), Column(Y, n)}};
}

void CopyTable(int slot) {
    if (auto t = PlotTable(slot)) SetClipboardText(classes::TableText(*t, '\t'));
}

void SaveTable(int slot) {
    // Asked first so that no file name is requested when there is nothing to save.
    // SavePlotTableFile builds the table again after the dialog closes.
    if (!PlotTable(slot)) return;
    // Created at the first save and reused by later ones.
    static classes::OPENFILE* dialog = [] {
        auto* d = new classes::OPENFILE(kCsvFilter);
        d->ofn.lpstrDefExt = "csv";
        return d;
    }();
    if (!dialog->OpenSaveFile()) return;
    if (!SavePlotTableFile(slot, dialog->szFile))
        MessageBox(nullptr, "Невозможно записать файл.", nullptr, MB_OK);
}

}  // namespace

// Climbs from the window under the pointer through its parents, so a control nested in a plot
// still finds that plot. The climb ends at the active window, since IsChild is false for a window
// and itself.
int ExportSlot() {
    HWND active = GetActiveWindow();
    if (!active) return -1;
    POINT pt{};
    GetCursorPos(&pt);
    // A plot under the pointer counts when it lies inside the active window.
    for (HWND w = WindowFromPoint(pt); w && IsChild(active, w); w = GetParent(w))
        if (SlotOf(w) >= 0) return SlotOf(w);
    const int own = SlotOf(active);
    // The modelling window has no table of its own; any other result, -1 included, passes
    // unchanged.
    return own == kSlotModelling ? kSlotRealisation : own;
}

std::optional<classes::DataTable> PlotTable(int slot) {
    // A window is shown only once its data exist.
    if (slot < 0 || slot >= kSlots || !IsWindowVisible(Hwnd[slot])) return std::nullopt;
    switch (slot) {
        case kSlotRealisation: {
            classes::DataTable t = CurveTable("t", "x(t)", A, Y, Npixel);
            t.comments.push_back(StatLine(E0, Ex));
            return t;
        }
        case kSlotHistogram:
            return HistogramTable();
        case kSlotSpectrum:
            return SpectrumTable();
        case kSlotNe:
            return CurveTable("u", "i(u)", NE->U, NE->I, Npixel);
        // Half of Npixel, as the filter window draws it: 1024 points give 512 rows.
        case kSlotFilter:
            return CurveTable("f", "amplitude", F, S, Npixel / 2);
        case kSlotOgran:
            return CurveTable("t", "x(t)", A, Y, Npixel);
        case kSlotTeorSum:
            return CurveTable("x", "theoretical density", TZSX, TZSY, Npixel);
        case kSlotKor:
            return CurveTable("tau", "correlation", KORX, KORY, Npixel);
        default:
            break;
    }
    // The offset of the slot is the visible row, and FirstPos turns it into a law index: with
    // FirstPos 3, slot kSlotRowDensity + 2 shows law 5.
    if (slot >= kSlotRowDensity && slot < kSlotRowDensity + kTableRows) {
        std::vector<float> x, y;
        if (!LawDensityCurve(ZT.FirstPos + slot - kSlotRowDensity, x, y)) return std::nullopt;
        return classes::DataTable{.comments = {}, .header = {"x", "density"}, .columns = {x, y}};
    }
    return std::nullopt;
}

bool SavePlotTableFile(int slot, const char* path) {
    const auto t = PlotTable(slot);
    if (!t) return false;
    const std::string text = classes::TableText(*t, ',');
    return classes::WriteFileSafely(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void InstallPlotExport() {
    AddMessageFilter([](MSG& m) {
        // WM_KEYDOWN carries virtual key codes, which for letters equal the capitals, so Shift and
        // Caps Lock make no difference.
        if (m.message != WM_KEYDOWN || (m.wParam != 'C' && m.wParam != 'S')) return false;
        // GetKeyState is negative while a key is down: Ctrl must be held and Alt must not, which
        // also leaves AltGr combinations alone.
        if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return false;
        if (InEditField(GetFocus())) return false;
        const int slot = ExportSlot();
        // Without a plot the key is not taken. With one it counts as handled, even if the save
        // dialog is then cancelled.
        if (slot < 0) return false;
        if (m.wParam == 'C')
            CopyTable(slot);
        else
            SaveTable(slot);
        return true;
    });
}

}  // namespace lq8
