// Names of LQ8's window slots and menu command ids, shared by the resource
// tables and the window procedures.
#pragma once

namespace lq8 {

// Window slots: the index of a window in the program's window tables and in
// the plotting tables.
constexpr int kSlots = 100;

}  // namespace lq8
