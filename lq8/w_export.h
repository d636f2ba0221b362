// The data of the plotting windows for a report: Ctrl+C copies the table of
// the plot in the active window to the clipboard (tab-separated, for a
// spreadsheet), Ctrl+S saves it as a .csv file through the save dialog.
//
// The plot is the one under the mouse pointer when the pointer is inside the
// active window (the histogram of the modelling window, a density cell of the
// law table), otherwise the active window's own plot (the realisation in the
// modelling window). Keys typed into an edit field are the field's.
#pragma once

#include <optional>

#include "classes/datatable.h"
#include "platform/win/core/types.h"

namespace lq8 {

// The slot of the plot the keys act on, or -1 when the active window shows
// none.
int ExportSlot();

// The table of the plot in `slot`: the numbers it draws, as the program
// holds them. Nothing for a slot that is not a plot or shows nothing.
std::optional<classes::DataTable> PlotTable(int slot);

// Writes the table of `slot` as a .csv file at path; false when it fails
// (the file is then as it was).
bool SavePlotTableFile(int slot, const char* path);

// Registers the handling of Ctrl+C and Ctrl+S with the windowing layer.
void InstallPlotExport();

}  // namespace lq8
