// The directory search by pattern and the clock.
#include "platform/bgi/dos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/host/settings.h"
#include "platform/util/convert.h"
#include "platform/util/utf8.h"

namespace bgi {

namespace {

// Folds a letter to lower case, Latin and Cyrillic, as DOS compared names.
char32_t Fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0x0410 && c <= 0x042F) return c + 32;
    if (c == 0x0401) return 0x0451;
    return c;
}

// Wildcard match with `*` (any run) and `?` (one character). A star that
// fails is retried one character further along the name, and only the last
// star is ever retried: a match found after a later star never needs an
// earlier star to take more. So the work is at most the product of the two
// lengths, however many stars the pattern has.
bool Match(const std::u32string& p, const std::u32string& n) {
    size_t pi = 0, ni = 0;
    size_t star = std::u32string::npos;  // the pattern just past the last star
    size_t resume = 0;                   // where that star's run ends now
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == U'*') {
            star = ++pi;
            resume = ni;
        } else if (pi < p.size() && (p[pi] == U'?' || Fold(p[pi]) == Fold(n[ni]))) {
            ++pi;
            ++ni;
        } else if (star != std::u32string::npos) {
            pi = star;
            ni = ++resume;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*') ++pi;
    return pi == p.size();
}

void Report(ffblk* f) {
    const std::string& name = f->found_[f->next_];
    const size_t n = std::min(name.size(), sizeof f->ff_name - 1);
    std::memcpy(f->ff_name, name.data(), n);
    f->ff_name[n] = '\0';
    f->ff_fsize = f->sizes_[f->next_];
    f->ff_attrib = FA_ARCH;
    ++f->next_;
}

}  // namespace

bool MatchesDosPattern(const std::string& pattern, const std::string& name) {
    if (pattern == "*.*") return true;
    const std::u32string p = util::utf8::Decode(pattern);
    const std::u32string n = util::utf8::Decode(name);
    // "NAME." asks for names without an extension.
    if (!p.empty() && p.back() == U'.' && n.find(U'.') == std::u32string::npos)
        return Match(p.substr(0, p.size() - 1), n);
    return Match(p, n);
}

int findfirst(const char* pathname, ffblk* f, int /*attrib*/) {
    if (!f) return -1;
    f->found_.clear();
    f->sizes_.clear();
    f->next_ = 0;
    f->ff_name[0] = '\0';
    if (!pathname) return -1;
    std::error_code ec;
    std::vector<std::pair<std::string, uint32_t>> found;
    for (std::filesystem::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        if (!MatchesDosPattern(pathname, name)) continue;
        const auto size = it->file_size(fe);
        found.emplace_back(name, fe ? 0u : uint32_t(std::min<uintmax_t>(size, UINT32_MAX)));
    }
    std::sort(found.begin(), found.end());
    for (auto& [name, size] : found) {
        f->found_.push_back(name);
        f->sizes_.push_back(size);
    }
    return findnext(f);
}

int findnext(ffblk* f) {
    if (!f || f->next_ >= f->found_.size()) return -1;
    Report(f);
    return 0;
}

int32_t time(int32_t* t) {
    const int32_t v = util::ToInt32(std::floor(host::ClockSeconds()));
    if (t) *t = v;
    return v;
}

void gettime(dostime* t) {
    if (!t) return;
    const double s = host::ClockSeconds();
    const std::time_t whole = std::time_t(std::floor(s));
    std::tm tm{};
    localtime_r(&whole, &tm);
    t->ti_hour = uint8_t(tm.tm_hour);
    t->ti_min = uint8_t(tm.tm_min);
    t->ti_sec = uint8_t(tm.tm_sec);
    t->ti_hund = uint8_t(util::ToInt32((s - std::floor(s)) * 100.0) % 100);
}

}  // namespace bgi
