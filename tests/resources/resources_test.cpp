/*
 * Checks the menus, strings, accelerators, dialogs and bitmaps that lq8::RegisterResources puts
 * into the win resource tables. The tables are filled once for the whole suite and the tests only
 * look things up by name or id, so they do not depend on each other's order. The expected contents
 * are written out here as literal tables: a changed id, caption, size or control order in the
 * resources has to be changed here as well. Lookups are asserted to be non-null before their
 * results are used, which turns a missing resource into a failed test instead of a crash.
 */
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/gfx/png.h"
#include "platform/win/core/resource.h"

namespace {

class Resources : public testing::Test {
  protected:
    // Runs once before the first test of the suite. The tables are shared by the whole process, so
    // they are emptied first; otherwise entries registered earlier could hide one that
    // RegisterResources does not supply.
    static void SetUpTestSuite() {
        win::ClearResources();
        lq8::RegisterResources();
    }
};

// Collects the command ids of a menu and its drop-downs.
void Commands(const std::vector<win::MenuItemDef>& items, std::set<unsigned>& ids) {
    // A popup adds what is inside it, to any depth, but not an id of its own; separators add
    // nothing. The ids go into a set, so an id used by two items appears once.
    for (const auto& item : items) {
        if (item.IsPopup())
            Commands(item.items, ids);
        else if (!item.IsSeparator())
            ids.insert(item.id);
    }
}

TEST_F(Resources, MainMenuHoldsEveryCommand) {
    const win::MenuDef* menu = win::FindMenu("MAIN_MENU");
    ASSERT_NE(menu, nullptr);
    // An assertion, not an expectation, because the lines below index the items up to 5.
    ASSERT_EQ(menu->size(), 6u);
    const char* bar[] = {"Файл", "Закон", "Моделирование", "Преобразования", "Параметры", "Помощь"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ((*menu)[i].text, bar[i]);
    // The fifth entry of the bar has no drop-down: it is itself the command 319, which therefore
    // also belongs in the expected set.
    EXPECT_FALSE((*menu)[4].IsPopup());
    EXPECT_EQ((*menu)[4].id, 319u);
    std::set<unsigned> ids;
    Commands(*menu, ids);
    // Compared as whole sets, so a command added to the menu fails the test just as a removed one
    // does. Order plays no part here.
    const std::set<unsigned> expected = {355, 356, 357, 311, 312, 313, 314, 315, 316, 912, 911,
                                         317, 318, 520, 320, 321, 337, 334, 336, 335, 333, 341,
                                         342, 343, 344, 347, 348, 349, 401, 402, 319, 351, 352};
    EXPECT_EQ(ids, expected);
    // The laws in the order of the menu.
    const auto& add = (*menu)[1].items[0];
    EXPECT_EQ(add.text, "Добавить...");
    // Not in numeric order: 912 stands before 911. The set above could not show this.
    const unsigned order[] = {311, 312, 313, 314, 315, 316, 912, 911};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(add.items[i].id, order[i]);
}

TEST_F(Resources, PopupMenus) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, unsigned>> items;
    };
    // Ids are shared between these menus: 521 closes three of them, under two different texts.
    const Case cases[] = {
        {"MOD1_MENU", {{"Спектр амплитуд", 321}, {"Спектр мощности", 325}, {"Закрыть", 322}}},
        {"MENU_SPECTR", {{"Масштаб", 324}, {"Назад", 323}}},
        {"MENU_KOR", {{"Назад", 521}}},
        {"MENU_PREOBR", {{"Продолжить", 521}}},
        {"MENU_TEORSUM", {{"Назад", 521}}},
    };
    for (const auto& c : cases) {
        const win::MenuDef* menu = win::FindMenu(c.name);
        ASSERT_NE(menu, nullptr) << c.name;
        // The sizes must agree before the items are compared by index; it also catches an extra
        // item at the end.
        ASSERT_EQ(menu->size(), c.items.size()) << c.name;
        for (size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ((*menu)[i].text, c.items[i].first);
            EXPECT_EQ((*menu)[i].id, c.items[i].second);
        }
    }
}

