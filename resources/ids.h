// Names of LQ8's window slots and menu command ids, shared by the resource
// tables and the window procedures. The commands that choose a law, a
// nonlinear characteristic, a filter or a limiter are the model's kinds
// themselves (ZAK_*, kNe*, kLowPass ..., kOgran*), included here.
#pragma once

#include "classes/ne.h"
#include "lq8/filter.h"
#include "lq8/ogran.h"
#include "lq8/table.h"

namespace lq8 {

using classes::kNeExp;
using classes::kNeImport;
using classes::kNeInterval;
using classes::kNePolynom;
using classes::kNeTanh;

// Window slots: the index of a window in the program's window tables and in
// the plotting tables. A child window's control id is its slot.
constexpr int kSlots = 100;

constexpr int kSlotMain = 0;          // the main window "LQ-8"
constexpr int kSlotTable = 1;         // the law table under the picture strip
constexpr int kSlotPicture = 2;       // the strip with the program's picture
constexpr int kSlotTableTitle = 3;    // the table's title row
constexpr int kTableRows = 5;         // rows of the table shown at a time
constexpr int kSlotRowNumber = 4;     // 4 ... 8: number cells of the rows
constexpr int kSlotRowParams = 9;     // 9 ... 13: law and parameter cells
constexpr int kSlotRowDensity = 14;   // 14 ... 18: density cells
constexpr int kSlotTableScroll = 19;  // the table's scroll bar
constexpr int kSlotModelling = 20;    // "Моделирование"
constexpr int kSlotRealisation = 21;  // its realisation plot
constexpr int kSlotHistogram = 22;    // its histogram plot
constexpr int kSlotModTitle = 23;     // its statistics line
constexpr int kSlotSpectrum = 24;     // the spectrum window
constexpr int kSlotNe = 25;           // "Нелинейный элемент"
constexpr int kSlotNeOk = 26;         // its "OK" button
constexpr int kSlotNeBias = 27;       // its bias field
constexpr int kSlotFilter = 28;       // "Фильтр"
constexpr int kSlotFilterOk = 29;     // its "OK" button
constexpr int kSlotFilterF1 = 30;     // its first cut-off field
constexpr int kSlotFilterF2 = 31;     // its second cut-off field (band filters)
constexpr int kSlotOgran = 32;        // "Ограничитель"
constexpr int kSlotOgranOk = 33;      // its "OK" button
constexpr int kSlotOgranMin = 34;     // its lower threshold field
constexpr int kSlotOgranMax = 35;     // its upper threshold field
constexpr int kSlotTeorSum = 36;      // "Теоретическая сумма"
constexpr int kSlotKor = 37;          // "Корреляция"

// Menu commands of the windows.
constexpr int kCmdEditLaw = 317;         // "Изменить"
constexpr int kCmdDeleteLaw = 318;       // "Удалить"
constexpr int kCmdParams = 319;          // "Параметры"
constexpr int kCmdModel = 320;           // "Моделирование"
constexpr int kCmdLastResult = 321;      // "Пред. результат" (main window)
constexpr int kCmdAmplSpectrum = 321;    // "Спектр амплитуд" (modelling window)
constexpr int kCmdCloseModelling = 322;  // "Закрыть"
constexpr int kCmdSpectrumBack = 323;    // "Назад" of the spectrum window
constexpr int kCmdSpectrumScale = 324;   // "Масштаб"
constexpr int kCmdPowerSpectrum = 325;   // "Спектр мощности"
constexpr int kCmdHelp = 351;            // "Помощь"
constexpr int kCmdAbout = 352;           // "О программе"
constexpr int kCmdOpen = 355;            // "Открыть..."
constexpr int kCmdSaveAs = 356;          // "Сохранить как..."
constexpr int kCmdExit = 357;            // "Выход" (also Esc)
constexpr int kCmdAutoKor = 401;         // "Автокорреляция"
constexpr int kCmdKorKor = 402;          // "Взаимная корреляция"
constexpr int kCmdTeorSum = 520;         // "Теорет. сумма"
constexpr int kCmdBack = 521;  // "Назад" / "Продолжить" of the other popups

}  // namespace lq8
