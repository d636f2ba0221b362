#include "lq_8/main.h"

#include <cstdio>

#include "lq_8/booton.h"
#include "lq_8/export.h"
#include "lq_8/get_ch.h"
#include "lq_8/getgist.h"
#include "lq_8/getparam.h"
#include "lq_8/gr_menu.h"
#include "lq_8/menu.h"
#include "lq_8/newunit.h"
#include "lq_8/put_st.h"
#include "lq_8/putscr1.h"
#include "lq_8/putscr2.h"
#include "lq_8/putscr3.h"
#include "lq_8/random.h"
#include "lq_8/screen.h"
#include "lq_8/val.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/dos.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/keyboard.h"

namespace lq_8 {

const char* const kUsage[12] = {
    "---------------- LQ_8 ---------------------",
    "     Исследование сучайных процессов       ",
    "лабораторная работа из пакета ZUR-ПРАКТИКУМ",
    " Учебная программа курса случайных сигналов",
    " Версия 3.0, сентябрь 1995 г.",
    " Параметры запуска: LQ_8 [<GrDr>] [<GrMod>]",
    " GrDr             GrMod",
    " 0 - DETECT",
    " 1 - CGA   ",
    " 3 - EGA          1 -  EGAHI - По умолчанию",
    "                  0 -  EGALO",
    " 9 - VGA",
};

namespace {

// The credits block of the title screen: column 16, rows in DY units.
struct Credit {
    int row;
    const char* text;
};
const Credit kCredits[8] = {
    {10, "Практикум по курсу"},
    {11, "\"Случайные сигналы и их преобразования\"."},
    {12, "Моделирование случайных процессов на ЭВМ."},
    {17, "Версия 3.0, сентябрь 1995 г."},
    {18, "Переработана для Linux."},
    {20, "Enter, Ins, Del - таблица законов,"},
    {21, "Ctrl+F9 - моделирование, F10 - выход."},
    {24, "Нажмите любую клавишу."},
};

const char kTitle[] = "Исследование случайных процессов.";
const char kMainHelp[] =
    "Ins-Новый,Enter-Ред.,Del-Удал.,Ctrl+F9-Моделир.,F7-Преобр.,F8-N,F9-Парам.выв.";

// A decimal number as the command line gives it: optional blanks and sign,
// then digits; 0 when the text does not start with a number.
int ParseNumber(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > 32767) value = 32767;  // no driver or mode number comes near
    }
    return int(negative ? -value : value);
}

void TitleScreen() {
    using namespace bgi;
    Booton(0, 0, MaxX, DY_, 7);
    Put_St(0, 0, MaxX, DY_, kTitle, BLACK);
    Win(0, DY_, MaxX, 24 * DY_, BLUE);
    Win(10 * DX, 5 * DY + 1, 70 * DX, 26 * DY, WHITE);
    TextAt(38 * DX, 7 * DY, BLACK, "LQ-8");
    TextAt(16 * DX, 8 * DY, BLACK, "Лабораторная работа из пакета LQ - практикум.");
    Put_St(10 * DX, 15 * DY, 70 * DX, 16 * DY, kTitle, BLACK);
    for (const Credit& c : kCredits) TextAt(16 * DX, c.row * DY, BLACK, c.text);
    Get_Ch();
}

// The law table's highlight: the band of row i of the table.
void Highlight(int i) {
    Band(DX, 79 * DX, (i + 2) * DY_);
}

// The main screen; the highlight is on row 0.
void MainScreen() {
    KeyHelp(kMainHelp);
    Win(0, DY_, MaxX, 12 * DY_, bgi::BLUE);
    PutScr1();
    PutInfo();
    Highlight(0);
}

// Modelling: a new realisation, its statistics, curve and histogram.
void Modelling() {
    WinPause(10 * DX, 9 * DY_, 70 * DX, 11 * DY_);
    Val();
    GetE();
    ClrKBD();
    PutScr2(0);
    GetGist();
    PutScr3();
    WaitResultKey(true);
}

// The law menu over row y; its result becomes the row's kind (Esc or a menu
// that cannot open leaves the row empty), and a law gets its parameters.
void EditRow(int y) {
    const int chosen = graphmenu("Закон распределения", Menu1, 4 * DX, (y + 2) * DY_, 1, 6);
    Type[y] = int16_t(chosen >= kUniform && chosen <= kWeibull ? chosen : kEmpty);
    if (Type[y] != kEmpty) GetParam(y);
}

// Del: the rows below y move up one, the vacated last row becomes empty;
// at least one row stays.
void DeleteRow(int y) {
    for (int i = y + 1; i < N; ++i) {
        Type[i - 1] = Type[i];
        for (int p = 0; p < 4; ++p) X[p][i - 1] = X[p][i];
    }
    if (N > 0) Type[N - 1] = kEmpty;
    N = int16_t(N - 1 < 1 ? 1 : N - 1);
}

}  // namespace

void ParseCommandLine(int argc, char** argv, int* driver, int* mode) {
    *driver = bgi::EGA;
    *mode = bgi::EGAHI;
    if (argc == 2) {
        *driver = ParseNumber(argv[1]);
    } else if (argc == 3) {
        *driver = ParseNumber(argv[1]);
        *mode = ParseNumber(argv[2]);
    }
}

int Main(int argc, char** argv) {
    if (argc >= 2 && argv[1][0] == '?') {
        for (const char* line : kUsage) std::printf("%s\n", line);
        return 0;
    }
    N = 0;
    int driver, mode;
    ParseCommandLine(argc, argv, &driver, &mode);
    srand(uint32_t(bgi::time(nullptr)));
    SetStartValues();

    bgi::initgraph(&driver, &mode, "");
    if (bgi::graphresult() != bgi::grOk) {
        std::printf("\n Ошибка инициализации графики.\n");
        bgi::getch();
        return 0;
    }
    SetScreenMetrics();

    TitleScreen();
    MainScreen();

    int y = 0;      // the highlighted row
    int shown = 0;  // the row the highlight is drawn on; -1 when wiped
    for (;;) {
        const int key = Get_Ch();
        switch (key) {
            case KEY_UP:
                --y;
                break;
            case KEY_DOWN:
                ++y;
                break;
            case KEY_INS:
                if (N < kMaxLaws) {
                    y = N;
                    ++N;
                    EditRow(y);
                    PutInfo();
                    shown = -1;
                }
                break;
            case KEY_ENTER:
                if (N > 0) {
                    EditRow(y);
                    PutInfo();
                    shown = -1;
                }
                break;
            case KEY_DEL:
                DeleteRow(y);
                y = 0;
                PutInfo();
                shown = -1;
                break;
            case KEY_F7:
                NewUnit();
                MainScreen();
                y = 0;
                shown = 0;
                break;
            case KEY_F8:
                NewN();
                break;
            case KEY_F9:
                NewXYNN();
                break;
            case KEY_CTRL_F9:
                Modelling();
                MainScreen();
                y = 0;
                shown = 0;
                break;
            case KEY_F10:
                bgi::closegraph();
                return 1;
            default:
                break;
        }
        if (y > N - 1) y = N - 1;
        if (y < 0) y = 0;
        if (N < 0) N = 0;
        if (y != shown) {
            Highlight(y);
            if (shown >= 0) Highlight(shown);
            shown = y;
        }
    }
}

}  // namespace lq_8
