// Input scripts: every action, comments, and malformed lines with their number.
#include "platform/host/script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

using host::Key;
using host::MouseButton;
using host::Script;
using host::ScriptAction;
using host::ScriptCommand;

// Checks how script text becomes actions, mostly through tables of lines and the fields expected
// from them. ParseOne parses a line that must give exactly one action; a failure is recorded
// without stopping the test, and a default action stands in for an empty list so that the caller
// can still read its fields. Texts with several lines or with errors go to ParseScript directly,
// and the last test reads from disk through LoadScript. A rejected script must give false, an
// exact message and no actions.
ScriptAction ParseOne(const std::string& line) {
    Script s;
    std::string err;
    EXPECT_TRUE(host::ParseScript(line, "t", &s, &err)) << line << ": " << err;
    EXPECT_EQ(s.actions.size(), 1u) << line;
    return s.actions.empty() ? ScriptAction{} : s.actions[0];
}

TEST(Script, Keys) {
    struct Case {
        const char* line;
        Key key;
        uint8_t mods;
    };
    // Case is ignored in key names, and a capital letter does not imply Shift: "key Z" has
    // modifiers 0. A modifier's name standing alone is the key itself, so "key Alt" gives
    // Key::Alt, also with modifiers 0.
    const Case cases[] = {
        {"key a", Key::A, 0},
        {"key Z", Key::Z, 0},
        {"key 7", Key::Num7, 0},
        {"key Esc", Key::Esc, 0},
        {"key enter", Key::Enter, 0},
        {"key PgDn", Key::PgDn, 0},
        {"key F12", Key::F12, 0},
        {"key Ctrl+F9", Key::F9, host::kModCtrl},
        {"key Shift+Tab", Key::Tab, host::kModShift},
        {"key Alt+F4", Key::F4, host::kModAlt},
        {"key Ctrl+Shift+Del", Key::Del, host::kModCtrl | host::kModShift},
        {"key Alt", Key::Alt, 0},
        {"  key   Space   # comment", Key::Space, 0},
    };
    for (const Case& c : cases) {
        const ScriptAction a = ParseOne(c.line);
        EXPECT_EQ(a.kind, ScriptAction::Kind::Key) << c.line;
        EXPECT_EQ(a.key, c.key) << c.line;
        EXPECT_EQ(a.mods, c.mods) << c.line;
    }
}

