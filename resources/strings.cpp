// The string table (law names by kind) and the accelerator table of LQ8.
#include "platform/win/core/resource.h"
#include "resources/resources.h"

namespace lq8 {

void RegisterStrings() {
    win::RegisterString(0, "Пусто");
    win::RegisterString(7, "Процесс из файла");
    win::RegisterString(311, "Равномерный закон");
    win::RegisterString(312, "Нормальный закон");
    win::RegisterString(313, "Экспоненциальный закон");
    win::RegisterString(314, "Закон арксинуса");
    win::RegisterString(315, "Закон Пуассона");
    win::RegisterString(316, "Закон Вейбула");
    win::RegisterString(911, "Фототелеграфный сигнал");
    win::RegisterString(912, "Синхронный телеграфный");

    // Esc, from whichever window has the focus, is "Выход".
    win::RegisterAccelerators("MAIN_ACCEL", {{0x1B, 357, win::FVIRTKEY}});
}

void RegisterResources() {
    RegisterMenus();
    RegisterDialogs();
    RegisterStrings();
    RegisterBitmaps();
}

}  // namespace lq8
