/*
 * Checks menus as data, without a screen: check marks and states, labels and mnemonics, paths by
 * label, and the selection that keys and the mouse move about. MenuTest builds the same small bar
 * anew for each test, so a mark set in one cannot show in another. MenuSelection takes one key,
 * hover or choice at a time; its outcome says whether the menu goes on, has closed or has yielded
 * a command, and its levels tell what is open.
 */
#include "platform/win/ui/menu.h"

#include <gtest/gtest.h>

namespace {

using namespace win;

constexpr UINT kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28, kEnter = 0x0D, kEsc = 0x1B;

// Holds one of each thing the walks must handle: a separator between commands, a submenu in a
// drop-down, a greyed item, and a command sitting directly on the bar.
MenuDef MainMenu() {
    return {
        Popup("&Файл", {Item("Открыть...", 355), Separator(), Item("Выход", 357)}),
        Popup("Преобразования",
              {Popup("Нелинейные", {Item("Полином", 335), Item("Экспонента", 334)}),
               Item("Автокорреляция", 401, MF_GRAYED)}),
        Item("Параметры", 319),
    };
}

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override { menu_ = CreateMenuFrom(MainMenu()); }
    void TearDown() override { DestroyMenu(menu_); }
    HMENU menu_ = nullptr;
};

TEST_F(MenuTest, CheckMarksByCommandReachSubmenus) {
    // The call returns the state before the change, so checking a plain item answers MF_UNCHECKED
    // and clearing it answers MF_CHECKED.
    EXPECT_EQ(CheckMenuItem(menu_, 335, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(menu_, 335, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu_, 335, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(GetMenuState(menu_, 335, MF_BYCOMMAND) & MF_CHECKED, 0u);
    // An unknown command answers -1. MF_BYCOMMAND is zero, so leaving it out still searches by
    // command.
    EXPECT_EQ(CheckMenuItem(menu_, 999, MF_CHECKED), DWORD(-1));
    EXPECT_EQ(GetMenuState(menu_, 1, MF_BYPOSITION) & MF_POPUP, MF_POPUP);
    EXPECT_EQ(GetMenuItemID(menu_, 2), 319u);
    // An item that opens a drop-down has no command of its own and answers -1.
    EXPECT_EQ(GetMenuItemID(menu_, 0), UINT(-1));
    HMENU file = GetSubMenu(menu_, 0);
    ASSERT_TRUE(IsMenu(file));
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
}

TEST_F(MenuTest, DestroyedMenusAreRefused) {
    HMENU other = CreateMenuFrom(MainMenu());
    // Fetched while the menu still lives, to show below that destroying a menu takes its submenus
    // along.
    HMENU sub = GetSubMenu(other, 1);
    EXPECT_TRUE(DestroyMenu(other));
    EXPECT_FALSE(IsMenu(other));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_EQ(CheckMenuItem(other, 335, MF_CHECKED), DWORD(-1));
    EXPECT_FALSE(DestroyMenu(other));
    EXPECT_EQ(LoadMenu(nullptr, "NOT_REGISTERED"), nullptr);
}

TEST_F(MenuTest, LabelsMnemonicsAndPaths) {
    EXPECT_EQ(MenuLabel("&Файл"), "Файл");
    // "&&" stands for one real ampersand, and the tab and the shortcut text after it are cut off.
    EXPECT_EQ(MenuLabel("A&&B\tEsc"), "A&B");
    // The mnemonic comes back in lower case, whatever the label has.
    EXPECT_EQ(MenuMnemonic("&Файл"), U'ф');
    EXPECT_EQ(MenuMnemonic("A&&B"), 0u);
    std::vector<int> pos;
    ASSERT_TRUE(FindMenuPath(menu_, {"Преобразования", "Нелинейные", "Экспонента"}, &pos));
    EXPECT_EQ(pos, (std::vector<int>{1, 0, 1}));
    ASSERT_TRUE(FindMenuPath(menu_, {"Файл", "Выход"}, &pos));
    // Positions count separators: "Выход" is the second command but stands at 2.
    EXPECT_EQ(pos, (std::vector<int>{0, 2}));
    EXPECT_TRUE(FindMenuPath(menu_, {"Параметры"}, &pos));
    EXPECT_FALSE(FindMenuPath(menu_, {"Файл", "Нет"}, &pos));
    // A command ends the path, so nothing can be looked up below "Параметры".
    EXPECT_FALSE(FindMenuPath(menu_, {"Параметры", "Ещё"}, &pos));
}

TEST_F(MenuTest, KeyboardWalksBarDropDownsAndSubmenus) {
    struct Step {
        UINT vk;
        MenuSelection::Outcome::Kind kind;
        std::vector<int> selected;  // per level after the key
    };
    using O = MenuSelection::Outcome;
    const Step steps[] = {
        {kRight, O::Continue, {1}},        // bar: Преобразования
        {kDown, O::Continue, {1, 0}},      // dropped, first item
        {kRight, O::Continue, {1, 0, 0}},  // into the submenu
        {kDown, O::Continue, {1, 0, 1}},
        {kDown, O::Continue, {1, 0, 0}},  // wraps
        {kLeft, O::Continue, {1, 0}},     // closes the submenu
        {kDown, O::Continue, {1, 1}},
        {kEnter, O::Continue, {1, 1}},  // greyed: nothing happens
        {kRight, O::Continue, {2}},     // next bar item, a command: nothing to drop
        {kRight, O::Continue, {0, 0}},  // wraps to Файл and drops it
        {kDown, O::Continue, {0, 2}},   // skips the separator
        {kUp, O::Continue, {0, 0}},
        {kEsc, O::Continue, {0}},  // back to the bar
        {kEsc, O::Closed, {}},
    };
    MenuSelection s(menu_);
    // Starts on bar item 0 with nothing dropped, which is why the first Right gives {1}.
    s.Start();
    for (const Step& st : steps) {
        auto out = s.Key(st.vk);
        EXPECT_EQ(out.kind, st.kind) << "key " << st.vk;
        std::vector<int> got;
        for (const auto& l : s.Levels()) got.push_back(l.selected);
        EXPECT_EQ(got, st.selected) << "key " << st.vk;
    }
}

TEST_F(MenuTest, ChoosingCommandsByEnterMnemonicAndMouse) {
    MenuSelection s(menu_);
    s.Start();
    s.Key(kLeft);  // wraps to Параметры, a command on the bar
    auto out = s.Key(kEnter);
    EXPECT_EQ(out.kind, MenuSelection::Outcome::Command);
    EXPECT_EQ(out.id, 319u);
    EXPECT_FALSE(s.Active());

    s.Start();
    s.Key(kDown);
    out = s.Key(0, U'В');  // no mnemonic in "Выход": nothing
    EXPECT_EQ(out.kind, MenuSelection::Outcome::Continue);

    s.OpenBarItem(1);
    ASSERT_EQ(s.Levels().size(), 2u);
    // Opened as by the mouse, the drop-down has no item selected, unlike Down from the bar, which
    // selects the first.
    EXPECT_EQ(s.Levels()[1].selected, -1);
    s.Hover(1, 0);  // opens Нелинейные
    ASSERT_EQ(s.Levels().size(), 3u);
    // The first number is the level, 0 being the bar, and the second the item: item 1 of the
    // submenu is "Экспонента", 334.
    s.Hover(2, 1);
    out = s.Choose();
    EXPECT_EQ(out.kind, MenuSelection::Outcome::Command);
    EXPECT_EQ(out.id, 334u);
}

}  // namespace
