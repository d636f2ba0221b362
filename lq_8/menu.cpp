/*
 * Null-terminated menu lists; an entry's position decides the result it stands for.
 */
#include "lq_8/menu.h"

namespace lq_8 {

const char* const Menu1[7] = {
    "Равномерный", "Нормальный", "Экспоненциальное", "Арксинуса", "Пуассона", "Вейбула", nullptr};

const char* const MenuYN[3] = {"Нет", "Да", nullptr};

}  // namespace lq_8