TEST(Script, TextClicksDragScreenshot) {
    ScriptAction a = ParseOne(R"(text "Закон # 1 \"a\" \\")");
    EXPECT_EQ(a.kind, ScriptAction::Kind::Text);
    EXPECT_EQ(a.text, R"(Закон # 1 "a" \)");

    struct Click {
        const char* line;
        MouseButton button;
        bool dbl;
        int x, y;
    };
    // The r and d prefixes set the button and the double flag independently, and rdclick sets
    // both. A double click is still one action here; it becomes two presses only when the script
    // is replayed.
    const Click clicks[] = {{"click 10 20", MouseButton::Left, false, 10, 20},
                            {"rclick 0 5", MouseButton::Right, false, 0, 5},
                            {"dclick 300 200", MouseButton::Left, true, 300, 200},
                            {"rdclick 1 2 # both", MouseButton::Right, true, 1, 2}};
    for (const Click& c : clicks) {
        a = ParseOne(c.line);
        EXPECT_EQ(a.kind, ScriptAction::Kind::Click) << c.line;
        EXPECT_EQ(a.button, c.button) << c.line;
        EXPECT_EQ(a.double_click, c.dbl) << c.line;
        EXPECT_EQ(a.x1, c.x) << c.line;
        EXPECT_EQ(a.y1, c.y) << c.line;
    }

    a = ParseOne("drag 1 2 30 40");
    EXPECT_EQ(a.kind, ScriptAction::Kind::Drag);
    // The extra parentheses are needed because braces do not stop the preprocessor from splitting
    // macro arguments at commas.
    EXPECT_EQ((std::array{a.x1, a.y1, a.x2, a.y2}), (std::array{1, 2, 30, 40}));

    // An unquoted file name runs to the end of the line, spaces included; the quoted form below
    // keeps a # in the name.
    a = ParseOne("screenshot out/main screen.png");
    EXPECT_EQ(a.kind, ScriptAction::Kind::Screenshot);
    EXPECT_EQ(a.text, "out/main screen.png");
    EXPECT_EQ(ParseOne(R"(screenshot "a#b.png")").text, "a#b.png");
}

TEST(Script, MenuAndControlAreHandedOnAsCommands) {
    // Only the slash separates items, so "Сохранить как..." stays one item despite its space.
    // Without an @ part the window title is empty.
    ScriptAction a = ParseOne("menu Файл/Сохранить как...");
    EXPECT_EQ(a.kind, ScriptAction::Kind::Menu);
    EXPECT_EQ(a.command.kind, ScriptCommand::Kind::Menu);
    EXPECT_EQ(a.command.window_title, "");
    EXPECT_EQ(a.command.menu_path, (std::vector<std::string>{"Файл", "Сохранить как..."}));

    a = ParseOne(R"(menu @"Спектр амплитуд" Вид/Сетка)");
    EXPECT_EQ(a.command.window_title, "Спектр амплитуд");
    EXPECT_EQ(a.command.menu_path, (std::vector<std::string>{"Вид", "Сетка"}));

    EXPECT_EQ(ParseOne("menu Параметры").command.menu_path, std::vector<std::string>{"Параметры"});

    struct Ctl {
        const char* line;
        int id;
        ScriptCommand::Click click;
    };
    // A control line with no click word means a left click, the same as "click".
    const Ctl ctls[] = {{"control 100", 100, ScriptCommand::Click::Left},
                        {"control 1 click", 1, ScriptCommand::Click::Left},
                        {"control 2 rclick", 2, ScriptCommand::Click::Right},
                        {"control 17 dclick", 17, ScriptCommand::Click::Double}};
    for (const Ctl& c : ctls) {
        a = ParseOne(c.line);
        EXPECT_EQ(a.kind, ScriptAction::Kind::Control) << c.line;
        EXPECT_EQ(a.command.control_id, c.id) << c.line;
        EXPECT_EQ(a.command.click, c.click) << c.line;
    }
}

TEST(Script, CommentsAndBlankLinesKeepLineNumbers) {
    Script s;
    std::string err;
    ASSERT_TRUE(host::ParseScript("# demo\n\n   \nkey a\r\n  # indented comment\nclick 1 2\n", "d",
                                  &s, &err))
        << err;
    ASSERT_EQ(s.actions.size(), 2u);
    EXPECT_EQ(s.actions[0].line, 4);
    EXPECT_EQ(s.actions[1].line, 6);
    EXPECT_EQ(s.path, "d");
}

TEST(Script, MalformedLineIsNamedByNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"key a\nclik 1 2\n", "demo.txt:2: unknown action 'clik'"},
        {"key\n", "demo.txt:1: key needs a key name"},
        {"\n\nkey Foo\n", "demo.txt:3: unknown key 'Foo'"},
        {"key Hyper+A\n", "demo.txt:1: unknown modifier 'Hyper' (Ctrl, Shift or Alt)"},
        {"key a b\n", "demo.txt:1: key takes one key name (join modifiers with +)"},
        {"text abc\n", "demo.txt:1: expected a text in double quotes"},
        {"text \"abc\n", "demo.txt:1: the text has no closing quote"},
        {"text \"a\\n\"\n", "demo.txt:1: unknown escape in the text (only \\\" and \\\\)"},
        {"text \"a\" b\n", "demo.txt:1: unexpected 'b' after the text"},
        {"click 10\n", "demo.txt:1: click needs two whole numbers X Y"},
        {"dclick 1 2.5\n", "demo.txt:1: dclick needs two whole numbers X Y"},
        {"drag 1 2 3\n", "demo.txt:1: drag needs four whole numbers X1 Y1 X2 Y2"},
        {"screenshot\n", "demo.txt:1: screenshot needs a file name"},
        {"menu\n", "demo.txt:1: menu needs a path of item texts, A/B/C"},
        {"menu Файл//Выход\n", "demo.txt:1: menu path has an empty item"},
        {"control\n", "demo.txt:1: control needs an id and optionally click, rclick or dclick"},
        {"control 5 press\n",
         "demo.txt:1: control: unknown click 'press' (click, rclick or dclick)"},
    };
    for (const Case& c : cases) {
        Script s;
        std::string err;
        EXPECT_FALSE(host::ParseScript(c.text, "demo.txt", &s, &err)) << c.text;
        EXPECT_EQ(err, c.error);
        EXPECT_TRUE(s.actions.empty());
    }
}

TEST(Script, LoadFromFile) {
    const lqtest::TempDir dir("script");
    const std::string path = dir.File("script.txt");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadScript opens it.
    std::ofstream(path) << "key Enter\nbad line\n";
    Script s;
    std::string err;
    EXPECT_FALSE(host::LoadScript(path, &s, &err));
    EXPECT_EQ(err, path + ":2: unknown action 'bad'");
    // An unreadable file has no line to name, so its message has another form. It must also
    // replace the earlier text, as err is reused from the call above.
    EXPECT_FALSE(host::LoadScript("/nonexistent/s.txt", &s, &err));
    EXPECT_EQ(err, "cannot read the input script /nonexistent/s.txt");
}

}  // namespace
