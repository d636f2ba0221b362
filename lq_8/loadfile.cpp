#include "lq_8/loadfile.h"

#include <vector>

#include "lq_8/gr_menu.h"
#include "lq_8/window.h"
#include "platform/bgi/dos.h"
#include "platform/bgi/graphics.h"
#include "platform/util/utf8.h"

namespace lq_8 {

namespace {

constexpr int kMenuLeft = 10;  // in character cells
constexpr int kMenuTop = 15;   // in text lines
// Besides its widest item, the menu takes two cells of margin on each side.
constexpr int kMenuMargin = 4;

}  // namespace

std::string MenuName(const std::string& name, int max_chars) {
    const std::u32string chars = util::utf8::Decode(name);
    if (int(chars.size()) <= max_chars) return name;
    const int keep = max_chars > 3 ? max_chars - 3 : 0;
    const int tail = keep / 3;
    return util::utf8::Encode(chars.substr(0, size_t(keep - tail))) + "..." +
           util::utf8::Encode(chars.substr(chars.size() - size_t(tail)));
}

int LoadFile(const char* MSK, std::string* FileName) {
    std::vector<std::string> names;
    bgi::ffblk found;
    for (int done = bgi::findfirst(MSK, &found, 0); !done && int(names.size()) < kMaxFiles;
         done = bgi::findnext(&found))
        names.emplace_back(found.ff_name);

    // The widest item with which the menu still fits right of its left edge.
    const int max_chars = (bgi::getmaxx() - kMenuLeft * DX) / DX - kMenuMargin;
    std::vector<std::string> shown;
    for (const std::string& name : names) shown.push_back(MenuName(name, max_chars));
    std::vector<const char*> items;
    for (const std::string& text : shown) items.push_back(text.c_str());
    items.push_back(nullptr);
    // An empty list does not open (result -2), as a file not chosen.
    const int chosen = graphmenu(MSK, items.data(), kMenuLeft * DX, kMenuTop * DY_, 1, 8);
    if (chosen >= 1 && chosen <= int(names.size())) *FileName = names[size_t(chosen - 1)];
    return 0;
}

}  // namespace lq_8
