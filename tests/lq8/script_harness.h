// Input scripts for LQ8's tests: the lines that type into dialog fields, and
// the start of the headless windowing layer in this process on a script.
#pragma once

#include <string>
#include <vector>

namespace lq8test {

using Lines = std::vector<std::string>;

// Script lines that replace the text of the focused field.
void Type(Lines& s, const std::string& value);
// Script lines that fill the fields of a dialog in Tab order and press Enter.
void Fill(Lines& s, const std::vector<std::string>& values);

// Starts the windowing layer headless in this process with TEXT as its input
// script; when the script is used up, GetMessage returns 0 instead of ending
// the process. A test failure and false when it does not start.
bool StartLayerOnScript(const std::string& text);

}  // namespace lq8test
