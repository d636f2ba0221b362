// The item tables of the pop-up menu.
#pragma once

namespace lq_8 {

// The law names: law kind k (1..6) is named by entry k − 1. Ended by null.
extern const char* const Menu1[7];
// "Нет" (result 1) and "Да" (result 2). Ended by null.
extern const char* const MenuYN[3];

}  // namespace lq_8
