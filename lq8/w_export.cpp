#include "lq8/w_export.h"

#include <cstring>
#include <string>
#include <vector>

#include "classes/binfile.h"
#include "classes/openfile.h"
#include "lq8/graph.h"
#include "lq8/models.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "lq8/w_mod.h"
#include "lq8/w_spectr.h"
#include "lq8/w_tab_pp.h"
#include "platform/win/layer.h"
#include "platform/win/msgbox.h"
#include "platform/win/window.h"

namespace lq8 {

using namespace win;

namespace {

// Slots of the law table's density cells, the modelling window and its plots.
constexpr int kFirstCell = 14, kLastCell = 18;
constexpr int kModel = 20, kRealisation = 21, kHistogram = 22;
constexpr int kSpectrum = 24, kNe = 25, kFilter = 28, kOgran = 32, kTeorSum = 36, kKor = 37;

constexpr int kPlots[] = {kRealisation, kHistogram, kSpectrum, kNe, kFilter, kOgran, kTeorSum,
                          kKor,         14,         15,        16,  17,      18};

const char kCsvFilter[] = "CSV (*.csv)\0*.csv\0";

int SlotOf(HWND hwnd) {
    for (int slot : kPlots)
        if (hwnd && Hwnd[slot] == hwnd) return slot;
    if (hwnd && Hwnd[kModel] == hwnd) return kModel;
    return -1;
}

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
    if (ZT.getT(0) == ZAK_FILE || IsSignalConverted) return t;
    std::vector<float> x, y;
    for (int i = 0; i < Npixel; ++i) {
        if (!(TZSX[i] >= _MinX[kHistogram] && TZSX[i] <= _MaxX[kHistogram])) continue;
        x.push_back(TZSX[i]);
        y.push_back(TZSY[i]);
    }
    t.header.insert(t.header.end(), {"x (density)", "theoretical density"});
    t.columns.push_back(std::move(x));
    t.columns.push_back(std::move(y));
    return t;
}

classes::DataTable SpectrumTable() {
    char title[64] = {};
    GetWindowText(Hwnd[kSpectrum], title, sizeof title);
    const bool power = std::strcmp(title, kPowerSpectrTitle) == 0;
    const int n = SpectrLines(F, Npixel, MaxFq);
    return {.comments = {},
            .header = {"f", power ? "power" : "amplitude"},
            .columns = {Column(F, n), Column(S, n)}};
}

classes::DataTable CurveTable(const char* x, const char* y, const float* X, const float* Y, int n) {
    return {.comments = {}, .header = {x, y}, .columns = {Column(X, n), Column(Y, n)}};
}

void CopyTable(int slot) {
    if (auto t = PlotTable(slot)) SetClipboardText(classes::TableText(*t, '\t'));
}

void SaveTable(int slot) {
    if (!PlotTable(slot)) return;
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

int ExportSlot() {
    HWND active = GetActiveWindow();
    if (!active) return -1;
    POINT pt{};
    GetCursorPos(&pt);
    // A plot under the pointer counts when it lies inside the active window.
    for (HWND w = WindowFromPoint(pt); w && IsChild(active, w); w = GetParent(w))
        if (SlotOf(w) >= 0) return SlotOf(w);
    const int own = SlotOf(active);
    return own == kModel ? kRealisation : own;
}

std::optional<classes::DataTable> PlotTable(int slot) {
    if (!IsModeled && slot >= kModel) return std::nullopt;
    switch (slot) {
        case kRealisation: {
            classes::DataTable t = CurveTable("t", "x(t)", A, Y, Npixel);
            t.comments.push_back(StatLine(E0, Ex));
            return t;
        }
        case kHistogram:
            return HistogramTable();
        case kSpectrum:
            return SpectrumTable();
        case kNe:
            return CurveTable("u", "i(u)", NE->U, NE->I, Npixel);
        case kFilter:
            return CurveTable("f", "amplitude", F, S, Npixel / 2);
        case kOgran:
            return CurveTable("t", "x(t)", A, Y, Npixel);
        case kTeorSum:
            return CurveTable("x", "theoretical density", TZSX, TZSY, Npixel);
        case kKor:
            return CurveTable("tau", "correlation", KORX, KORY, Npixel);
        default:
            break;
    }
    if (slot >= kFirstCell && slot <= kLastCell) {
        std::vector<float> x, y;
        if (!LawDensityCurve(ZT.FirstPos + slot - kFirstCell, x, y)) return std::nullopt;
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
        if (m.message != WM_KEYDOWN || (m.wParam != 'C' && m.wParam != 'S')) return false;
        if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return false;
        if (InEditField(GetFocus())) return false;
        const int slot = ExportSlot();
        if (slot < 0) return false;
        if (m.wParam == 'C')
            CopyTable(slot);
        else
            SaveTable(slot);
        return true;
    });
}

}  // namespace lq8
