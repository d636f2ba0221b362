// The file menu of the data files.
#pragma once

#include <string>

namespace lq_8 {

// The most names the menu lists.
constexpr int kMaxFiles = 63;

// Lists the plain files of the current directory that match the pattern
// MSK (at most 63, in the order of the directory search) in a menu titled
// with the pattern, eight rows a page, and puts the chosen name into
// *FileName; Esc, or no file to list, leaves it unchanged. Returns 0. A
// name too long for the menu to fit on the screen is listed shortened (see
// MenuName); the whole name is what is chosen.
int LoadFile(const char* MSK, std::string* FileName);

// `name` (UTF-8) as the menu lists it in at most `max_chars` characters: as
// it is when it fits, else its beginning, "...", and its last third, so that
// the end of the name and its extension stay visible.
std::string MenuName(const std::string& name, int max_chars);

}  // namespace lq_8
