/*
 * Passes the absolute path of a finished file to the page's hook in the browser build; elsewhere
 * the announcement does nothing.
 */
#include "platform/util/saved_file.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <unistd.h>

#include <climits>

// The page's hook, when the page has one.
EM_JS(void, lq_announce_saved_file, (const char* path), {
    if (Module["lqFileSaved"]) Module["lqFileSaved"](UTF8ToString(path));
});
#endif

namespace util {

namespace {

// A count rather than a flag, so that when guards nest, the end of the inner one does not lift the
// outer one's silence.
int quiet_depth = 0;

}  // namespace

QuietSaves::QuietSaves() {
    ++quiet_depth;
}
QuietSaves::~QuietSaves() {
    --quiet_depth;
}

void AnnounceSavedFile(const std::string& path) {
    if (quiet_depth > 0 || path.empty()) return;
#ifdef __EMSCRIPTEN__
    std::string absolute = path;
    if (path[0] != '/') {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd)) {
            // In /lab, "./a.txt" becomes "/lab/a.txt". If getcwd fails, the path goes out as
            // given.
            absolute = cwd;
            if (absolute.back() != '/') absolute += '/';
            absolute += path.rfind("./", 0) == 0 ? path.substr(2) : path;
        }
    }
    lq_announce_saved_file(absolute.c_str());
#endif
}

}  // namespace util
