/*
 * Checks the text model behind an edit field without any window: each test drives an EditBuffer by
 * calls that match keys and compares text, caret and selection. Positions, lengths and limits
 * count characters, not bytes, which is why Cyrillic is mixed in. The last test covers the UTF-8
 * helpers for copying and case folding.
 */
#include "platform/win/ui/controls/edit_text.h"

#include <gtest/gtest.h>

#include "platform/win/ui/controls/utf8.h"

namespace {

using win::EditBuffer;

TEST(EditBuffer, CyrillicCountsByCharacters) {
    EditBuffer e;
    e.SetText("Ток Iн");
    EXPECT_EQ(e.Length(), 6u);
    EXPECT_EQ(e.Caret(), 6u);
    e.Backspace();
    EXPECT_EQ(e.Text(), "Ток I");
    e.Home(false);
    // The caret is now at 1; the insertion moves it to 2, so Delete below removes the "о".
    e.Right(false);
    e.Insert("ё");
    EXPECT_EQ(e.Text(), "Тёок I");
    e.Delete();
    EXPECT_EQ(e.Text(), "Тёк I");
    EXPECT_EQ(e.Prefix(2), "Тё");
}

TEST(EditBuffer, ShiftSelectionAndReplacement) {
    EditBuffer e;
    e.SetText("12345");
    e.Home(false);
    e.Right(true);
    e.Right(true);
    EXPECT_EQ(e.Selected(), "12");
    e.Left(true);
    EXPECT_EQ(e.Selected(), "1");
    e.End(true);  // anchor stays at 0
    EXPECT_EQ(e.Selected(), "12345");
    e.Insert("7");
    EXPECT_EQ(e.Text(), "7");
    EXPECT_FALSE(e.HasSelection());

    // Without Shift an arrow collapses the selection to its side.
    e.SetText("abcd");
    // Selects "bc". Left must land on 1, not one step back from the caret, and Right on 3.
    e.SetSelection(1, 3);
    e.Left(false);
    EXPECT_EQ(e.Caret(), 1u);
    e.SetSelection(1, 3);
    e.Right(false);
    EXPECT_EQ(e.Caret(), 3u);
}

TEST(EditBuffer, EditingKeysAtTheEdges) {
    struct Case {
        const char* start;
        size_t caret;
        bool backspace;  // else Delete
        const char* result;
        bool changed;
    } cases[] = {
        {"abc", 0, true, "abc", false}, {"abc", 3, false, "abc", false},
        {"abc", 3, true, "ab", true},   {"abc", 0, false, "bc", true},
        {"", 0, true, "", false},       {"фыв", 1, true, "ыв", true},
    };
    for (const auto& c : cases) {
        EditBuffer e;
        e.SetText(c.start);
        e.MoveTo(c.caret, false);
        // The return value tells whether the text changed, so it is false at an edge.
        EXPECT_EQ(c.backspace ? e.Backspace() : e.Delete(), c.changed) << c.start;
        EXPECT_EQ(e.Text(), c.result) << c.start;
    }
}

TEST(EditBuffer, CutPasteAndOneLine) {
    EditBuffer e;
    e.SetText("0,5e3");
    e.SetSelection(1, 2);
    EXPECT_EQ(e.Cut(), ",");
    EXPECT_EQ(e.Text(), "05e3");
    e.Insert(".");
    EXPECT_EQ(e.Text(), "0.5e3");
    // Pasted line breaks and tabs are dropped: the field holds one line.
    e.SelectAll();
    e.Insert("1\r\n2\t3");
    EXPECT_EQ(e.Text(), "123");
    // The limit cuts what is inserted, never what is there.
    e.SetLimit(4);
    e.Insert("456");
    EXPECT_EQ(e.Text(), "1234");
    EXPECT_EQ(e.Caret(), 4u);
}

TEST(Utf8, CopyToBufferKeepsWholeCharacters) {
    char buf[64];
    struct Case {
        const char* text;
        int count;
        const char* copied;
        int chars;
    } cases[] = {
        {"123456789012", 9, "12345678", 8},
        {"Параметры масштаба", 9, "Параметр", 8},
        {"abc", 9, "abc", 3},
        {"abc", 1, "", 0},
        {"\xFF\xFE"
         "ab",
         3, "\xFF\xFE", 2},  // malformed bytes count one each
    };
    // The count includes the NUL: 9 leaves room for 8 characters, 1 only for the NUL.
    for (const auto& c : cases) {
        EXPECT_EQ(win::utf8::CopyToBuffer(c.text, buf, c.count), c.chars) << c.text;
        EXPECT_STREQ(buf, c.copied);
    }
    // A count of 0 must write nothing, not even the NUL, so this mark survives.
    buf[0] = 'x';
    EXPECT_EQ(win::utf8::CopyToBuffer("abc", buf, 0), 0);
    EXPECT_EQ(buf[0], 'x');
    // Ё lies outside the А..Я block and has a different distance to its small letter, so it is
    // checked apart from Я.
    EXPECT_EQ(win::utf8::FoldCase(U'Ё'), U'ё');
    EXPECT_EQ(win::utf8::FoldCase(U'Я'), U'я');
}

}  // namespace
