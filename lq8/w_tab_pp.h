// The law table windows of the main window: the table area, the picture
// strip, the title row, and the number, name-and-parameters and density
// cells of the five visible rows.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::LRESULT MAIN1WNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT MAIN2WNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT MAIN1TITLEWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT ZNRWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT ZPARWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT ZGRWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

// Shows and repaints the fifteen cells, row by row.
int RedrawMAIN1Wins();

// Scrolls the table so that the current position is one of the five rows.
void ScrollToCurrentRow();

// The table's keys, for the main window: Up, Down, PgUp, PgDn, Home and End
// move the current row among the laws (scrolling as needed), Enter edits the
// current law. Whether VK was one of them.
bool TableKey(win::UINT vk);

}  // namespace lq8
