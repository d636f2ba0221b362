// What the open and save dialogs decide, apart from their windows: the filter
// list, matching names against a pattern, listing a folder, and the answer to
// a name typed into the file-name field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/core/types.h"

namespace win::filedlg {

struct Filter {
    std::string description;
    std::string pattern;  // one or more patterns separated by ';'
};

// Pairs of NUL-terminated strings (a description, then its pattern) ended by
// an empty string. A description without a pattern ends the list. At most
// LIMIT bytes are read, so a list that lost its final empty string stops.
std::vector<Filter> ParseFilterList(const char* list, size_t limit = 4096);

// True when NAME matches one of the ';'-separated PATTERNS: '*' any run of
// characters, '?' one character, letters compared without case (Latin and
// Cyrillic). As on the platform's file system, "*.*" matches every name,
// also one without a dot, and "name." matches "name".
bool MatchesPattern(std::string_view name, std::string_view patterns);
bool HasWildcards(std::string_view text);

struct FolderListing {
    std::vector<std::string> files;    // matching regular files, sorted
    std::vector<std::string> folders;  // ".." (except at the root), then subfolders, sorted
};

// Lists FOLDER; hidden names (starting with '.') are left out. An unreadable
// folder lists nothing but "..".
FolderListing ListFolder(const std::string& folder, std::string_view pattern);

// Absolute, normalised path of NAME taken relative to FOLDER ("." and ".."
// resolved, repeated slashes removed, no trailing slash except for "/").
std::string ResolvePath(const std::string& folder, std::string_view name);
std::string ParentOf(const std::string& path);  // "/a/b" -> "/a", "/a" -> "/"
std::string NameOf(const std::string& path);    // "/a/b.sig" -> "b.sig"

bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);  // exists and is not a folder

// Flags of OPENFILENAME that the decision reads.
constexpr DWORD kPathMustExist = 0x0800;
constexpr DWORD kFileMustExist = 0x1000;

// The answer to the OK button (or Enter) with TYPED in the file-name field.
struct Decision {
    enum Kind {
        Nothing,        // empty field: the dialog stays as it is
        ChangeFolder,   // a folder was typed: show it
        ChangePattern,  // a pattern was typed (maybe with a folder): list by it
        Refuse,         // show MESSAGE and stay open
        Accept,         // close the dialog with PATH
    } kind = Nothing;
    std::string folder;   // ChangeFolder, ChangePattern, Accept: the folder to show or make current
    std::string pattern;  // ChangePattern
    std::string path;     // Accept: the full path
    std::string title;    // Accept: the file name without its folder
    std::string message;  // Refuse
};

// FOLDER is the folder shown; FLAGS the dialog's flags; MAX_FILE and
// MAX_TITLE the sizes of the caller's path and name buffers in bytes, the
// terminating NUL included (0: no name buffer). A path or name that does not
// fit its buffer is refused, never cut.
Decision Decide(const std::string& folder, std::string_view typed, DWORD flags, size_t max_file,
                size_t max_title);

}  // namespace win::filedlg
