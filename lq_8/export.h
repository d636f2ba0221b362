// The data of LQ_8's result screens as .csv files for a report: F2 on a
// screen writes what it shows into the current folder under a time-stamped
// name (lq_8-2026-12-25-14-03-07.csv, never replacing a file) and says so on
// the bottom line for a moment.
#pragma once

#include "classes/datatable.h"

namespace lq_8 {

// The export key.
constexpr int KEY_F2 = 572;

// The realisation Y over its time axis, with the statistics line as a
// comment, and the histogram G when `histogram`.
classes::DataTable ResultTable(bool histogram);
// The amplitude spectrum as the filter screen plots it, up to Fv.
classes::DataTable SpectrumTable();

// Writes the table and says on the screen where (or that it failed).
void ExportTable(const classes::DataTable& table);

// The pause after a result screen: any key continues; F2 writes the table of
// the screen (ResultTable(histogram)) first.
void WaitResultKey(bool histogram);

}  // namespace lq_8
