// The keyboard of LQ_8, read without echo as the DOS console did, and the
// conversion between the DOS Cyrillic code page and UTF-8.
//
//   int c = bgi::getch();          // 13 for Enter, 0x8E for "О"
//   if (c == 0) c = 512 + bgi::getch();   // extended key: 0, then its scan code
//
// An ordinary key gives its character code 1..255 in the DOS Cyrillic code
// page (Latin letters and digits as in ASCII, "А" 128, "а" 160, "р" 224,
// "Ё" 240, "ё" 241); Ctrl with a letter gives 1..26. An extended key gives 0
// and, on the next call, its scan code: F1..F10 59..68, Home 71, Up 72,
// PgUp 73, Left 75, Right 77, End 79, Down 80, PgDn 81, Ins 82, Del 83,
// Shift+F1..F10 84..93, Ctrl+F1..F10 94..103, Alt+F1..F10 104..113,
// Ctrl+Left 115, Ctrl+Right 116, Ctrl+End 117, Ctrl+PgDn 118, Ctrl+Home 119,
// Ctrl+PgUp 132, F11 133, F12 134, Shift+Tab 15, Alt with a letter the
// letter's scan code.
//
// Waiting for a key shows the screen first. When the screen window is closed
// the program ends.
#pragma once

#include <string>

namespace bgi {

// Waits for a key and returns its code (see above).
int getch();
// Non-zero when a key is waiting. An input script types nothing ahead: while
// the program runs from a script, nothing is waiting when it asks.
int kbhit();

// The text of one character code of the DOS Cyrillic code page, as UTF-8
// (code 0 gives an empty text, codes 1..31 the DOS pictures for them).
std::string Cp866ToUtf8(int code);
// A whole text of that code page, one byte a character.
std::string Cp866ToUtf8(const std::string& text);
// The code of a Unicode character in that code page; 0 when it has none.
int UnicodeToCp866(char32_t ch);

}  // namespace bgi
