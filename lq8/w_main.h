// The main window: its menu commands and the shell operations shared by
// several windows.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::LRESULT MAINWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

// When the last nonlinear-element choice was confirmed: makes p the current
// element (menu check mark), tabulates it and shows its window.
void CheckNE(int p);
// Commands 334 ... 337: the parameter dialog of an approximation.
void SelectNE(win::HWND hwnd, unsigned id);
// Statistics and histogram of the realisation, then the modelling window.
int UpdateModelWindow();
// Shows the correlation window.
int UpdateKorWindow();

// Texts of the main window's messages.
inline constexpr const char* kNotModeled = "Не было произведено моделирование";
inline constexpr const char* kNoLaws = "Не заданы функции распределения";
inline constexpr const char* kNoTheory = "Отсутствуют теоретические законы";
inline constexpr const char* kNotVAC = "Файл не содержит ВАХ";
inline constexpr const char* kTableFull = "Таблица законов полностью заполнена";

}  // namespace lq8
