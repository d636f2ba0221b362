// Writing PNG files: the bytes come from the build's encoder (libpng
// natively, stored deflate in the browser build) and reach the disk through
// a temporary file renamed over the target.
#include "platform/gfx/png.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/util/saved_file.h"

namespace gfx {

namespace {

// A mkstemp template in the target's folder: ".NAME.XXXXXX", hidden.
std::string TempNameBeside(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".XXXXXX";
}

}  // namespace

bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = path + ": " + what;
        return false;
    };
    if (bitmap.empty()) return fail("cannot write an empty picture");
    std::string why;
    const std::vector<uint8_t> bytes = EncodePng(bitmap, &why);
    if (bytes.empty()) return fail(why);
    // Written to a new file of a unique name beside the target and renamed
    // over it, so no reader sees half a file and two writers never share one.
    std::string tmp = TempNameBeside(path);
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return fail("cannot write the file");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    FILE* out = ::fchmod(fd, 0666 & ~mask) == 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!out) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("cannot write the file");
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot write the file");
    }
    util::AnnounceSavedFile(path);
    return true;
}

}  // namespace gfx
