/*
 * Turns the text of an input script into a list of ScriptAction values, or into a message that
 * names the first bad line. LoadScript reads a file and hands its text to ParseScript, which
 * splits it into lines and passes those that are neither blank nor a comment to ParseLine.
 * ParseLine takes the first word as the verb, and the verb decides how the rest is read: as
 * separate words, as a quoted string or as a menu path. One bad line rejects the whole script, so
 * a caller never plays half of one.
 */
#include "platform/host/script.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace host {

namespace {

// Newline is left out because ParseScript has already split on it. Carriage return counts as a
// blank, so a line that ends in CR LF loses its CR in Trim.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Cuts a comment: `#` at the start or after a blank.
std::string_view CutComment(std::string_view s) {
    // The blank before `#` decides: "a #b" gives "a", while "a#b" stays whole.
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || IsSpace(s[i - 1]))) return Trim(s.substr(0, i));
    return Trim(s);
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        size_t j = i;
        while (j < s.size() && !IsSpace(s[j])) ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Sets *out only on success. Eleven characters hold the longest int, -2147483648, and keep the
// long long sum far from overflow; a longer string is refused even when it is merely padded with
// zeros.
bool ParseInt(std::string_view s, int* out) {
    if (s.empty() || s.size() > 11) return false;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    if (s[0] == '-') v = -v;
    // Ten digits can pass the range of int, as 9999999999 does, so the test must come before the
    // cast.
    if (v < INT_MIN || v > INT_MAX) return false;
    *out = int(v);
    return true;
}

// Reads a quoted string at the start of s ("..." with \" and \\); the rest
// after the closing quote goes to *rest.
bool ParseQuoted(std::string_view s, std::string* out, std::string_view* rest, std::string* why) {
    if (s.empty() || s[0] != '"') {
        *why = "expected a text in double quotes";
        return false;
    }
    out->clear();
    // For example, "a\"b" x puts a"b into *out and leaves the blank and the x in *rest.
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            *rest = s.substr(i + 1);
            return true;
        }
        if (c == '\\') {
            // The length test keeps the look-ahead inside the view when the backslash is the last
            // character. Stepping i past the escaped character keeps an escaped quote from closing
            // the text.
            if (i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
                out->push_back(s[++i]);
                continue;
            }
            *why = "unknown escape in the text (only \\\" and \\\\)";
            return false;
        }
        out->push_back(c);
    }
    *why = "the text has no closing quote";
    return false;
}

