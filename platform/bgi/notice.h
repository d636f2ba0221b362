// A notice of the layer itself on the graphics screen: one line on the
// bottom row, YELLOW on BLACK, shown for a moment (at once gone on a headless
// screen) and then the row is put back as it was; the program's drawing
// settings are not touched.
//
//   bgi::ShowNotice("Записан файл ./lq_8-2026-12-25-14-03-07.csv");
#pragma once

#include <string>

namespace bgi {

void ShowNotice(const std::string& text);

}  // namespace bgi
