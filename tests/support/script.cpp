/*
 * Puts script lines together as plain strings; Type and Fill append to the caller's list, which
 * Join then turns into one text.
 */
#include "tests/support/script.h"

namespace lqtest {

std::string Join(const Lines& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

std::string Key(const std::string& name, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "key " + name + "\n";
    return s;
}

std::string At(const char* action, int x, int y) {
    return std::string(action) + " " + std::to_string(x) + " " + std::to_string(y);
}

void Type(Lines& s, const std::string& value) {
    s.push_back("key Home");
    // Home and Shift+End select the old text, so the typed value replaces it.
    s.push_back("key Shift+End");
    s.push_back("text \"" + value + "\"");
}

void Fill(Lines& s, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        // Tab goes only between fields: focus must start on the first one, and Enter is pressed in
        // the last.
        if (i) s.push_back("key Tab");
        Type(s, values[i]);
    }
    s.push_back("key Enter");
}

}  // namespace lqtest
