/*
 * Keeps menus in a handle table and runs the selection that moves through a menu bar by key and
 * mouse. A definition is copied into Menu objects, each drop-down with its own table entry, and
 * items name their drop-downs by handle. The item calls share FindItem, which looks by position in
 * one menu or by id through the whole tree. MenuSelection holds a stack of levels: level 0 is the
 * bar, and each further one is the drop-down of the item selected above it. The levels point
 * straight at Menu objects, so those menus must stay in the table while a selection runs.
 */
#include "platform/win/ui/menu.h"

#include <memory>

#include "platform/util/utf8.h"
#include "platform/win/core/handles.h"
#include "platform/win/ui/controls/utf8.h"

namespace win {

namespace {

// Virtual keys the selection reads.
constexpr UINT kVkReturn = 0x0D, kVkEscape = 0x1B, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27,
               kVkDown = 0x28;

// Every live menu, the drop-downs included, named by its handle's value.
HandleTable<Menu>& Menus() {
    static HandleTable<Menu> menus;
    return menus;
}

HMENU AddMenu(std::unique_ptr<Menu> menu) {
    return HandleOf<HMENU>(Menus().Add(std::move(menu)));
}

void Fill(Menu& menu, const std::vector<MenuItemDef>& defs) {
    for (const MenuItemDef& d : defs) {
        MenuItem item;
        item.text = d.text;
        item.id = d.id;
        // Just these three flags are stored; GetMenuState works out the popup and separator bits
        // from the item itself.
        item.state = d.flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED);
        item.separator = d.IsSeparator();
        if (d.IsPopup()) {
            auto sub = std::make_unique<Menu>();
            // Marks the menu as owned by another, which makes DestroyMenu refuse it.
            sub->dropDown = true;
            Fill(*sub, d.items);
            item.submenu = AddMenu(std::move(sub));
        }
        menu.items.push_back(std::move(item));
    }
}

// Takes a menu and its drop-downs, level by level, out of the table.
void Remove(HMENU menu) {
    // The menu leaves the table before its drop-downs, but gone keeps the object alive so its
    // items can still be walked. A handle no longer in the table ends the call.
    const std::unique_ptr<Menu> gone = Menus().Remove(ValueOf(menu));
    if (!gone) return;
    for (const MenuItem& item : gone->items)
        if (item.submenu) Remove(item.submenu);
}

// By position only this menu is searched, by id its drop-downs too. The result points into the
// menu's item vector and is good until that changes or the menu is destroyed.
MenuItem* FindItem(HMENU menu, UINT id, UINT flags) {
    Menu* m = MenuOf(menu);
    if (!m) return nullptr;
    if (flags & MF_BYPOSITION) return id < m->items.size() ? &m->items[id] : nullptr;
    return FindMenuCommand(menu, id);
}

}  // namespace

void DestroyAllMenus() {
    // No walk through the items is needed, because the drop-downs are entries of the same table.
    Menus().TakeAll();
}

HMENU CreateMenuFrom(const MenuDef& def) {
    auto menu = std::make_unique<Menu>();
    Fill(*menu, def);
    return AddMenu(std::move(menu));
}

HMENU LoadMenu(HINSTANCE, const char* name) {
    if (!name) return nullptr;
    // The pointer may be a small number instead of text, in which case ResourceName gives the name
    // to search for. Null has to be ruled out first, as it would pass for the number 0.
    const MenuDef* def =
        IS_INTRESOURCE(name)
            ? FindMenu(ResourceName(static_cast<int>(reinterpret_cast<uintptr_t>(name))))
            : FindMenu(name);
    return def ? CreateMenuFrom(*def) : nullptr;
}

Menu* MenuOf(HMENU menu) {
    return Menus().Find(ValueOf(menu));
}

bool IsMenu(HMENU menu) {
    return MenuOf(menu) != nullptr;
}

BOOL DestroyMenu(HMENU menu) {
    const Menu* m = MenuOf(menu);
    if (!m || m->dropDown) return FALSE;  // a submenu goes with its menu
    Remove(menu);
    return TRUE;
}

