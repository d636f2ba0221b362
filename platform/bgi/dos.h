// The DOS services LQ_8 calls besides the graphics screen: the directory
// search by pattern and the clock.
//
//   bgi::ffblk f;
//   for (int done = bgi::findfirst("*.dat", &f, 0); !done; done = bgi::findnext(&f))
//     use(f.ff_name);
//   std::srand(unsigned(bgi::time(nullptr)));
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bgi {

// One entry found by the directory search, and the state of the search.
struct ffblk {
    char ff_name[256];  // the name as it is on the disk (UTF-8; longer than 8.3 when it is)
    unsigned char ff_attrib;
    uint32_t ff_fsize;
    // The matches of the search and the next one to report.
    std::vector<std::string> found_;
    std::vector<uint32_t> sizes_;
    size_t next_ = 0;
};

enum file_attributes { FA_RDONLY = 0x01, FA_HIDDEN = 0x02, FA_SYSTEM = 0x04, FA_ARCH = 0x20 };

// Starts a search of the current directory for plain files whose names match
// `pathname` ('*' any run of characters, '?' one character, letters matched
// without regard to case as DOS matched them; "*.*" matches every name).
// Directories and hidden files (names starting with '.') are never reported;
// `attrib` is accepted for compatibility. The names come in name order.
// Returns 0 and fills `ffblk` with the first match, or -1 when there is none.
int findfirst(const char* pathname, ffblk* ffblk, int attrib);
// The next match: 0 and the entry, or -1 when the search is over.
int findnext(ffblk* ffblk);

// True when `name` matches the DOS pattern as findfirst matches it.
bool MatchesDosPattern(const std::string& pattern, const std::string& name);

// Seconds since 1 January 1970, 00:00 UTC, as the C library's time(): the
// fixed value of the setting LQ_CLOCK when it is set, else the system clock.
// Stores the result where `t` points as well, when `t` is not null.
int32_t time(int32_t* t);

// The time of day (local time) from the same clock.
struct dostime {
    unsigned char ti_min;
    unsigned char ti_hour;
    unsigned char ti_hund;
    unsigned char ti_sec;
};
void gettime(dostime* t);

}  // namespace bgi
