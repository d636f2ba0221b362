// The keyboard of LQ_8: one code per key press.
//
// An ordinary key gives its character code 1..255 (Cyrillic letters in the
// DOS Cyrillic code page, see platform/bgi/keyboard.h); an extended key
// gives 512 + its scan code.
#pragma once

namespace lq_8 {

constexpr int kExtended = 512;  // added to the scan code of an extended key

// The codes the program tests.
constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESC = 27;
constexpr int KEY_F6 = 576;
constexpr int KEY_F7 = 577;
constexpr int KEY_F8 = 578;
constexpr int KEY_F9 = 579;
constexpr int KEY_F10 = 580;
constexpr int KEY_HOME = 583;
constexpr int KEY_UP = 584;
constexpr int KEY_PGUP = 585;
constexpr int KEY_LEFT = 587;
constexpr int KEY_RIGHT = 589;
constexpr int KEY_END = 591;
constexpr int KEY_DOWN = 592;
constexpr int KEY_PGDN = 593;
constexpr int KEY_INS = 594;
constexpr int KEY_DEL = 595;
constexpr int KEY_CTRL_F9 = 614;
constexpr int KEY_CTRL_LEFT = 627;
constexpr int KEY_CTRL_RIGHT = 628;

// Scan codes, as the edit fields and the menu see them after the 0.
constexpr int SCAN_HOME = 71;
constexpr int SCAN_UP = 72;
constexpr int SCAN_PGUP = 73;
constexpr int SCAN_LEFT = 75;
constexpr int SCAN_RIGHT = 77;
constexpr int SCAN_END = 79;
constexpr int SCAN_DOWN = 80;
constexpr int SCAN_PGDN = 81;

// Reads and drops every key that is waiting; returns at once when none is.
void ClrKBD();

// Waits for a key: its character code, or 512 + the scan code for an
// extended key.
int Get_Ch();

}  // namespace lq_8
