#include "platform/host/picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/gfx/painter.h"
#include "platform/gfx/png.h"
#include "platform/host/settings.h"
#include "platform/util/saved_file.h"
#include "platform/util/utf8.h"

namespace host {

namespace {

// Makes the folder and its missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        const std::string part = path.substr(0, i);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path.c_str(), W_OK | X_OK) == 0;
}

const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// Characters kept in a file name: letters of any script, digits and a few
// marks; everything else (slashes, spaces, quotes, control codes) becomes '_'.
bool KeptInName(char32_t c) {
    if (c >= 0x80) return c != 0xA0;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '+' || c == ',';
}

// Longest title kept in a name, in characters: the whole name stays well
// inside the 255 bytes a file name may have.
constexpr size_t kMaxTitleChars = 60;

}  // namespace

std::string PicturesFolder() {
#ifdef __EMSCRIPTEN__
    // In the browser the lab folder is the one the page keeps and lists.
    char cwd[4096];
    return ::getcwd(cwd, sizeof cwd) ? cwd : ".";
#endif
    if (const char* xdg = NonEmptyEnv("XDG_PICTURES_DIR")) {
        const std::string folder = std::string(xdg) + "/LQ-8";
        if (MakeFolders(folder)) return folder;
    }
    if (const char* home = NonEmptyEnv("HOME")) {
        const std::string folder = std::string(home) + "/Pictures/LQ-8";
        if (MakeFolders(folder)) return folder;
    }
    return ".";
}

std::string StampedBaseName(std::string_view program, std::string_view title, double seconds) {
    std::string name(program);
    std::u32string chars = util::utf8::Decode(title);
    if (chars.size() > kMaxTitleChars) chars.resize(kMaxTitleChars);
    if (!chars.empty()) {
        name += '-';
        for (char32_t c : chars) util::utf8::Append(name, KeptInName(c) ? c : U'_');
    }
    const std::time_t t = std::time_t(std::floor(seconds));
    std::tm tm{};
    if (std::getenv("LQ_CLOCK"))
        gmtime_r(&t, &tm);
    else
        localtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &tm);
    return name + '-' + stamp;
}

bool WriteNewFile(const std::string& folder, const std::string& base, const std::string& ext,
                  const FileWriter& write, std::string* path, std::string* error) {
    const std::string dir = folder.empty() ? "." : folder;
    const std::string tmp = dir + "/." + base + ".part-" + std::to_string(::getpid()) + ext;
    bool written;
    {
        // The temporary file is not the user's: only the named one is news.
        util::QuietSaves quiet;
        written = write(tmp, error);
    }
    if (!written) {
        std::remove(tmp.c_str());
        return false;
    }
    for (int n = 1; n < 10000; ++n) {
        const std::string target = dir + "/" + base + (n == 1 ? "" : "-" + std::to_string(n)) + ext;
        if (::link(tmp.c_str(), target.c_str()) == 0) {
            std::remove(tmp.c_str());
            if (path) *path = target;
            util::AnnounceSavedFile(target);
            return true;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: take the name if it is free.
        if (::access(target.c_str(), F_OK) == 0) continue;
        if (::rename(tmp.c_str(), target.c_str()) == 0) {
            if (path) *path = target;
            util::AnnounceSavedFile(target);
            return true;
        }
        if (error) *error = target + ": " + std::strerror(errno);
        std::remove(tmp.c_str());
        return false;
    }
    if (error) *error = dir + "/" + base + ext + ": no free name";
    std::remove(tmp.c_str());
    return false;
}

bool SavePicture(const gfx::Bitmap& screen, const gfx::Rect& area, std::string_view program,
                 std::string_view title, std::string* path, std::string* error) {
    const gfx::Rect r = area.Intersect(screen.bounds());
    if (r.Empty()) {
        if (error) *error = "nothing to picture";
        return false;
    }
    // Painter::Save only reads; the screen stays as it is.
    gfx::Painter p(const_cast<gfx::Bitmap&>(screen));
    const gfx::Bitmap picture = p.Save(r);
    return WriteNewFile(
        PicturesFolder(), StampedBaseName(program, title, ClockSeconds()), ".png",
        [&](const std::string& tmp, std::string* err) { return gfx::WritePng(picture, tmp, err); },
        path, error);
}

}  // namespace host
