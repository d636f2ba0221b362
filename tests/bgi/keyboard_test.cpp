/*
 * Feeds scripted keys to the console-style keyboard calls and compares the codes that getch
 * returns, then checks the conversions between code page 866 and Unicode. Keys without a character
 * arrive as a 0 followed by a second code, so they take two calls to read. A script supplies its
 * keys one at a time as getch asks for them.
 */
#include "platform/bgi/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bgi_session.h"

namespace {

using namespace bgi;
using bgi_test::Session;

// Reads exactly n codes and does not look for more; a key such as F10 needs n = 2.
std::vector<int> Codes(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(getch());
    return v;
}

TEST(Keyboard, KeysGiveTheConsoleCodes) {
    struct Case {
        const char* script;
        std::vector<int> codes;
    } cases[] = {
        {"key Enter", {13}},
        {"key Esc", {27}},
        {"key Tab", {9}},
        {"key Shift+Tab", {0, 15}},
        {"key Backspace", {8}},
        {"key F10", {0, 68}},
        {"key F1", {0, 59}},
        {"key F6", {0, 64}},
        {"key Ctrl+F9", {0, 102}},
        {"key Shift+F1", {0, 84}},
        {"key Alt+F4", {0, 107}},
        {"key F11", {0, 133}},
        {"key Home", {0, 71}},
        {"key Up", {0, 72}},
        {"key PgUp", {0, 73}},
        {"key Left", {0, 75}},
        {"key Right", {0, 77}},
        {"key End", {0, 79}},
        {"key Down", {0, 80}},
        {"key PgDn", {0, 81}},
        {"key Ins", {0, 82}},
        {"key Del", {0, 83}},
        {"key Ctrl+Left", {0, 115}},
        {"key Ctrl+Right", {0, 116}},
        {"key Ctrl+A", {1}},
        {"key Alt+X", {0, 45}},
        {"text \"5.e-\"", {'5', '.', 'e', '-'}},
        {"text \"Ая рЁё\"", {0x80, 0xEF, ' ', 0xE0, 0xF0, 0xF1}},
        {"key Space", {' '}},
    };
    for (const Case& c : cases) {
        Session s(std::string(c.script) + "\n");
        EXPECT_EQ(Codes(int(c.codes.size())), c.codes) << c.script;
    }
}

TEST(Keyboard, AScriptTypesNothingAheadAndEndsInEsc) {
    Session s("key Enter\nkey F10\n");
    // Keys still in the script do not count as waiting, so kbhit reports only the second half of a
    // key already begun.
    EXPECT_EQ(kbhit(), 0);
    EXPECT_EQ(getch(), 13);
    EXPECT_EQ(kbhit(), 0);
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(kbhit(), 1);  // the 68 after the 0 of F10 is waiting
    EXPECT_EQ(getch(), 68);
    EXPECT_EQ(kbhit(), 0);
    // A used-up script answers Esc again and again instead of blocking.
    EXPECT_EQ(getch(), 27);
    EXPECT_EQ(getch(), 27);
}

TEST(Keyboard, CodePageConversions) {
    struct Case {
        int code;
        const char* utf8;
    } cases[] = {
        {'A', "A"},  {0x80, "А"}, {0x9F, "Я"}, {0xA0, "а"}, {0xAF, "п"},
        {0xE0, "р"}, {0xEF, "я"}, {0xF0, "Ё"}, {0xF1, "ё"}, {0xFC, "№"},
        {24, "↑"},   {25, "↓"},   {0xB3, "│"}, {0xDB, "█"}, {0xFF, "\u00A0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp866ToUtf8(c.code), c.utf8) << c.code;
        const std::u32string back = [&] {
            std::u32string u;
            // Decode the single character of the expected text.
            const unsigned char* p = reinterpret_cast<const unsigned char*>(c.utf8);
            // The lead byte tells the length. For "№", bytes E2 84 96, the parts 2, 4 and 0x16
            // join to 0x2116.
            char32_t ch = *p;
            if (ch >= 0xE0)
                ch = ((ch & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            else if (ch >= 0xC0)
                ch = ((ch & 0x1F) << 6) | (p[1] & 0x3F);
            u.push_back(ch);
            return u;
        }();
        // The way back must give the same code, so the mapping is checked in both directions.
        EXPECT_EQ(UnicodeToCp866(back[0]), c.code) << c.code;
    }
    // Code 0 has no text, and in the other direction 0 stands for a character the code page lacks.
    EXPECT_EQ(Cp866ToUtf8(0), "");
    EXPECT_EQ(UnicodeToCp866(U'€'), 0);
    EXPECT_EQ(Cp866ToUtf8(std::string("\x8F\xE0\xA8\xA2\xA5\xE2")), "Привет");
}

}  // namespace
