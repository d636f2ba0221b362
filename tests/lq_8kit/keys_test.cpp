/*
 * Feeds scripted keys through a session and checks what the keyboard readers hand back. Get_Ch
 * must give one code per key, extended keys included, while bgi::getch delivers an extended key in
 * two reads, 0 and then the scan code. ClrKBD is checked between those two reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "lq_8/get_ch.h"
#include "platform/bgi/keyboard.h"
#include "tests/support/bgi_session.h"

namespace {

using bgi_test::Session;

TEST(KbGetCh, GivesCharacterCodesAndExtendedCodes) {
    struct Case {
        const char* key;
        int code;
    } cases[] = {
        {"Ctrl+F9", lq_8::KEY_CTRL_F9},
        {"Enter", lq_8::KEY_ENTER},
        {"F10", lq_8::KEY_F10},
        {"Tab", lq_8::KEY_TAB},
        {"Esc", lq_8::KEY_ESC},
        {"Home", lq_8::KEY_HOME},
        {"Up", lq_8::KEY_UP},
        {"PgUp", lq_8::KEY_PGUP},
        {"Left", lq_8::KEY_LEFT},
        {"Right", lq_8::KEY_RIGHT},
        {"End", lq_8::KEY_END},
        {"Down", lq_8::KEY_DOWN},
        {"PgDn", lq_8::KEY_PGDN},
        {"Ins", lq_8::KEY_INS},
        {"Del", lq_8::KEY_DEL},
        {"F6", lq_8::KEY_F6},
        {"F7", lq_8::KEY_F7},
        {"F8", lq_8::KEY_F8},
        {"F9", lq_8::KEY_F9},
        {"Ctrl+Left", lq_8::KEY_CTRL_LEFT},
        {"Ctrl+Right", lq_8::KEY_CTRL_RIGHT},
    };
    for (const auto& c : cases) {
        Session s(std::string("key ") + c.key + "\n");
        EXPECT_EQ(lq_8::Get_Ch(), c.code) << c.key;
    }
    // Each letter must arrive as a single code, so two reads use up the text.
    Session s("text \"Да\"\n");
    EXPECT_EQ(lq_8::Get_Ch(), 0x84);  // "Д" in the DOS Cyrillic code page
    EXPECT_EQ(lq_8::Get_Ch(), 0xA0);  // "а"
}

TEST(KbClrKBD, DropsWaitingKeysAndReturnsAtOnceWithNone) {
    Session s("key F10\nkey Enter\n");
    lq_8::ClrKBD();  // nothing typed ahead under a script
    // The 0 shows F10 survived the first ClrKBD; its scan code is still waiting.
    EXPECT_EQ(bgi::getch(), 0);
    lq_8::ClrKBD();  // drops the scan code of F10
    // A scan code left behind would be read here in place of Enter.
    EXPECT_EQ(lq_8::Get_Ch(), lq_8::KEY_ENTER);
}

}  // namespace
