// The file menu of the data files.
#pragma once

#include <string>

namespace lq_8 {

// The most names the menu lists.
constexpr int kMaxFiles = 63;

// Lists the plain files of the current directory that match the pattern
// MSK (at most 63, in the order of the directory search) in a menu titled
// with the pattern, eight rows a page, and puts the chosen name into
// *FileName; Esc, or no file to list, leaves it unchanged. Returns 0.
int LoadFile(const char* MSK, std::string* FileName);

}  // namespace lq_8
