// Menus of LQ8: the main window's and those of the popup windows.
#include "platform/win/core/resource.h"
#include "resources/ids.h"
#include "resources/resources.h"

namespace lq8 {

using win::Item;
using win::Popup;
using win::Separator;

// The resource tables keep the layout of a resource script.
// clang-format off
void RegisterMenus() {
    // Item texts are also addresses: the script action `menu` finds an item by its texts, as in
    // Закон/Добавить.../Пуассона, so renaming one breaks scripts that use it. The items for laws,
    // nonlinear elements, filters and limiters send the model's own kind as their command, so
    // those constants must stay distinct from the kCmd values used in this menu. "Параметры" is a
    // plain item on the bar and sends its command without opening a drop-down.
    win::RegisterMenu("MAIN_MENU", {
        Popup("Файл", {
            Item("Открыть...", kCmdOpen),
            Item("Сохранить как...", kCmdSaveAs),
            Separator(),
            Item("Выход", kCmdExit),
        }),
        Popup("Закон", {
            Popup("Добавить...", {
                Item("Равномерный", ZAK_RAVNOM),
                Item("Нормальный", ZAK_NORMAL),
                Item("Экспоненциальный", ZAK_EXPONENT),
                Item("Арксинуса", ZAK_ARCSIN),
                Item("Пуассона", ZAK_PUASSON),
                Item("Вейбула", ZAK_VEYBUL),
                Item("Синхронный телеграфный", ZAK_SYNCHRO),
                Item("Фототелеграфный", ZAK_FOTO),
            }),
            Item("Изменить", kCmdEditLaw),
            Item("Удалить", kCmdDeleteLaw),
            Separator(),
            Item("Теорет. сумма", kCmdTeorSum),
        }),
        Popup("Моделирование", {
            Item("Моделирование", kCmdModel),
            Item("Пред. результат", kCmdLastResult),
        }),
        Popup("Преобразования", {
            Popup("Нелинейные преобразования", {
                Item("Интервально-степенная функция", kNeInterval),
                Item("Экспоненциальная функция", kNeExp),
                Item("Гиперболический тангенс", kNeTanh),
                Item("Полином", kNePolynom),
                Separator(),
                Item("Импорт ВАХ из LQ-1", kNeImport),
            }),
            Popup("Фильтрация", {
                Item("ФНЧ", kLowPass),
                Item("ФВЧ", kHighPass),
                Item("ППФ", kBandPass),
                Item("ПЗФ", kBandStop),
            }),
            Popup("Ограничение", {
                Item("Сверху", kOgranMax),
                Item("Снизу", kOgranMin),
                Item("Двустороннее", kOgranBoth),
            }),
            Item("Автокорреляция", kCmdAutoKor),
            Item("Взаимная корреляция", kCmdKorKor),
        }),
        Item("Параметры", kCmdParams),
        Popup("Помощь", {
            Item("Помощь", kCmdHelp),
            Item("О программе", kCmdAbout),
        }),
    });

    // kCmdAmplSpectrum has the same value, 321, as kCmdLastResult in the main menu, so a handler
    // must know which window the command came from. The items stand directly on the bar.
    win::RegisterMenu("MOD1_MENU", {
        Item("Спектр амплитуд", kCmdAmplSpectrum),
        Item("Спектр мощности", kCmdPowerSpectrum),
        Item("Закрыть", kCmdCloseModelling),
    });
    win::RegisterMenu("MENU_SPECTR", {Item("Масштаб", kCmdSpectrumScale), Item("Назад", kCmdSpectrumBack)});
    // This menu and the next two share kCmdBack, whatever their text says, so the receiving window
    // decides what gets closed.
    win::RegisterMenu("MENU_KOR", {Item("Назад", kCmdBack)});
    win::RegisterMenu("MENU_PREOBR", {Item("Продолжить", kCmdBack)});
    win::RegisterMenu("MENU_TEORSUM", {Item("Назад", kCmdBack)});
}

// clang-format on
}  // namespace lq8
