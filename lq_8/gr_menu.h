// The pop-up menu of LQ_8.
#pragma once

namespace lq_8 {

// Results of graphmenu besides the item numbers 1.. and 0 for Esc.
constexpr int kMenuNoColorScheme = -1;  // the display mode has no colour scheme
constexpr int kMenuEmptyList = -2;
constexpr int kMenuBadGrid = -3;       // page_rows or page_cols 0 or less
constexpr int kMenuDoesNotFit = -4;    // the menu does not fit on the screen
constexpr int kMenuAreaTooLarge = -5;  // the screen under it is too large to save
constexpr int kMenuNoMemory = -6;      // no memory to save the screen under it

// A modal menu of the texts of `menu_item_list` (UTF-8, ended by a null
// pointer) with its top-left corner at (page_left, page_top), laid out column
// by column in page_rows × page_cols items a page, with `menu_title` (may be
// null or empty) centred on its top edge. Enter returns the number of the lit
// item in the whole list (1 for the first), Esc returns 0, and a menu that
// cannot be shown returns one of the negative codes above without touching
// the screen. The screen under the menu and the caller's graphics settings
// are restored when it closes.
int graphmenu(const char* menu_title, const char* const* menu_item_list, int page_left,
              int page_top, int page_cols, int page_rows);

// Where the menu gets the buffer for the screen under it (nullptr: no
// memory, result -6); the buffer is released with ::operator delete. Tests
// replace it to see the menu without memory; nullptr restores the default.
using MenuAlloc = void* (*)(unsigned size);
void SetMenuAllocator(MenuAlloc alloc);

}  // namespace lq_8
