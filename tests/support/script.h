// Builders of input-script lines (the language the host plays as the user's
// input: "key Tab", "text \"1.5\"", "click 10 20", ...).
#pragma once

#include <string>
#include <vector>

namespace lqtest {

using Lines = std::vector<std::string>;

// The lines as one script text, each followed by '\n'.
std::string Join(const Lines& lines);

// "key NAME", TIMES lines of it, as script text.
std::string Key(const std::string& name, int times = 1);
// An action with a screen point: At("click", 10, 20) is "click 10 20".
std::string At(const char* action, int x, int y);

// Lines that replace the text of the focused field by VALUE.
void Type(Lines& s, const std::string& value);
// Lines that fill the fields of a dialog in Tab order and press Enter.
void Fill(Lines& s, const std::vector<std::string>& values);

}  // namespace lqtest
