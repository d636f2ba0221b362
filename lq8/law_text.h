// Texts of the law-table rows: the parameter line of a law and the length
// limits of the row texts.
#pragma once

#include <string>

namespace lq8 {

constexpr int kLawNameChars = 45;  // longest law name read from the string table
constexpr int kLawLineChars = 49;  // parameter line: a 50-character buffer with its terminator

// The parameter line of a law of the given kind ("Мин.=%f   Макс.=%f" and so
// on), cut to kLawLineChars characters. Kinds without parameters (0, 7, or an
// unknown kind) give an empty line.
std::string FormatLawLine(int kind, float p1, float p2, float p3);

// The first `chars` characters (code points) of a UTF-8 text.
std::string CutChars(const std::string& text, int chars);

}  // namespace lq8
