/*
 * Tests the resource tables: menus, dialogs, strings, accelerators and bitmaps are put in through
 * the Register functions and read back through the matching Find functions. The lookups return
 * pointers, null when nothing is registered under the key, so the tests check the pointer before
 * following it. The tables are shared by the tests, which is why the fixture empties them after
 * each one.
 */
#include "platform/win/core/resource.h"

#include <gtest/gtest.h>

namespace {

using namespace win;

class ResourceTest : public ::testing::Test {
  protected:
    void TearDown() override { ClearResources(); }
};

TEST_F(ResourceTest, MenuWrittenByHandKeepsItsShape) {
    RegisterMenu("MAIN_MENU",
                 {
                     Popup("Файл", {Item("Открыть...", 355), Separator(), Item("Выход", 357)}),
                     Popup("Закон", {Popup("Добавить...", {Item("Равномерный", 311)}),
                                     Item("Изменить", 317)}),
                     Item("Параметры", 319),
                 });
    const MenuDef* m = FindMenu("MAIN_MENU");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->size(), 3u);
    EXPECT_TRUE((*m)[0].IsPopup());
    EXPECT_TRUE((*m)[0].items[1].IsSeparator());
    // A separator takes up an index of its own: the first item is 0, the separator 1, and the item
    // with id 357 is 2.
    EXPECT_EQ((*m)[0].items[2].id, 357u);
    EXPECT_EQ((*m)[1].items[0].items[0].text, "Равномерный");
    EXPECT_FALSE((*m)[2].IsPopup());
    EXPECT_EQ((*m)[2].id, 319u);
    EXPECT_EQ(FindMenu("OTHER"), nullptr);
}

TEST_F(ResourceTest, DialogsStringsAcceleratorsByNameOrNumber) {
    RegisterDialog("DIALOG_MAXFQ", {.caption = "Максимальная частота",
                                    .x = 20,
                                    .y = 28,
                                    .cx = 142,
                                    .cy = 37,
                                    .controls = {EditText(101, 40, 8, 50, 12),
                                                 DefPushButton("OK", 102, 100, 8, 30, 14)}});
    // Registered under the number 7, this dialog is found below by the string "#7", so both
    // spellings must lead to the same key.
    RegisterDialog(ResourceName(7), {.caption = "семь", .controls = {}});
    RegisterString(311, "Равномерный");
    RegisterAccelerators("MAIN_ACCEL", {{0x1B, 357, FVIRTKEY}});

    const DialogTemplate* d = FindDialog("DIALOG_MAXFQ");
    ASSERT_NE(d, nullptr);
    // The registration above names no style, so this checks the default one.
    EXPECT_EQ(d->style, DS_MODALFRAME);
    // The mask leaves only the button's type, so other style bits on the control don't upset the
    // comparison.
    EXPECT_EQ(d->controls[1].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_TRUE(d->controls[0].style & WS_TABSTOP);
    ASSERT_NE(FindDialog("#7"), nullptr);
    EXPECT_EQ(FindDialog("#7")->caption, "семь");
    ASSERT_NE(FindString(311), nullptr);
    EXPECT_EQ(*FindString(311), "Равномерный");
    EXPECT_EQ(FindString(312), nullptr);
    ASSERT_NE(FindAccelerators("MAIN_ACCEL"), nullptr);
    EXPECT_EQ(FindAccelerators("MAIN_ACCEL")->at(0).cmd, 357);
    // Registering again replaces.
    RegisterString(311, "другой");
    EXPECT_EQ(*FindString(311), "другой");
}

TEST_F(ResourceTest, BitmapArtMapsCharactersThroughThePalette) {
    RegisterBitmap(
        "B", BitmapArt({{'.', 0xFFFFFF}, {'#', 0x000000}, {'r', 0xFF0000}}, {"#.r", ".#", "??#"}));
    const BitmapDef* b = FindBitmap("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 3);
    EXPECT_EQ(b->height, 3);
    // Pixels run row by row from the top, so x, y sits at y * 3 + x. The second row ".#" gives
    // white, black, then one white pixel to reach the width of the longest row.
    const std::vector<uint32_t> expected = {0,        0xFFFFFF, 0xFF0000,
                                            0xFFFFFF, 0,        0xFFFFFF,  // short row padded
                                            0xFFFFFF, 0xFFFFFF, 0};        // unknown characters
    EXPECT_EQ(b->pixels, expected);
}

// A bitmap registered by its maker is made once, when first looked up; a
// later registration of either kind replaces it.
TEST_F(ResourceTest, ABitmapMakerRunsOnceWhenFirstLookedUp) {
    int made = 0;
    RegisterBitmap("L", std::function<BitmapDef()>([&made] {
                       ++made;
                       return BitmapArt({{'x', 0x123456}}, {"xx"});
                   }));
    EXPECT_EQ(made, 0);
    const BitmapDef* b = FindBitmap("L");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 2);
    // The same pointer must come back: the first lookup keeps the bitmap it made, so the count
    // stays at 1.
    EXPECT_EQ(FindBitmap("L"), b);
    EXPECT_EQ(made, 1);
    RegisterBitmap("L", BitmapArt({{'y', 0x654321}}, {"y"}));
    EXPECT_EQ(FindBitmap("L")->width, 1);
    // A maker now replaces a finished bitmap. Its palette is empty, yet the width is still 3
    // because it comes from the row's length.
    RegisterBitmap("L", std::function<BitmapDef()>([] { return BitmapArt({}, {"zzz"}); }));
    EXPECT_EQ(FindBitmap("L")->width, 3);
    EXPECT_EQ(FindBitmap("missing"), nullptr);
}

}  // namespace
