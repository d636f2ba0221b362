// Dialog templates of LQ8, in dialog units.
#include <string>

#include "platform/win/core/resource.h"
#include "resources/resources.h"

namespace lq8 {

using win::BlackFrame;
using win::CText;
using win::DefPushButton;
using win::EditText;
using win::GroupBox;
using win::LText;
using win::PushButton;
using win::RadioButton;

namespace {

// The picture control of the About and nonlinear-element dialogs.
win::ControlDef Picture(const char* bitmap, int id, int x, int y, int cx, int cy) {
    // The bitmap's name goes where a control's text would go. It has to equal a name registered in
    // RegisterBitmaps, such as "BITMAP_EXP".
    return win::Control(bitmap, id, "static_bmp", 0, x, y, cx, cy);
}

// The resource tables keep the layout of a resource script.
// clang-format off
void RegisterLawDialogs() {
    // In the law dialogs the fields are numbered from 101 and the OK button takes the next id
    // after the last field, here 103. The same number can therefore be a field in one dialog and
    // the button in another, so ids mean something only together with the dialog's name. Adding a
    // field shifts the button's id. A label sits 2 units below the top of its field, which centres
    // 8 units of text against a field 12 high.
    win::RegisterDialog("DIALOG_RAVNOM", {
        .caption = "Равномерный закон распределения", .x = 40, .y = 30, .cx = 163, .cy = 75,
        .controls = {
            LText("Минимальное значение   =", -1, 6, 12, 101, 8),
            EditText(101, 108, 10, 48, 12),
            LText("Максимальное значение =", -1, 6, 32, 101, 8),
            EditText(102, 108, 30, 48, 12),
            DefPushButton("OK", 103, 61, 52, 40, 14),
        }});
    // The OK button is centred: (186 - 40) / 2 = 73. The other law dialogs follow the same sum,
    // rounded down, so a change of .cx calls for a new button x. The runs of spaces inside the
    // labels are there to place the "=" and are part of the layout.
    win::RegisterDialog("DIALOG_NORMAL", {
        .caption = "Нормальный закон распределения", .x = 40, .y = 30, .cx = 186, .cy = 92,
        .controls = {
            LText("Математическое ожидание  М =", -1, 6, 16, 123, 8),
            EditText(101, 130, 14, 50, 12),
            LText("Параметр масштаба             6 =", -1, 6, 40, 123, 8),
            EditText(102, 130, 38, 50, 12),
            DefPushButton("OK", 103, 73, 66, 40, 14),
        }});
    // With a single field, OK is 102, the id that belongs to the second field in the two dialogs
    // above.
    win::RegisterDialog("DIALOG_EXPONENT", {
        .caption = "Экспоненциальный закон распределения", .x = 40, .y = 30, .cx = 148, .cy = 55,
        .controls = {
            LText("Параметр масштаба   b =", -1, 6, 12, 95, 8),
            EditText(101, 102, 10, 40, 12),
            DefPushButton("OK", 102, 54, 32, 40, 14),
        }});
    // Three fields, 101 to 103 from top to bottom, stand 18 units apart, and OK becomes 104.
    win::RegisterDialog("DIALOG_ARCSIN", {
        .caption = "Закон распределения арксинуса", .x = 40, .y = 30, .cx = 121, .cy = 92,
        .controls = {
            LText("частота            f =", -1, 4, 10, 65, 8),
            EditText(101, 70, 8, 46, 12),
            LText("амплитуда  Um =", -1, 4, 28, 65, 8),
            EditText(102, 70, 26, 46, 12),
            LText("нач. фаза   Oo =", -1, 4, 46, 65, 8),
            EditText(103, 70, 44, 46, 12),
            DefPushButton("OK", 104, 40, 68, 40, 14),
        }});
    // The label covers 6 to 102 and the field begins exactly at 102, so a longer text needs both
    // the field and the dialog widened. As with the exponential law, OK is 102.
    win::RegisterDialog("DIALOG_PUASSON", {
        .caption = "Закон распределения Пуассона", .x = 40, .y = 30, .cx = 154, .cy = 71,
        .controls = {
            LText("Случайная величина   Л =", -1, 6, 18, 96, 8),
            EditText(101, 102, 16, 46, 12),
            DefPushButton("OK", 102, 57, 44, 40, 14),
        }});
    // Field 101 is the upper parameter (b) and field 102 the lower one (c). OK is 103, as in the
    // other dialogs with two fields.
    win::RegisterDialog("DIALOG_VEYBUL", {
        .caption = "Закон распределения Вейбула", .x = 40, .y = 30, .cx = 173, .cy = 92,
        .controls = {
            LText("Параметры масштаба   b =", -1, 6, 16, 100, 8),
            EditText(101, 108, 14, 56, 12),
            LText("Параметры формы       c =", -1, 6, 40, 100, 8),
            EditText(102, 108, 38, 56, 12),
            DefPushButton("OK", 103, 66, 66, 40, 14),
        }});
    // Rows are 20 units apart, with fields at y = 12, 32 and 52. Their ids run from top to bottom:
    // 101 for U, 102 for the probability, 103 for N.
    win::RegisterDialog("DIALOG_SYNCHRO", {
        .caption = "Синхронный телеграфный сигнал", .x = 40, .y = 30, .cx = 168, .cy = 108,
        .controls = {
            LText("U =", -1, 20, 14, 46, 8),
            EditText(101, 72, 12, 60, 12),
            LText("P(x(t)=U)) =", -1, 20, 34, 50, 8),
            EditText(102, 72, 32, 60, 12),
            LText("N =", -1, 20, 54, 46, 8),
            EditText(103, 72, 52, 60, 12),
            DefPushButton("OK", 104, 64, 80, 40, 14),
        }});
    // U on the left is field 102, K on the right is field 101.
    win::RegisterDialog("DIALOG_FOTO", {
        .caption = "Фототелеграфный сигнал", .x = 40, .y = 30, .cx = 163, .cy = 75,
        .controls = {
            LText("U =", -1, 8, 18, 16, 8),
            EditText(102, 26, 16, 50, 12),
            LText("K =", -1, 86, 18, 16, 8),
            EditText(101, 104, 16, 50, 12),
            DefPushButton("OK", 103, 61, 46, 40, 14),
        }});
}

// The dialog has two columns: the left one spans 6 to 104 and the right one 110 to 253, which
// leaves 6 units at each side and between them. The frames are separate controls drawn around the
// fields, so moving a field means moving its frame and labels too.
void RegisterParamsDialog() {
    // Radio ids run in step with the point counts, which double from one button to the next: id
    // 104 is 128 << 2 = 512. A size added in the middle would break that relation. WS_GROUP on the
    // first button starts the group within which the arrow keys move. The remaining ids do not
    // follow the screen order: OK is 108, the histogram point count 109, Ta 111, Umin and Umax 114
    // and 115, and the min and max of the graph scales 116 and 117.
    win::RegisterDialog("DIALOG_PARAMS", {
        .caption = "Параметры моделирования", .x = 30, .y = 20, .cx = 259, .cy = 152,
        .controls = {
            GroupBox("Кол-во точек в сигнале", 101, 6, 4, 98, 94),
            RadioButton("128", 102, 16, 18, 60, 11, win::WS_GROUP | win::WS_TABSTOP),
            RadioButton("256", 103, 16, 31, 60, 11),
            RadioButton("512", 104, 16, 44, 60, 11),
            RadioButton("1024", 105, 16, 57, 60, 11),
            RadioButton("2048", 106, 16, 70, 60, 11),
            RadioButton("4096", 107, 16, 83, 60, 11),
            BlackFrame(-1, 110, 4, 143, 32),
            LText("Кол-во точек", -1, 116, 9, 70, 8),
            LText("для гистограмм", -1, 116, 20, 70, 8),
            EditText(109, 192, 13, 50, 12),
            BlackFrame(-1, 110, 40, 143, 22),
            LText("Ta =", -1, 116, 47, 40, 8),
            EditText(111, 192, 45, 50, 12),
            BlackFrame(-1, 110, 66, 143, 48),
            LText("Масштабы графиков", -1, 116, 69, 130, 8),
            LText("законов распределения", -1, 116, 79, 130, 8),
            LText("min=", -1, 116, 97, 18, 8),
            EditText(116, 136, 95, 42, 12),
            LText("max=", -1, 184, 97, 18, 8),
            EditText(117, 204, 95, 42, 12),
            BlackFrame(-1, 6, 102, 98, 46),
            LText("Нелинейный элемент", -1, 10, 105, 90, 8),
            LText("Umin=", -1, 10, 119, 24, 8),
            EditText(114, 36, 117, 46, 12),
            LText("B", -1, 86, 119, 8, 8),
            LText("Umax=", -1, 10, 134, 24, 8),
            EditText(115, 36, 132, 46, 12),
            LText("B", -1, 86, 134, 8, 8),
            DefPushButton("OK", 108, 160, 126, 50, 14),
        }});
}

void RegisterAboutDialog() {
    // Parentheses matter here: they ask for 104 copies of '-', while braces would make a string of
    // two characters.
    const std::string dashes(104, '-');  // a rule across the dialog
    // The full-width lines run from 4 to 277 of 281 units, so CText centres them in the dialog.
    // Below them the picture ends at x = 113 and y = 207, clear of the text column at 152 and the
    // button at 214. The closing button has id 100, not IDOK, so whoever handles this dialog must
    // test for 100.
    win::RegisterDialog("DIALOG_ABOUT", {
        .caption = "О программе", .x = 18, .y = 13, .cx = 281, .cy = 233,
        .controls = {
            CText("Лабораторный практикум по курсу", -1, 4, 5, 273, 8),
            CText("\"Случайные сигналы и процессы\"", -1, 4, 14, 273, 8),
            LText(dashes, -1, 4, 25, 273, 8),
            CText("Раздел практикума:", -1, 4, 36, 273, 8),
            CText("статистические характеристики случайных процессов,", -1, 4, 45, 273, 8),
            CText("их спектры, корреляция и преобразования", -1, 4, 54, 273, 8),
            CText("в нелинейных цепях, фильтрах и ограничителях", -1, 4, 63, 273, 8),
            LText(dashes, -1, 4, 73, 273, 8),
            LText("========================", -1, 76, 86, 150, 8),
            LText("ZUR-практикум: LQ-8", -1, 105, 95, 90, 8),
            LText("\"Исследование случайных процессов\"", -1, 74, 110, 150, 8),
            LText("========================", -1, 74, 120, 150, 8),
            Picture("BITMAP_ABOUT", -1, 34, 137, 79, 70),
            LText("Лабораторная работа LQ-8", -1, 152, 142, 125, 8),
            LText("Сумма случайных процессов:", -1, 152, 152, 125, 8),
            LText("плотность, гистограмма,", -1, 152, 162, 125, 8),
            LText("спектры и корреляция,", -1, 152, 172, 125, 8),
            LText("преобразования сигнала", -1, 152, 182, 125, 8),
            DefPushButton("Продолжить", 100, 111, 214, 58, 14),
        }});
}

// Dialogs of the spectrum scale and of the four nonlinear approximations.
void RegisterTransformDialogs() {
    // Everything stands on one row: the field and the button share y = 12 and height 12. Field 101
    // holds a number in kHz, as the label after it says.
    win::RegisterDialog("DIALOG_MAXFQ", {
        .caption = "Максимальная частота", .x = 20, .y = 28, .cx = 142, .cy = 37,
        .controls = {
            LText("f=", -1, 14, 15, 9, 8),
            EditText(101, 24, 12, 32, 12),
            LText("кГц", -1, 60, 15, 16, 8),
            DefPushButton("OK", 102, 95, 12, 32, 12),
        }});
    // The four nonlinear dialogs use id ranges that do not overlap: 101 to 106 for the interval
    // function, 111 to 115 here, 121 to 125 for the tangent, and 131, 132 and 140 to 149 for the
    // polynomial. Here OK and Cancel follow the last field as 114 and 115. Cancel has its own id
    // instead of IDCANCEL, so the two must be handled separately.
    win::RegisterDialog("DIALOG_EXP", {
        .caption = "Экспоненциальная функция", .x = 34, .y = 25, .cx = 159, .cy = 119,
        .controls = {
            Picture("BITMAP_EXP", -1, 29, 8, 100, 32),
            LText("Iн", -1, 33, 62, 10, 8),
            EditText(111, 45, 60, 32, 12),
            LText("А", -1, 80, 62, 8, 8),
            LText("Iк", -1, 32, 81, 10, 8),
            EditText(112, 44, 79, 32, 12),
            LText("А", -1, 79, 81, 8, 8),
            LText("Uт", -1, 99, 63, 12, 8),
            EditText(113, 112, 61, 32, 12),
            LText("В", -1, 147, 63, 8, 8),
            DefPushButton("OK", 114, 36, 100, 40, 14),
            PushButton("Отмена", 115, 99, 100, 40, 14),
        }});
    // Ids go down the left column first, 101 and 102 for the two voltages, then down the right
    // one, 103 for P and 104 for a. The right-hand fields carry no unit label. OK is 105 and
    // Cancel 106.
    win::RegisterDialog("DIALOG_INT", {
        .caption = "Интервально-степенная функция", .x = 33, .y = 22, .cx = 158, .cy = 136,
        .controls = {
            Picture("BITMAP_INT", -1, 41, 10, 75, 32),
            LText("Uo", -1, 27, 74, 12, 8),
            EditText(101, 40, 72, 32, 12),
            LText("В", -1, 75, 74, 8, 8),
            LText("Uн", -1, 28, 94, 12, 8),
            EditText(102, 41, 92, 32, 12),
            LText("В", -1, 76, 94, 8, 8),
            LText("P", -1, 103, 73, 8, 8),
            EditText(103, 112, 71, 32, 12),
            LText("a", -1, 105, 93, 8, 8),
            EditText(104, 114, 91, 32, 12),
            DefPushButton("OK", 105, 32, 116, 40, 14),
            PushButton("Отмена", 106, 103, 118, 40, 14),
        }});
    // This template is a named variable because its ten rows are added by a loop. It starts with
    // just the picture, and it sets a style explicitly where the other templates here leave the
    // default.
    win::DialogTemplate pol{
        .caption = "Полином", .x = 21, .y = 28, .cx = 172, .cy = 203, .style = win::DS_MODALFRAME,
        .controls = {Picture("BITMAP_POL", -1, 11, 24, 150, 8)}};
    static const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Digits 0 to 4 fill the left column and 5 to 9 the right one. For k = 7, x is 116 and y is 60
    // + 20 * 2 = 100, so the label stands at (106, 102) and the field has id 147.
    for (int k = 0; k < 10; ++k) {
        const int x = k < 5 ? 41 : 116;
        const int y = 60 + 20 * (k % 5);
        pol.controls.push_back(LText(kDigits[k], -1, x - 10, y + 2, 8, 8));
        // The digit can be got back as id - 140, which holds as long as the ten ids stay
        // consecutive.
        pol.controls.push_back(EditText(140 + k, x, y, 44, 12));
    }
    // The buttons are added after the fields so that Tab, which follows template order, reaches
    // them last. The lowest fields end at y = 152, above the buttons at 170.
    pol.controls.push_back(DefPushButton("OK", 131, 28, 170, 40, 14));
    pol.controls.push_back(PushButton("Отмена", 132, 114, 170, 40, 14));
    // Registration comes after the last push_back, when the control list is complete.
    win::RegisterDialog("DIALOG_POL", pol);
    // Fields 121 and 122 stand one above the other on the left, and 123 is on the right. The units
    // differ: Sm is in amperes per volt, Iн in amperes and Em in volts. OK is 124 and Cancel 125.
    win::RegisterDialog("DIALOG_TH", {
        .caption = "Гиперболический тангенс", .x = 39, .y = 5, .cx = 167, .cy = 132,
        .controls = {
            Picture("BITMAP_TANHYP", -1, 33, 10, 100, 32),
            LText("Sm", -1, 24, 70, 12, 8),
            EditText(121, 37, 68, 32, 12),
            LText("А/В", -1, 72, 70, 16, 8),
            LText("Iн", -1, 26, 89, 10, 8),
            EditText(122, 37, 87, 32, 12),
            LText("А", -1, 72, 89, 8, 8),
            LText("Em", -1, 101, 69, 12, 8),
            EditText(123, 115, 67, 32, 12),
            LText("В", -1, 150, 69, 8, 8),
            DefPushButton("OK", 124, 44, 110, 40, 14),
            PushButton("Отмена", 125, 105, 110, 40, 14),
        }});
}

}  // namespace

// The groups register different names and none reads what another has registered, so their order
// is free. A new group of templates has to be called from here to be registered.
void RegisterDialogs() {
    RegisterLawDialogs();
    RegisterParamsDialog();
    RegisterAboutDialog();
    RegisterTransformDialogs();
}

// clang-format on
}  // namespace lq8
