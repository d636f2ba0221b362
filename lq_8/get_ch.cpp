/*
 * Joins the 0 and scan code of an extended key into one int.
 */
#include "lq_8/get_ch.h"

#include "platform/bgi/keyboard.h"

namespace lq_8 {

void ClrKBD() {
    while (bgi::kbhit()) bgi::getch();
}

int Get_Ch() {
    const int c = bgi::getch();
    if (c == 0) return bgi::getch() + kExtended;
    return c;
}

}  // namespace lq_8
