#include "lq_8/loadfile.h"

#include <vector>

#include "lq_8/gr_menu.h"
#include "lq_8/window.h"
#include "platform/bgi/dos.h"

namespace lq_8 {

int LoadFile(const char* MSK, std::string* FileName) {
    std::vector<std::string> names;
    bgi::ffblk found;
    for (int done = bgi::findfirst(MSK, &found, 0); !done && int(names.size()) < kMaxFiles;
         done = bgi::findnext(&found))
        names.emplace_back(found.ff_name);

    std::vector<const char*> items;
    for (const std::string& name : names) items.push_back(name.c_str());
    items.push_back(nullptr);
    // An empty list does not open (result -2), as a file not chosen.
    const int chosen = graphmenu(MSK, items.data(), 10 * DX, 15 * DY_, 1, 8);
    if (chosen >= 1 && chosen <= int(names.size())) *FileName = names[size_t(chosen - 1)];
    return 0;
}

}  // namespace lq_8
