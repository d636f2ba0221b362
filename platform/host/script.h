// Input scripts: the user's input as a text file, one action per line.
//
//   host::Script script;
//   std::string err;
//   if (!host::LoadScript("demo.txt", &script, &err)) {   // "demo.txt:3: unknown action 'clik'"
//     fprintf(stderr, "%s\n", err.c_str());
//     return 2;
//   }
//
// Format (UTF-8; `#` starts a comment, blank lines are skipped):
//   key NAME                 press and release a key; modifiers join with +: Ctrl+F9, Shift+Tab
//   text "..."               type these characters (\" and \\ escape a quote and a backslash)
//   click X Y  | rclick X Y | dclick X Y | rdclick X Y
//   drag X1 Y1 X2 Y2         press left at X1 Y1, move, release at X2 Y2
//   screenshot FILE          write the screen as PNG
//   menu A/B/C               choose a menu item by its texts (spaces belong to the path)
//   menu @"TITLE" A/B/C      ... in the window whose caption is TITLE
//   control ID [click|rclick|dclick]
// A `#` at the start of a line or after a blank starts a comment, except
// inside a quoted text or title.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/event.h"

namespace host {

struct ScriptAction {
    enum class Kind { Key, Text, Click, Drag, Screenshot, Menu, Control };
    Kind kind = Kind::Key;
    int line = 0;
    Key key = Key::None;                     // Key
    uint8_t mods = 0;                        // Key
    std::string text;                        // Text: the characters; Screenshot: the file
    MouseButton button = MouseButton::Left;  // Click
    bool double_click = false;               // Click
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;      // Click uses x1, y1
    ScriptCommand command;                   // Menu, Control
};

struct Script {
    std::string path;  // where it was read from, for messages
    std::vector<ScriptAction> actions;
};

// Parses script text. On a malformed line returns false with
// "NAME:LINE: what is wrong" in *error (NAME is `name`).
bool ParseScript(std::string_view text, const std::string& name, Script* out, std::string* error);
bool LoadScript(const std::string& path, Script* out, std::string* error);

}  // namespace host
