// What the file dialogs make of outside text: filter lists as a program
// passes them, patterns and names matched against them (both programs'
// matchers), and names typed into the file-name field.
//
// Input: a selector byte, then NUL-separated fields.
#include <cctype>
#include <cstring>

#include "fuzz_util.h"
#include "platform/bgi/dos.h"
#include "platform/win/ui/filedlg_logic.h"

namespace fd = win::filedlg;

namespace {

// Letters, digits, '_' and '-', with at most one dot that does not end it.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.back() == '.' || name.front() == '.') return false;
    int dots = 0;
    for (char c : name) {
        if (c == '.')
            ++dots;
        else if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            return false;
    }
    return dots <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t flags_byte = input.Byte();

    // The filter list: read from a buffer of exactly its bytes, with a limit.
    {
        const std::string raw = fuzz::Input(data, size).Rest();
        std::vector<char> list(raw.begin(), raw.end());
        const size_t limit = list.size();
        list.push_back('\0');
        for (const fd::Filter& f : fd::ParseFilterList(list.data(), limit))
            if (f.description.size() + f.pattern.size() > limit)
                fuzz::Broken("a filter longer than its list");
    }

    const std::string pattern = input.Line();
    const std::string name = input.Line();
    const std::string typed = input.Line();
    const std::string folder = "/" + input.Line();

    (void)fd::MatchesPattern(name, pattern);
    (void)fd::HasWildcards(typed);
    (void)bgi::MatchesDosPattern(pattern, name);
    // A plain file name is a pattern that matches itself, in any case.
    if (IsPlainName(name) &&
        !(fd::MatchesPattern(name, name) && bgi::MatchesDosPattern(name, name)))
        fuzz::Broken("a name does not match itself: " + name);

    const std::string resolved = fd::ResolvePath(folder, typed);
    if (resolved.empty() || resolved[0] != '/') fuzz::Broken("a path that is not absolute");
    if (resolved.find("//") != std::string::npos) fuzz::Broken("a repeated slash: " + resolved);
    (void)fd::ParentOf(resolved);
    (void)fd::NameOf(resolved);

    const win::DWORD flags =
        ((flags_byte & 1) ? fd::kPathMustExist : 0) | ((flags_byte & 2) ? fd::kFileMustExist : 0);
    const size_t max_file = (flags_byte >> 2) & 1 ? 260 : size_t(flags_byte >> 3);
    const size_t max_title = (flags_byte >> 2) & 1 ? 0 : size_t(flags_byte >> 4) * 4;
    const fd::Decision d = fd::Decide(folder, typed, flags, max_file, max_title);
    if (d.kind == fd::Decision::Accept) {
        if (max_file > 0 && d.path.size() + 1 > max_file) fuzz::Broken("a path beyond its buffer");
        if (max_title > 0 && d.title.size() + 1 > max_title)
            fuzz::Broken("a name beyond its buffer");
    }
    return 0;
}