TEST_F(Resources, LawNamesAndAccelerator) {
    // Apart from 0 and 7, these string ids are the same numbers as the menu commands that add the
    // laws, so one id finds both. Renumbering a command means renumbering its string.
    const std::pair<unsigned, const char*> names[] = {{0, "Пусто"},
                                                      {7, "Процесс из файла"},
                                                      {311, "Равномерный закон"},
                                                      {312, "Нормальный закон"},
                                                      {313, "Экспоненциальный закон"},
                                                      {314, "Закон арксинуса"},
                                                      {315, "Закон Пуассона"},
                                                      {316, "Закон Вейбула"},
                                                      {911, "Фототелеграфный сигнал"},
                                                      {912, "Синхронный телеграфный"}};
    for (const auto& [id, text] : names) {
        ASSERT_NE(win::FindString(id), nullptr) << id;
        EXPECT_EQ(*win::FindString(id), text);
    }
    const win::AccelTable* accel = win::FindAccelerators("MAIN_ACCEL");
    ASSERT_NE(accel, nullptr);
    ASSERT_EQ(accel->size(), 1u);
    // 0x1B is the Escape key. It sends 357, a command that the main menu also holds.
    EXPECT_EQ((*accel)[0].key, 0x1Bu);
    EXPECT_EQ((*accel)[0].cmd, 357);
}

// Returns the first control with the id, or null if there is none. The pointer leads into the
// template's own list, so it is valid only as long as that list is unchanged.
const win::ControlDef* FindControl(const win::DialogTemplate& d, int id) {
    for (const auto& c : d.controls)
        if (c.id == id) return &c;
    return nullptr;
}

TEST_F(Resources, DialogsWithTheirSizesAndFields) {
    struct Case {
        const char* name;
        const char* caption;
        int cx, cy;
        std::vector<int> edits;
        // Id of the default button. Control ids have a meaning only within one dialog: 103 is the
        // button of DIALOG_RAVNOM but an edit field of DIALOG_ARCSIN.
        int ok;
    };
    const Case cases[] = {
        {"DIALOG_RAVNOM", "Равномерный закон распределения", 163, 75, {101, 102}, 103},
        {"DIALOG_NORMAL", "Нормальный закон распределения", 186, 92, {101, 102}, 103},
        {"DIALOG_EXPONENT", "Экспоненциальный закон распределения", 148, 55, {101}, 102},
        {"DIALOG_ARCSIN", "Закон распределения арксинуса", 121, 92, {101, 102, 103}, 104},
        {"DIALOG_PUASSON", "Закон распределения Пуассона", 154, 71, {101}, 102},
        {"DIALOG_VEYBUL", "Закон распределения Вейбула", 173, 92, {101, 102}, 103},
        {"DIALOG_SYNCHRO", "Синхронный телеграфный сигнал", 168, 108, {101, 102, 103}, 104},
        {"DIALOG_FOTO", "Фототелеграфный сигнал", 163, 75, {102, 101}, 103},
        {"DIALOG_PARAMS", "Параметры моделирования", 259, 152, {109, 111, 116, 117, 114, 115}, 108},
        {"DIALOG_ABOUT", "О программе", 281, 233, {}, 100},
        {"DIALOG_MAXFQ", "Максимальная частота", 142, 37, {101}, 102},
        {"DIALOG_EXP", "Экспоненциальная функция", 159, 119, {111, 112, 113}, 114},
        {"DIALOG_INT", "Интервально-степенная функция", 158, 136, {101, 102, 103, 104}, 105},
        {"DIALOG_POL",
         "Полином",
         172,
         203,
         {140, 141, 142, 143, 144, 145, 146, 147, 148, 149},
         131},
        {"DIALOG_TH", "Гиперболический тангенс", 167, 132, {121, 122, 123}, 124},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const win::DialogTemplate* d = win::FindDialog(c.name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->caption, c.caption);
        EXPECT_EQ(d->cx, c.cx);
        EXPECT_EQ(d->cy, c.cy);
        // Ids are gathered in the order of the controls and not sorted, so DIALOG_FOTO has to give
        // 102 before 101. A dialog without edit fields, such as DIALOG_ABOUT, gives an empty list.
        std::vector<int> edits;
        for (const auto& ctl : d->controls) {
            if (ctl.class_name == "edit") edits.push_back(ctl.id);
            // Every control lies inside its dialog.
            EXPECT_LE(ctl.x + ctl.cx, c.cx) << ctl.text;
            EXPECT_LE(ctl.y + ctl.cy, c.cy) << ctl.text;
        }
        EXPECT_EQ(edits, c.edits);  // also the Tab order
        const win::ControlDef* ok = FindControl(*d, c.ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->class_name, "button");
        // The kind of button is one value in the low bits of the style, not a flag of its own; the
        // mask removes the other style bits before the comparison.
        EXPECT_EQ(ok->style & win::BS_TYPEMASK, win::BS_DEFPUSHBUTTON);
    }
    // The parameters dialog: six radio buttons for the point counts.
    const win::DialogTemplate* params = win::FindDialog("DIALOG_PARAMS");
    // The position in this list gives the control id, 102 + i: "1024" at index 3 is control 105.
    // The six ids end at 107, just before the default button 108. A missing dialog has already
    // ended the test in the loop above, so params and about are not checked again.
    const char* counts[] = {"128", "256", "512", "1024", "2048", "4096"};
    for (int i = 0; i < 6; ++i) {
        const win::ControlDef* r = FindControl(*params, 102 + i);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->text, counts[i]);
        EXPECT_EQ(r->style & win::BS_TYPEMASK, win::BS_AUTORADIOBUTTON);
    }
    // The About dialog's fixed lines and picture.
    const win::DialogTemplate* about = win::FindDialog("DIALOG_ABOUT");
    // The controls are searched by text or class and by position, so their order in the template
    // does not matter. One flag each, since a single control can satisfy only one of the three
    // conditions.
    bool title = false, subject = false, picture = false;
    for (const auto& ctl : about->controls) {
        if (ctl.text == "ZUR-практикум: LQ-8" && ctl.x == 105 && ctl.y == 95) title = true;
        if (ctl.text == "\"Исследование случайных процессов\"" && ctl.x == 74 && ctl.y == 110)
            subject = true;
        if (ctl.class_name == "static_bmp" && ctl.x == 34 && ctl.y == 137 && ctl.cx == 79 &&
            ctl.cy == 70)
            picture = true;
    }
    EXPECT_TRUE(title && subject && picture);
}