// Expects a trimmed, non-empty line and a fresh action, since modifiers are ORed in and menu items
// appended. `rest` still holds any comment, for the forms with quotes; `plain` has it cut off.
bool ParseLine(std::string_view line, ScriptAction* a, std::string* why) {
    size_t sp = 0;
    while (sp < line.size() && !IsSpace(line[sp])) ++sp;
    const std::string_view verb = line.substr(0, sp);
    const std::string_view rest = Trim(line.substr(sp));
    const std::string_view plain = CutComment(rest);
    const auto words = Words(plain);

    if (verb == "key") {
        a->kind = ScriptAction::Kind::Key;
        if (words.size() != 1) {
            *why = words.empty() ? "key needs a key name"
                                 : "key takes one key name (join modifiers with +)";
            return false;
        }
        std::string_view chord = words[0];
        // Peels modifiers off the front: Ctrl+Shift+F9 sets two bits and leaves F9. A plus at the
        // very end counts as part of the key name, so Ctrl++ leaves "+" to be looked up instead of
        // an empty name.
        while (true) {
            const size_t plus = chord.find('+');
            if (plus == std::string_view::npos || plus + 1 == chord.size()) break;
            const std::string_view mod = chord.substr(0, plus);
            const Key m = KeyFromName(mod);
            if (m == Key::Ctrl)
                a->mods |= kModCtrl;
            else if (m == Key::Shift)
                a->mods |= kModShift;
            else if (m == Key::Alt)
                a->mods |= kModAlt;
            else {
                *why = "unknown modifier '" + std::string(mod) + "' (Ctrl, Shift or Alt)";
                return false;
            }
            chord = chord.substr(plus + 1);
        }
        a->key = KeyFromName(chord);
        if (a->key == Key::None) {
            *why = "unknown key '" + std::string(chord) + "'";
            return false;
        }
        return true;
    }
    if (verb == "text") {
        a->kind = ScriptAction::Kind::Text;
        std::string_view after;
        // Parses `rest`, not `plain`: in text "a #1" the `#` follows a blank but belongs to the
        // text, so comments may be cut only after the closing quote.
        if (!ParseQuoted(rest, &a->text, &after, why)) return false;
        if (!CutComment(after).empty()) {
            *why = "unexpected '" + std::string(CutComment(after)) + "' after the text";
            return false;
        }
        return true;
    }
    if (verb == "click" || verb == "rclick" || verb == "dclick" || verb == "rdclick") {
        a->kind = ScriptAction::Kind::Click;
        a->button = verb[0] == 'r' ? MouseButton::Right : MouseButton::Left;
        a->double_click = verb == "dclick" || verb == "rdclick";
        if (words.size() != 2 || !ParseInt(words[0], &a->x1) || !ParseInt(words[1], &a->y1)) {
            *why = std::string(verb) + " needs two whole numbers X Y";
            return false;
        }
        return true;
    }
    if (verb == "drag") {
        a->kind = ScriptAction::Kind::Drag;
        if (words.size() != 4 || !ParseInt(words[0], &a->x1) || !ParseInt(words[1], &a->y1) ||
            !ParseInt(words[2], &a->x2) || !ParseInt(words[3], &a->y2)) {
            *why = "drag needs four whole numbers X1 Y1 X2 Y2";
            return false;
        }
        return true;
    }
    if (verb == "screenshot") {
        a->kind = ScriptAction::Kind::Screenshot;
        if (!rest.empty() && rest[0] == '"') {
            std::string_view after;
            if (!ParseQuoted(rest, &a->text, &after, why)) return false;
            if (!CutComment(after).empty()) {
                *why = "unexpected text after the file name";
                return false;
            }
        } else {
            // Without quotes the whole remainder is the name, inner spaces included.
            a->text = std::string(plain);
        }
        if (a->text.empty()) {
            *why = "screenshot needs a file name";
            return false;
        }
        return true;
    }
    if (verb == "menu") {
        a->kind = ScriptAction::Kind::Menu;
        a->command.kind = ScriptCommand::Kind::Menu;
        std::string_view path = plain;
        if (!rest.empty() && rest[0] == '@') {
            std::string_view after;
            if (!ParseQuoted(rest.substr(1), &a->command.window_title, &after, why)) {
                *why = "menu @ needs a window caption in double quotes: " + *why;
                return false;
            }
            path = CutComment(after);
        }
        if (path.empty()) {
            *why = "menu needs a path of item texts, A/B/C";
            return false;
        }
        size_t start = 0;
        // "File / Save as" gives the items "File" and "Save as". A doubled, leading or trailing
        // slash leaves an empty item and fails the line.
        while (true) {
            const size_t slash = path.find('/', start);
            const std::string_view item = Trim(
                path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
            if (item.empty()) {
                *why = "menu path has an empty item";
                return false;
            }
            a->command.menu_path.emplace_back(item);
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        return true;
    }
    if (verb == "control") {
        a->kind = ScriptAction::Kind::Control;
        a->command.kind = ScriptCommand::Kind::Control;
        if (words.empty() || words.size() > 2 || !ParseInt(words[0], &a->command.control_id)) {
            *why = "control needs an id and optionally click, rclick or dclick";
            return false;
        }
        // With an id alone, click keeps the value that ScriptCommand starts with.
        if (words.size() == 2) {
            if (words[1] == "click")
                a->command.click = ScriptCommand::Click::Left;
            else if (words[1] == "rclick")
                a->command.click = ScriptCommand::Click::Right;
            else if (words[1] == "dclick")
                a->command.click = ScriptCommand::Click::Double;
            else {
                *why = "control: unknown click '" + std::string(words[1]) +
                       "' (click, rclick or dclick)";
                return false;
            }
        }
        return true;
    }
    *why = "unknown action '" + std::string(verb) + "'";
    return false;
}

}  // namespace

bool ParseScript(std::string_view text, const std::string& name, Script* out, std::string* error) {
    out->path = name;
    out->actions.clear();
    int number = 0;
    size_t pos = 0;
    // The bound includes text.size(), so the last line is handled with or without a newline at its
    // end; pos then becomes size + 1 and stops the loop. Skipped lines are counted too, which
    // keeps the reported number equal to the line in the file.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(pos, end - pos));
        ++number;
        pos = end + 1;
        if (line.empty() || line[0] == '#') continue;
        ScriptAction a;
        a.line = number;
        std::string why;
        if (!ParseLine(line, &a, &why)) {
            if (error) *error = name + ":" + std::to_string(number) + ": " + why;
            out->actions.clear();
            return false;
        }
        a.command.line = number;
        out->actions.push_back(std::move(a));
    }
    return true;
}

bool LoadScript(const std::string& path, Script* out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read the input script " + path;
        return false;
    }
    std::ostringstream ss;
    // An empty file inserts nothing and sets the fail bit of ss, but str() still gives an empty
    // text, which parses as a script without actions.
    ss << in.rdbuf();
    // The temporary string lives until ParseScript returns, which is long enough for the views
    // into it.
    return ParseScript(ss.str(), path, out, error);
}

}  // namespace host
