// The string table (law names by kind) and the accelerator table of LQ8.
#include "platform/win/core/resource.h"
#include "resources/ids.h"
#include "resources/resources.h"

namespace lq8 {

void RegisterStrings() {
    win::RegisterString(0, "Пусто");
    win::RegisterString(7, "Процесс из файла");
    win::RegisterString(ZAK_RAVNOM, "Равномерный закон");
    win::RegisterString(ZAK_NORMAL, "Нормальный закон");
    win::RegisterString(ZAK_EXPONENT, "Экспоненциальный закон");
    win::RegisterString(ZAK_ARCSIN, "Закон арксинуса");
    win::RegisterString(ZAK_PUASSON, "Закон Пуассона");
    win::RegisterString(ZAK_VEYBUL, "Закон Вейбула");
    win::RegisterString(ZAK_FOTO, "Фототелеграфный сигнал");
    win::RegisterString(ZAK_SYNCHRO, "Синхронный телеграфный");

    // Esc, from whichever window has the focus, is "Выход".
    win::RegisterAccelerators("MAIN_ACCEL", {{0x1B, kCmdExit, win::FVIRTKEY}});
}

void RegisterResources() {
    RegisterMenus();
    RegisterDialogs();
    RegisterStrings();
    RegisterBitmaps();
}

}  // namespace lq8