TEST_F(Resources, BitmapsArePictures) {
    struct Case {
        const char* name;
        int w, h;
        bool colour;
    };
    const Case cases[] = {{"BITMAP_MAIN", 300, 64, false}, {"BITMAP_INT", 150, 64, false},
                          {"BITMAP_EXP", 200, 64, false},  {"BITMAP_TANHYP", 200, 64, false},
                          {"BITMAP_POL", 300, 16, false},  {"BITMAP_ABOUT", 160, 120, true}};
    // Null when the variable is not set, and then no picture is written. The checks are the same
    // either way.
    const char* out = std::getenv("LQ_PICTURES_OUT");  // to look at them
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const win::BitmapDef* b = win::FindBitmap(c.name);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->width, c.w);
        ASSERT_EQ(b->height, c.h);
        // Ensures one value per pixel, row by row, which the index in the magnifying loop relies
        // on.
        ASSERT_EQ(b->pixels.size(), size_t(c.w * c.h));
        std::set<uint32_t> colours(b->pixels.begin(), b->pixels.end());
        size_t ink = 0;
        // Each comparison adds 0 or 1. Two values count as paper, white and the slightly different
        // 0xFFFFF0. For BITMAP_POL, 300 by 16 or 4800 pixels, the ink must lie between 80 and
        // 2400, both excluded.
        for (uint32_t p : b->pixels) ink += p != 0xFFFFFF && p != 0xFFFFF0;
        // A real picture: a fair share of drawn pixels, not a blank or a solid block.
        EXPECT_GT(ink, b->pixels.size() / 60);
        EXPECT_LT(ink, b->pixels.size() / 2);
        // The formula pictures must hold exactly black and white, so one grey pixel from smoothing
        // fails them. The colour picture needs at least four different values.
        if (c.colour)
            EXPECT_GE(colours.size(), 4u);
        else
            EXPECT_EQ(colours, (std::set<uint32_t>{0x000000, 0xFFFFFF}));
        if (out) {
            const int k = 3;  // magnified, to look at
            gfx::Bitmap bmp(b->width * k, b->height * k, gfx::PixelFormat::Rgb);
            for (int y = 0; y < b->height * k; ++y)
                for (int x = 0; x < b->width * k; ++x)
                    bmp.Set(x, y, b->pixels[size_t(y / k * b->width + x / k)]);
            gfx::WritePng(bmp, std::string(out) + "/" + c.name + ".png", nullptr);
        }
    }
}

}  // namespace
