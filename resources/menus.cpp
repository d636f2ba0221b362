// Menus of LQ8: the main window's and those of the popup windows.
#include "platform/win/core/resource.h"
#include "resources/resources.h"

namespace lq8 {

using win::Item;
using win::Popup;
using win::Separator;

// The resource tables keep the layout of a resource script.
// clang-format off
void RegisterMenus() {
    win::RegisterMenu("MAIN_MENU", {
        Popup("Файл", {
            Item("Открыть...", 355),
            Item("Сохранить как...", 356),
            Separator(),
            Item("Выход", 357),
        }),
        Popup("Закон", {
            Popup("Добавить...", {
                Item("Равномерный", 311),
                Item("Нормальный", 312),
                Item("Экспоненциальный", 313),
                Item("Арксинуса", 314),
                Item("Пуассона", 315),
                Item("Вейбула", 316),
                Item("Синхронный телеграфный", 912),
                Item("Фототелеграфный", 911),
            }),
            Item("Изменить", 317),
            Item("Удалить", 318),
            Separator(),
            Item("Теорет. сумма", 520),
        }),
        Popup("Моделирование", {
            Item("Моделирование", 320),
            Item("Пред. результат", 321),
        }),
        Popup("Преобразования", {
            Popup("Нелинейные преобразования", {
                Item("Интервально-степенная функция", 337),
                Item("Экспоненциальная функция", 334),
                Item("Гиперболический тангенс", 336),
                Item("Полином", 335),
                Separator(),
                Item("Импорт ВАХ из LQ-1", 333),
            }),
            Popup("Фильтрация", {
                Item("ФНЧ", 341),
                Item("ФВЧ", 342),
                Item("ППФ", 343),
                Item("ПЗФ", 344),
            }),
            Popup("Ограничение", {
                Item("Сверху", 347),
                Item("Снизу", 348),
                Item("Двустороннее", 349),
            }),
            Item("Автокорреляция", 401),
            Item("Взаимная корреляция", 402),
        }),
        Item("Параметры", 319),
        Popup("Помощь", {
            Item("Помощь", 351),
            Item("О программе", 352),
        }),
    });

    win::RegisterMenu("MOD1_MENU", {
        Item("Спектр амплитуд", 321),
        Item("Спектр мощности", 325),
        Item("Закрыть", 322),
    });
    win::RegisterMenu("MENU_SPECTR", {Item("Масштаб", 324), Item("Назад", 323)});
    win::RegisterMenu("MENU_KOR", {Item("Назад", 521)});
    win::RegisterMenu("MENU_PREOBR", {Item("Продолжить", 521)});
    win::RegisterMenu("MENU_TEORSUM", {Item("Назад", 521)});
}

// clang-format on
}  // namespace lq8
