// Formatted lines of LQ_8's screens. The program formats its lines into the
// 80-character scratch text `st`; texts are UTF-8 here and are cut by
// characters, not bytes, so that a line never splits a Cyrillic letter.
#pragma once

#include <string>

namespace lq_8 {

// printf-style formatting into a string (no length limit of its own).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The first `chars` characters (code points) of a UTF-8 text.
std::string CutChars(const std::string& text, int chars);

// Formats like Format and stores the result, cut to 79 characters, into the
// scratch text st (with its end mark); returns st.
const char* FormatSt(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace lq_8