// Depth first, and the first match wins. An item with a drop-down is searched but not returned
// itself, even if its id matches, and a separator's id does not count.
MenuItem* FindMenuCommand(HMENU menu, UINT id) {
    Menu* m = MenuOf(menu);
    if (!m) return nullptr;
    for (MenuItem& item : m->items) {
        if (item.submenu) {
            if (MenuItem* found = FindMenuCommand(item.submenu, id)) return found;
        } else if (!item.separator && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

DWORD CheckMenuItem(HMENU menu, UINT id, UINT flags) {
    MenuItem* item = FindItem(menu, id, flags);
    if (!item) return static_cast<DWORD>(-1);
    const DWORD before = item->state & MF_CHECKED;
    // The same flags choose the kind of lookup and give the new state: without MF_CHECKED in them
    // the mark is cleared.
    item->state = (item->state & ~MF_CHECKED) | (flags & MF_CHECKED);
    return before;
}

BOOL EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    MenuItem* item = FindItem(menu, id, flags);
    if (!item) return -1;
    const BOOL before = static_cast<BOOL>(item->state & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together, so flags with neither of them enable the item.
    item->state = (item->state & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return before;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    const MenuItem* item = FindItem(menu, id, flags);
    // This value has every bit set, so a caller must compare with it before testing single flags.
    if (!item) return static_cast<UINT>(-1);
    return item->state | (item->submenu ? MF_POPUP : 0) | (item->separator ? MF_SEPARATOR : 0);
}

int GetMenuItemCount(HMENU menu) {
    const Menu* m = MenuOf(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int pos) {
    // A missing menu has the count -1, so any position from 0 up is rejected here and MenuOf below
    // cannot give null.
    if (pos < 0 || pos >= GetMenuItemCount(menu)) return static_cast<UINT>(-1);
    const MenuItem& item = MenuOf(menu)->items[pos];
    return item.submenu ? static_cast<UINT>(-1) : item.id;
}

HMENU GetSubMenu(HMENU menu, int pos) {
    if (pos < 0 || pos >= GetMenuItemCount(menu)) return nullptr;
    return MenuOf(menu)->items[pos].submenu;
}

// "&Open\tCtrl+O" gives "Open" and "A && B" gives "A & B"; a lone '&' at the end is dropped.
std::string MenuLabel(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t') break;
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out.push_back('&');
            if (i + 1 < text.size() && text[i + 1] == '&') ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// The character after the first single '&', folded so that case does not matter; "&&" is skipped
// as a pair, so "A && &B" gives the folded B. Returns 0 without one, also for an '&' that ends the
// text.
char32_t MenuMnemonic(std::string_view text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        const std::u32string rest = util::utf8::Decode(text.substr(i + 1));
        return rest.empty() ? 0 : utf8::FoldCase(rest[0]);
    }
    return 0;
}

// Names are compared exactly, as MenuLabel gives them. On failure positions keeps the part of the
// path that was found.
bool FindMenuPath(HMENU bar, const std::vector<std::string>& path, std::vector<int>* positions) {
    positions->clear();
    Menu* menu = MenuOf(bar);
    for (const std::string& want : path) {
        if (!menu) return false;
        int found = -1;
        for (size_t i = 0; i < menu->items.size() && found < 0; ++i)
            if (!menu->items[i].separator && MenuLabel(menu->items[i].text) == want)
                found = static_cast<int>(i);
        if (found < 0) return false;
        positions->push_back(found);
        // Null when the item has no drop-down, which is a failure only if another name follows.
        menu = MenuOf(menu->items[found].submenu);
    }
    return !path.empty();
}

// ---- Selection -------------------------------------------------------------

Menu* MenuSelection::SubmenuOf(const Level& level) const {
    // Covers a level with nothing selected (-1), so callers can use a null result as "nothing to
    // open here".
    if (!level.menu || level.selected < 0 || level.selected >= int(level.menu->items.size()))
        return nullptr;
    return MenuOf(level.menu->items[level.selected].submenu);
}

// The nearest item in direction dir that is not a separator, wrapping round; disabled items are
// stopped at too. With 3 items, 0 and -1 give (-1 + 3) % 3 = 2, and starting from -1 with +1 gives
// the first item. If there are only separators, from comes back.
int MenuSelection::Step(const Menu* menu, int from, int dir) const {
    const int n = static_cast<int>(menu->items.size());
    if (n == 0) return -1;
    int pos = from;
    for (int k = 0; k < n; ++k) {
        pos = ((pos + dir) % n + n) % n;
        if (!menu->items[pos].separator) return pos;
    }
    return from;
}

void MenuSelection::Start() {
    levels_.clear();
    dropping_ = false;
    Menu* bar = MenuOf(bar_);
    // A missing or empty bar leaves no levels, which Key and Choose answer with Closed.
    if (!bar || bar->items.empty()) return;
    levels_.push_back({bar, 0});
}

void MenuSelection::SelectBar(int pos, bool drop) {
    // Closes all drop-downs. Level 0 must already hold the bar, since growing an empty stack would
    // add a level without a menu. dropping_ remembers to open drop-downs as the selection moves
    // on, even past a bar item that has none.
    levels_.resize(1);
    levels_[0].selected = pos;
    dropping_ = drop;
    if (drop) Drop();
}

void MenuSelection::Drop() {
    // Starting from -1 selects the first item that is not a separator. The push may move the
    // levels in memory, so a Level reference taken before Drop must not be used after it.
    if (Menu* sub = SubmenuOf(levels_.back())) levels_.push_back({sub, Step(sub, -1, +1)});
}

void MenuSelection::OpenBarItem(int pos) {
    Menu* bar = MenuOf(bar_);
    if (!bar || pos < 0 || pos >= int(bar->items.size())) return;
    // SelectBar needs level 0 to exist, and a click may come before Start has made it.
    if (levels_.empty()) levels_.push_back({bar, pos});
    SelectBar(pos, true);
    // A mouse opening shows the drop-down with nothing selected yet.
    if (levels_.size() > 1) levels_[1].selected = -1;
}

void MenuSelection::Hover(size_t level, int pos) {
    // Level 0 is left to OpenBarItem. A position outside the items, or on a separator, changes
    // nothing and leaves deeper drop-downs open.
    if (level == 0 || level >= levels_.size()) return;
    Level& l = levels_[level];
    if (pos < 0 || pos >= int(l.menu->items.size()) || l.menu->items[pos].separator) return;
    // Closes whatever was open below this level, then opens the new item's own drop-down with
    // nothing selected in it.
    levels_.resize(level + 1);
    levels_[level].selected = pos;
    if (Menu* sub = SubmenuOf(levels_[level])) levels_.push_back({sub, -1});
}

MenuSelection::Outcome MenuSelection::Choose() {
    if (levels_.empty()) return {Outcome::Closed};
    Level& deepest = levels_.back();
    // The empty outcome, here and below, leaves the menu open. Nothing is selected after a
    // drop-down was opened by mouse, so Enter does nothing then.
    if (deepest.selected < 0) return {};
    const MenuItem& item = deepest.menu->items[deepest.selected];
    if (item.submenu) {
        Drop();
        return {};
    }
    // An item that cannot be chosen leaves the levels as they are.
    if (!item.Selectable()) return {};
    const UINT id = item.id;
    levels_.clear();
    return {Outcome::Command, id};
}

MenuSelection::Outcome MenuSelection::Key(UINT vk, char32_t ch) {
    if (levels_.empty()) return {Outcome::Closed};
    const size_t depth = levels_.size();
    Level& deepest = levels_.back();
    const int bar_pos = levels_[0].selected;
    switch (vk) {
        case kVkEscape:
            if (depth == 1) {
                levels_.clear();
                return {Outcome::Closed};
            }
            levels_.pop_back();
            // Back on the bar, Left and Right move without opening drop-downs again.
            if (levels_.size() == 1) dropping_ = false;
            return {};
        case kVkLeft:
            // In a nested drop-down Left closes that one level. On the bar or in its first
            // drop-down it goes to the neighbouring bar item, opening that one if a drop-down was
            // open.
            if (depth > 2) {
                levels_.pop_back();
            } else {
                SelectBar(Step(levels_[0].menu, bar_pos, -1), depth == 2 || dropping_);
            }
            return {};
        case kVkRight:
            // Right opens the selected item's drop-down if it has one; otherwise it moves along
            // the bar from whatever depth, closing all levels below.
            if (depth >= 2 && SubmenuOf(deepest)) {
                Drop();
            } else {
                SelectBar(Step(levels_[0].menu, bar_pos, +1), depth >= 2 || dropping_);
            }
            return {};
        case kVkDown:
            if (depth == 1) {
                // Set even if this bar item has no drop-down, so the next one reached with Left or
                // Right opens.
                dropping_ = true;
                Drop();
            } else {
                deepest.selected = Step(deepest.menu, deepest.selected, +1);
            }
            return {};
        case kVkUp:
            if (depth == 1) {
                Drop();
            } else {
                // With nothing selected, Step starts from 0 so that Up lands on the last item:
                // with 4 items 0 gives 3, where -1 would give 2.
                deepest.selected =
                    Step(deepest.menu, deepest.selected < 0 ? 0 : deepest.selected, -1);
            }
            return {};
        case kVkReturn:
            return Choose();
        default:
            break;
    }
    if (ch) {
        // Searches the deepest level, the bar included. The first item with this mnemonic is
        // selected and then chosen as if by Enter: a drop-down opens, a command ends the
        // selection, and a disabled item is merely selected.
        const char32_t want = utf8::FoldCase(ch);
        for (size_t i = 0; i < deepest.menu->items.size(); ++i) {
            if (MenuMnemonic(deepest.menu->items[i].text) != want) continue;
            deepest.selected = static_cast<int>(i);
            levels_.resize(depth);
            return Choose();
        }
    }
    return {};
}

}  // namespace win
