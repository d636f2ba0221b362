/*
 * Keeps a program's resources in one process-wide registry, with a map for each kind. Registering
 * under a name or number already in use replaces the old entry, and lookups hand out pointers into
 * the maps rather than copies. Bitmaps can also be registered as a function, which the first
 * lookup runs and replaces with its result. A bitmap name is therefore held either as a picture or
 * as a function, and both registration and lookup keep it that way.
 */
#include "platform/win/core/resource.h"

#include <functional>
#include <map>

namespace win {

namespace {

struct Registry {
    std::map<std::string, MenuDef, std::less<>> menus;
    std::map<std::string, DialogTemplate, std::less<>> dialogs;
    std::map<UINT, std::string> strings;
    std::map<std::string, AccelTable, std::less<>> accels;
    std::map<std::string, BitmapDef, std::less<>> bitmaps;
    // Bitmaps made when first looked up (then moved into `bitmaps`).
    std::map<std::string, std::function<BitmapDef()>, std::less<>> bitmapMakers;
};

Registry& TheRegistry() {
    // Built on the first call, so registering from a static initialiser in another source file
    // works whatever the order of initialisation.
    static Registry registry;
    return registry;
}

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, std::string_view name) {
    auto it = map.find(name);
    // Map entries do not move when others are added, so the pointer holds until its entry is
    // erased or the registry is cleared.
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

std::string ResourceName(int id) {
    return "#" + std::to_string(id);
}

BitmapDef BitmapArt(std::initializer_list<std::pair<char, uint32_t>> palette,
                    std::initializer_list<std::string_view> rows) {
    BitmapDef bitmap;
    bitmap.height = static_cast<int>(rows.size());
    bitmap.width = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
    const uint32_t fallback = palette.size() == 0 ? 0 : palette.begin()->second;
    bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * bitmap.height, fallback);
    size_t row_index = 0;
    for (std::string_view row : rows) {
        for (size_t x = 0; x < row.size() && x < static_cast<size_t>(bitmap.width); ++x) {
            uint32_t colour = fallback;
            // The loop runs to the end of the palette, so the last entry wins if a character is
            // listed twice.
            for (const auto& [ch, rgb] : palette)
                if (ch == row[x]) colour = rgb;
            bitmap.pixels[row_index * bitmap.width + x] = colour;
        }
        ++row_index;
    }
    return bitmap;
}

void RegisterMenu(std::string name, MenuDef menu) {
    TheRegistry().menus[std::move(name)] = std::move(menu);
}
void RegisterDialog(std::string name, DialogTemplate dialog) {
    TheRegistry().dialogs[std::move(name)] = std::move(dialog);
}
void RegisterString(UINT id, std::string text) {
    TheRegistry().strings[id] = std::move(text);
}
void RegisterAccelerators(std::string name, AccelTable table) {
    TheRegistry().accels[std::move(name)] = std::move(table);
}
void RegisterBitmap(std::string name, BitmapDef bitmap) {
    // A maker left behind would run at the next lookup and overwrite this bitmap.
    TheRegistry().bitmapMakers.erase(name);
    TheRegistry().bitmaps[std::move(name)] = std::move(bitmap);
}
void RegisterBitmap(std::string name, std::function<BitmapDef()> make) {
    TheRegistry().bitmaps.erase(name);
    TheRegistry().bitmapMakers[std::move(name)] = std::move(make);
}

const MenuDef* FindMenu(std::string_view name) {
    return Find(TheRegistry().menus, name);
}
const DialogTemplate* FindDialog(std::string_view name) {
    return Find(TheRegistry().dialogs, name);
}
const std::string* FindString(UINT id) {
    auto it = TheRegistry().strings.find(id);
    return it == TheRegistry().strings.end() ? nullptr : &it->second;
}
const AccelTable* FindAccelerators(std::string_view name) {
    return Find(TheRegistry().accels, name);
}
const BitmapDef* FindBitmap(std::string_view name) {
    Registry& r = TheRegistry();
    if (auto it = r.bitmapMakers.find(name); it != r.bitmapMakers.end()) {
        // Taken out before it runs, so a maker that looks up its own name finds nothing instead of
        // calling itself again.
        const std::function<BitmapDef()> make = std::move(it->second);
        r.bitmapMakers.erase(it);
        r.bitmaps[std::string(name)] = make();
    }
    return Find(r.bitmaps, name);
}

void ClearResources() {
    TheRegistry() = Registry{};
}

}  // namespace win
