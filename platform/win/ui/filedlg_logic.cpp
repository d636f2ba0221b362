/*
 * Answers the file dialogs' questions with no window involved: it splits the filter list, matches
 * names, lists folders, normalises paths and judges what was typed. Decide joins these parts. It
 * trims the text, then tests in turn for a pattern, an existing folder, a missing parent, a
 * missing file and a length that does not fit; the first that applies settles the answer. Paths
 * are resolved as text, and the disk is asked only whether the result exists or what a folder
 * holds. Nothing is remembered between calls.
 */
#include "platform/win/ui/filedlg_logic.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "platform/util/utf8.h"
#include "platform/win/ui/controls/utf8.h"

namespace win::filedlg {

std::vector<Filter> ParseFilterList(const char* list, size_t limit) {
    std::vector<Filter> out;
    if (!list) return out;
    size_t at = 0;
    // Takes the next string and steps past its NUL. An empty string gives false as well, which is
    // how the list ends: in "A\0*.a\0\0" the position goes 0, 2, 6, 7 and one filter comes out.
    auto next = [&](std::string* s) {
        if (at >= limit) return false;
        const char* start = list + at;
        size_t len = strnlen(start, limit - at);
        if (len == limit - at) return false;  // no NUL within the limit
        s->assign(start, len);
        at += len + 1;
        return len > 0;
    };
    for (;;) {
        Filter f;
        if (!next(&f.description) || !next(&f.pattern)) break;
        out.push_back(std::move(f));
    }
    return out;
}

bool HasWildcards(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

namespace {

bool Match(std::u32string_view name, std::u32string_view pat) {
    // Iterative glob with one backtrack point for the last '*'.
    size_t n = 0, p = 0, star = std::u32string_view::npos, mark = 0;
    // With name "ab.c" and pattern "*.c", the star is noted at 0 and '.' is tried against 'a',
    // then 'b', then '.', mark moving 0, 1, 2. After that '.' and 'c' match and both texts are
    // used up.
    while (n < name.size()) {
        if (p < pat.size() &&
            (pat[p] == U'?' || utf8::FoldCase(pat[p]) == utf8::FoldCase(name[n]))) {
            ++n;
            ++p;
        } else if (p < pat.size() && pat[p] == U'*') {
            star = p++;
            mark = n;
        } else if (star != std::u32string_view::npos) {
            // The last '*' takes in one more character and the rest of the pattern is tried again.
            // Earlier stars need no second try, since the last one can absorb whatever they would
            // have.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == U'*') ++p;
    // Pattern left over after the trailing stars means the name was too short: "a" does not match
    // "a?".
    return p == pat.size();
}

bool MatchOne(std::string_view name, std::string_view pattern) {
    // Trim blanks around each pattern of a ';' list.
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
    while (!pattern.empty() && pattern.back() == ' ') pattern.remove_suffix(1);
    // An empty entry, such as the one after the ';' in "*.sig;", matches nothing.
    if (pattern.empty()) return false;
    // Both sides are decoded so that '?' stands for one character and not one byte: "?.sig"
    // matches "я.sig".
    const std::u32string n = util::utf8::Decode(name);
    std::u32string p = util::utf8::Decode(pattern);
    if (Match(n, p)) return true;
    // A name without a dot is seen with an empty extension: "*.*" and "a*."
    // match it.
    if (n.find(U'.') == std::u32string::npos) return Match(n + U'.', p);
    return false;
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view patterns) {
    size_t start = 0;
    for (;;) {
        // The last entry has no ';' behind it: end is npos and substr takes the rest. An empty
        // list still makes one pass and fails in MatchOne.
        size_t end = patterns.find(';', start);
        if (MatchOne(name,
                     patterns.substr(start, end == std::string_view::npos ? end : end - start)))
            return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

bool IsFolder(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a folder counts as a folder.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
    struct stat st;
    // Devices and pipes pass too. A missing path fails both this test and IsFolder, so "not a
    // folder" does not imply "a file".
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

FolderListing ListFolder(const std::string& folder, std::string_view pattern) {
    FolderListing out;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            std::string name = e->d_name;
            // This also drops the "." and ".." that readdir reports; the parent is put back by
            // hand below.
            if (name.empty() || name[0] == '.') continue;
            const std::string full = folder == "/" ? "/" + name : folder + "/" + name;
            if (IsFolder(full))
                out.folders.push_back(name);
            else if (MatchesPattern(name, pattern))
                out.files.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(out.files.begin(), out.files.end());
    std::sort(out.folders.begin(), out.folders.end());
    // Added after the sort, so that it stays on the first line even when a name such as "!x" sorts
    // before "..".
    if (folder != "/") out.folders.insert(out.folders.begin(), "..");
    return out;
}

// Folder "/a/b" with name "../c/./d" gives "/a/c/d": ".." removes the part before it and is
// ignored at the root. This is done on the text alone, so a ".." after a symbolic link goes back
// to the folder holding the link. An empty name gives the folder itself.
std::string ResolvePath(const std::string& folder, std::string_view name) {
    std::string joined = (!name.empty() && name.front() == '/') ? std::string(name)
                                                                : folder + "/" + std::string(name);
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= joined.size()) {
        size_t end = joined.find('/', at);
        if (end == std::string::npos) end = joined.size();
        std::string part = joined.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        at = end + 1;
    }
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

std::string ParentOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // Expects a path as ResolvePath builds it, without a trailing slash: "/a/b/" would give
    // "/a/b". A slash at 0 means the parent is the root, where the cut would leave an empty
    // string.
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Decision Decide(const std::string& folder, std::string_view typed, DWORD flags, size_t max_file,
                size_t max_title) {
    Decision d;
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    if (typed.empty()) return d;

    // Tested before anything on the disk, so a typed name with '*' or '?' is taken as a pattern
    // even if a file of that name exists.
    if (HasWildcards(typed)) {
        // "dir/*.sig" shows dir by that pattern; "*.sig" the current folder.
        size_t slash = typed.rfind('/');
        d.kind = Decision::ChangePattern;
        d.pattern = std::string(slash == std::string_view::npos ? typed : typed.substr(slash + 1));
        d.folder =
            slash == std::string_view::npos
                ? folder
                : ResolvePath(folder, slash == 0 ? std::string_view("/") : typed.substr(0, slash));
        if (!IsFolder(d.folder)) {
            d.kind = Decision::Refuse;
            d.message = std::string(typed) + "\nПуть не найден.\nПроверьте правильность пути.";
        }
        return d;
    }

    const std::string path = ResolvePath(folder, typed);
    if (IsFolder(path)) {
        d.kind = Decision::ChangeFolder;
        d.folder = path;
        return d;
    }
    const std::string parent = ParentOf(path);
    // Either flag requires the parent folder. It is tested before the file, so that the message
    // blames the path when that is what is missing.
    if ((flags & (kPathMustExist | kFileMustExist)) && !IsFolder(parent)) {
        d.kind = Decision::Refuse;
        d.message = std::string(typed) + "\nПуть не найден.\nПроверьте правильность пути.";
        return d;
    }
    if ((flags & kFileMustExist) && !IsFile(path)) {
        d.kind = Decision::Refuse;
        d.message = std::string(typed) + "\nФайл не найден.\nПроверьте правильность имени файла.";
        return d;
    }
    // Taken from the resolved path, so the title is exactly its tail; the caller's offsets depend
    // on this. The 8 bytes of "/a/b.sig" need a max_file of at least 9.
    const std::string title = NameOf(path);
    // Buffers hold the text and its terminating NUL, counted in bytes: the
    // callers' path buffers are byte arrays, and a path is never cut.
    if (path.size() + 1 > max_file || (max_title > 0 && title.size() + 1 > max_title)) {
        d.kind = Decision::Refuse;
        d.message = std::string(typed) + "\nСлишком длинное имя файла.";
        return d;
    }
    d.kind = Decision::Accept;
    d.path = path;
    d.title = title;
    d.folder = parent;
    return d;
}

}  // namespace win::filedlg
