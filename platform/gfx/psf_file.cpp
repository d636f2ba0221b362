// Font files read at run time: gzip-compressed or plain, as the console font
// package ships them.
#include <zlib.h>

#include "platform/gfx/font.h"

namespace gfx {

bool ReadFontFile(const std::string& path, std::vector<uint8_t>* out) {
    gzFile f = gzopen(path.c_str(), "rb");  // gzread also reads plain files
    if (!f) return false;
    out->clear();
    uint8_t buf[8192];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) out->insert(out->end(), buf, buf + n);
    const bool ok = n == 0;
    gzclose(f);
    return ok;
}

std::unique_ptr<PsfFont> PsfFont::OpenFile(const std::string& path, std::string* error) {
    std::vector<uint8_t> data;
    if (!ReadFontFile(path, &data)) {
        if (error) *error = path + ": cannot read the font file";
        return nullptr;
    }
    auto font = FromBytes(data.data(), data.size(), error);
    if (!font && error) *error = path + ": " + *error;
    return font;
}

}  // namespace gfx
