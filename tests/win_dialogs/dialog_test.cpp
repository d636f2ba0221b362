// Dialogs from templates, driven by scripted keys and clicks.
#include "platform/win/ui/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"
#include "tests/support/pixels.h"
#include "tests/win_dialogs/screen_fixture.h"

namespace {

using namespace win;

// What the dialog procedure of a test saw.
struct Seen {
    // The last argument of DialogBoxParam as it arrives in WM_INITDIALOG; DialogBox leaves it
    // unchecked in these tests.
    LPARAM init_param = 0;
    // Ids of the clicked buttons in order, including an IDCANCEL that left the dialog open.
    std::vector<int> commands;
    // Field 101, then field 102 or 109 depending on the template. Both are read on OK only,
    // through a 9-character buffer, so they hold at most 8 characters.
    std::string field1, field2;
    std::vector<UINT> radios;  // IsDlgButtonChecked of 102..107 on OK
    // When false, IDCANCEL is recorded but the dialog goes on running.
    bool end_on_cancel = true;
    std::string first_text;  // put into field 101 by WM_INITDIALOG
    // The screen just before OK ends the dialog; it stays empty when the dialog ends by IDCANCEL.
    gfx::Bitmap shot;
    // The first two are in screen coordinates. The client rectangle starts at 0,0, so its right
    // and bottom are the client size.
    RECT dialog_rect{}, edit_rect{}, client{};
    // Recorded on OK only, in screen coordinates, so they can index a screenshot directly. A test
    // that measures the buttons must therefore end its script on OK.
    RECT ok_rect{}, cancel_rect{};
    std::string caption;
    LONG style = 0;
} seen;

// Serves both templates and tells them apart by the controls present: 108 and 109 exist only in
// TEST_RADIOS. WM_INITDIALOG records the geometry and fills in the fields, and each button click
// is logged before it is acted on. The OK branch gathers what the tests compare afterwards, since
// the controls can no longer be asked once DialogBox has returned.
BOOL TESTDLGPROC(HWND hdlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        seen.init_param = lParam;
        GetWindowRect(hdlg, &seen.dialog_rect);
        GetClientRect(hdlg, &seen.client);
        GetWindowRect(GetDlgItem(hdlg, 101), &seen.edit_rect);
        seen.caption = GetWindowTextString(hdlg);
        seen.style = GetWindowLong(hdlg, GWL_STYLE);
        // In TEST_RADIOS 102 is a radio button; the check for 109 keeps its caption "128" from
        // being overwritten.
        if (GetDlgItem(hdlg, 102) && !GetDlgItem(hdlg, 109)) SetDlgItemText(hdlg, 102, "старое");
        if (!seen.first_text.empty()) SetDlgItemText(hdlg, 101, seen.first_text.c_str());
        // Only TEST_RADIOS has a 105. The call checks it and clears the rest of 102..107, so each
        // opening starts from the same choice.
        if (GetDlgItem(hdlg, 105)) CheckRadioButton(hdlg, 102, 107, 105);
        // TRUE leaves the choice of the first focus to the dialog manager.
        return TRUE;
    }
    // Buttons only: the fields' notifications are not what the tests watch.
    if (msg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    const int id = LOWORD(wParam);
    seen.commands.push_back(id);
    if (id == IDCANCEL) {
        if (seen.end_on_cancel) EndDialog(hdlg, IDCANCEL);
        return TRUE;
    }
    // 103 is the OK button of TEST_FIELDS but a radio button of TEST_RADIOS. There a click on 103
    // is only logged and falls through to FALSE, and 108 is the one that ends the dialog.
    if ((id == 103 && !GetDlgItem(hdlg, 108)) || id == 108) {
        // The count passed below is in characters including the NUL, and a UTF-8 character takes
        // up to 4 bytes.
        char buf[9 * 4];
        GetDlgItemText(hdlg, 101, buf, 9);
        seen.field1 = buf;
        GetDlgItemText(hdlg, id == 103 ? 102 : 109, buf, 9);
        seen.field2 = buf;
        seen.radios.clear();
        // Entry 0 is button 102 and entry 5 is button 107. The result has a meaning for
        // TEST_RADIOS only.
        for (int r = 102; r <= 107; ++r) seen.radios.push_back(IsDlgButtonChecked(hdlg, r));
        // The rectangles and the shot have to be taken before EndDialog, while the dialog is still
        // on the screen.
        GetWindowRect(GetDlgItem(hdlg, id), &seen.ok_rect);
        GetWindowRect(GetDlgItem(hdlg, IDCANCEL), &seen.cancel_rect);
        seen.shot = SettleScreen();
        // 7 means OK of TEST_FIELDS and 8 OK of TEST_RADIOS; both differ from IDCANCEL and from
        // the -1 of a dialog that could not be opened.
        EndDialog(hdlg, id == 103 ? 7 : 8);
        return TRUE;
    }
    return FALSE;
}

// The order of the list is the Tab order the tests count on: 101, 102, 103, IDCANCEL, and round
// again. The labels are skipped. Positions and sizes are in dialog units, not pixels.
void RegisterFields() {
    RegisterDialog("TEST_FIELDS",
                   {.caption = "Поля",
                    .x = 20,
                    .y = 10,
                    .cx = 160,
                    .cy = 80,
                    .controls = {LText("Первое =", -1, 6, 8, 40, 8), EditText(101, 50, 6, 60, 12),
                                 LText("Второе =", -1, 6, 28, 40, 8), EditText(102, 50, 26, 60, 12),
                                 DefPushButton("OK", 103, 20, 56, 40, 14),
                                 PushButton("Отмена", IDCANCEL, 90, 56, 40, 14)}});
}

void RegisterRadios() {
    DialogTemplate t{.caption = "Точки", .x = 10, .y = 10, .cx = 200, .cy = 120, .controls = {}};
    t.controls.push_back(GroupBox("Кол-во точек", 101, 4, 4, 90, 100));
    const char* names[] = {"128", "256", "512", "1024", "2048", "4096"};
    // WS_GROUP on the first button only puts all six into one group, 102..107, in rows 14 units
    // apart: y runs from 16 to 86.
    for (int i = 0; i < 6; ++i)
        t.controls.push_back(RadioButton(names[i], 102 + i, 10, 16 + 14 * i, 60, 12,
                                         i == 0 ? WS_GROUP | WS_TABSTOP : 0));
    t.controls.push_back(EditText(109, 110, 16, 50, 12));
    // A new group starts at the field, which closes the radio group before it. Without this the
    // arrow keys would not wrap from 107 back to 102.
    t.controls.back().style |= WS_GROUP;
    t.controls.push_back(DefPushButton("OK", 108, 110, 90, 40, 14));
    RegisterDialog("TEST_RADIOS", t);
}

class DialogTest : public dlgtest::Screen {
  protected:
    // The procedure writes to a global, so it is reset before each test. A test that sets
    // first_text or end_on_cancel must do so in its body, before it opens the dialog. The
    // templates are registered again because TearDown clears the resources.
    void SetUp() override {
        seen = Seen{};
        RegisterFields();
        RegisterRadios();
    }
    void TearDown() override {
        ClearResources();
        dlgtest::Screen::TearDown();
    }
};

TEST_F(DialogTest, TemplateInDialogUnitsCaptionAndFrame) {
    Start("key Enter\n");
    // Enter in the first field presses the default button, 103, hence 7.
    EXPECT_EQ(DialogBoxParam(nullptr, "TEST_FIELDS", nullptr, TESTDLGPROC, 42), 7);
    EXPECT_EQ(seen.init_param, 42);
    EXPECT_EQ(seen.caption, "Поля");
    EXPECT_TRUE(seen.style & WS_CAPTION);
    EXPECT_FALSE(seen.style & WS_SYSMENU);
    // The low word is the base width and the high word the base height. A horizontal unit is a
    // quarter of the one, a vertical unit an eighth of the other: with a base of 8 by 16, 160 by
    // 80 units would make 320 by 160 pixels.
    const LONG base = GetDialogBaseUnits();
    const int bx = LOWORD(static_cast<uintptr_t>(base)), by = HIWORD(static_cast<uintptr_t>(base));
    EXPECT_EQ(seen.client.right, 160 * bx / 4);
    EXPECT_EQ(seen.client.bottom, 80 * by / 8);
    // No owner: placed from the screen's corner; controls from the client's.
    POINT origin{0, 0};
    // Both side borders together; half of it is the step from the window's left edge to the client
    // area.
    const int frame_x = seen.dialog_rect.right - seen.dialog_rect.left - seen.client.right;
    EXPECT_EQ(seen.dialog_rect.left, 20 * bx / 4);
    EXPECT_EQ(seen.edit_rect.left - seen.dialog_rect.left - frame_x / 2, 50 * bx / 4) << origin.x;
    EXPECT_EQ(seen.edit_rect.right - seen.edit_rect.left, 60 * bx / 4);
    EXPECT_EQ(DialogBox(nullptr, "NO_SUCH_DIALOG", nullptr, TESTDLGPROC), -1);
    // The default button has a second black line inside its outline, the
    // other button one line only; both are grey inside.
    const gfx::Rgb black = 0x000000;
    const RECT& ok = seen.ok_rect;
    const RECT& cancel = seen.cancel_rect;
    // At half height the samples miss the top and bottom lines, so the pixel at left + 1 is black
    // only if there is a second line on the left.
    const int oy = (ok.top + ok.bottom) / 2, cy = (cancel.top + cancel.bottom) / 2;
    EXPECT_EQ(seen.shot.ColorAt(ok.left, oy), black);
    EXPECT_EQ(seen.shot.ColorAt(ok.left + 1, oy), black);
    EXPECT_EQ(seen.shot.ColorAt(cancel.left, cy), black);
    EXPECT_NE(seen.shot.ColorAt(cancel.left + 1, cy), black);
}

// The picture control of the program: a class registered by the program,
// placed by the template like the built-in ones, given the bitmap's name.
std::string picture_text;
// Blackens its whole client area and notes its window text while painting. A filled picture_text
// thus shows both that the template's text reached the window and that the window was painted.
LRESULT BMPWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(dc, &r, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        picture_text = GetWindowTextString(hwnd);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST_F(DialogTest, ControlOfAClassTheProgramRegistered) {
    Start("key Enter\n");
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = BMPWNDPROC;
    wc.lpszClassName = "static_bmp";
    // The class has to exist before the dialog opens, as the control is created by class name.
    ASSERT_NE(win::RegisterClass(&wc), 0);
    // A copy, so TEST_FIELDS itself stays without the picture.
    DialogTemplate t = *FindDialog("TEST_FIELDS");
    // Columns 120..150 and rows 6..36 are free: the fields end at 110 and the buttons begin at 56.
    t.controls.push_back(Control("BITMAP_EXP", 120, "static_bmp", 0, 120, 6, 30, 30));
    RegisterDialog("TEST_PICTURE", t);
    EXPECT_EQ(DialogBox(nullptr, "TEST_PICTURE", nullptr, TESTDLGPROC), 7);
    EXPECT_EQ(picture_text, "BITMAP_EXP");
    const LONG base = GetDialogBaseUnits();
    const int bx = LOWORD(static_cast<uintptr_t>(base)), by = HIWORD(static_cast<uintptr_t>(base));
    const int x = seen.dialog_rect.left +
                  (seen.dialog_rect.right - seen.dialog_rect.left - seen.client.right) / 2 +
                  120 * bx / 4;
    // Reckoned up from the bottom edge, taking the bottom border to be as thick as a side one.
    // This way the height of the caption is not needed.
    const int y = seen.dialog_rect.bottom -
                  (seen.dialog_rect.right - seen.dialog_rect.left - seen.client.right) / 2 -
                  seen.client.bottom + 6 * by / 8;
    // Every pixel of the picture has to be black, so a wrong size or position, or anything drawn
    // over it, fails the test.
    EXPECT_EQ(lqtest::CountColour(seen.shot, {x, y, x + 30 * bx / 4, y + 30 * by / 8}, 0x000000),
              (30 * bx / 4) * (30 * by / 8));
}

TEST_F(DialogTest, FieldsTruncateToTheBufferInCharacters) {
    Start(
        "key Home\nkey Shift+End\ntext \"1234567890\"\nkey Tab\ntext \"Параметры масштаба\"\nkey "
        "Enter\n");
    EXPECT_EQ(DialogBox(nullptr, "TEST_FIELDS", nullptr, TESTDLGPROC), 7);
    EXPECT_EQ(seen.field1, "12345678");  // a 9-character buffer gives 8 characters
    EXPECT_EQ(seen.field2, "Параметр");  // Tab selected the old text, typing replaced it
    EXPECT_EQ(seen.commands, std::vector<int>{103});
}

TEST_F(DialogTest, FirstFieldStartsWithItsTextSelected) {
    // WM_INITDIALOG sets this text before the first field gets the focus. Were it not selected,
    // the "9" would be added to "0.000" instead of replacing it.
    seen.first_text = "0.000";
    Start("text \"9\"\nkey Enter\n");
    EXPECT_EQ(DialogBox(nullptr, "TEST_FIELDS", nullptr, TESTDLGPROC), 7);
    EXPECT_EQ(seen.field1, "9");  // typing replaced the selected text
}

TEST_F(DialogTest, TabOrderWrapsAndEnterPressesTheFocusedButton) {
    struct Case {
        const char* keys;
        // 0 stands for IDCANCEL here; another value is compared as it is.
        int result;
        // The last button logged.
        int command;
    } cases[] = {
        {"key Shift+Tab\nkey Enter\n", 0, IDCANCEL},  // wraps back to "Отмена"
        {"key Tab\nkey Tab\nkey Tab\nkey Enter\n", 0, IDCANCEL},
        {"key Tab\nkey Tab\nkey Enter\n", 7, 103},  // on "OK"
        {"key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter\n", 7,
         103},  // around to field 2: the default
        {"key Tab\nkey Tab\nkey Tab\nkey Space\n", 0,
         IDCANCEL},  // Space presses the focused button
        {"key Esc\n", 0, IDCANCEL},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so without this a case could pass on the commands of
        // the case before it.
        seen = Seen{};
        Start(c.keys);
        const int r = DialogBox(nullptr, "TEST_FIELDS", nullptr, TESTDLGPROC);
        EXPECT_EQ(r, c.result == 0 ? IDCANCEL : c.result) << c.keys;
        // Must stop the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(seen.commands.empty()) << c.keys;
        EXPECT_EQ(seen.commands.back(), c.command) << c.keys;
        StopLayer();
    }
}

TEST_F(DialogTest, FocusedPushButtonShowsTheDefaultLook) {
    Start("key Tab\nkey Tab\nkey Tab\nscreenshot on_cancel.png\nkey Shift+Tab\nkey Enter\n");
    EXPECT_EQ(DialogBox(nullptr, "TEST_FIELDS", nullptr, TESTDLGPROC), 7);
    std::string err;
    auto on_cancel = gfx::ReadPng("on_cancel.png", &err);
    ASSERT_TRUE(on_cancel) << err;
    // Recorded when OK was pressed at the end, but valid for the earlier screenshot too, as the
    // dialog does not move.
    const RECT& ok = seen.ok_rect;
    const RECT& cancel = seen.cancel_rect;
    const int oy = (ok.top + ok.bottom) / 2, cy = (cancel.top + cancel.bottom) / 2;
    // While "Отмена" has the focus it wears the second line, "OK" does not.
    EXPECT_EQ(on_cancel->ColorAt(cancel.left + 1, cy), 0x000000u);
    EXPECT_NE(on_cancel->ColorAt(ok.left + 1, oy), 0x000000u);
    // Back on "OK" (the shot taken as it was pressed), the look is back too.
    EXPECT_EQ(seen.shot.ColorAt(ok.left + 1, oy), 0x000000u);
    EXPECT_NE(seen.shot.ColorAt(cancel.left + 1, cy), 0x000000u);
}

TEST_F(DialogTest, ClickedFieldGivesTheDefaultLookBack) {
    seen.end_on_cancel = false;
    // Shift+Tab from the first field wraps to "Отмена", which takes the default look; going to
    // field 101 must hand it back to "OK".
    Start("key Shift+Tab\ncontrol 101\nscreenshot on_field.png\nkey Enter\n");
    EXPECT_EQ(DialogBox(nullptr, "TEST_FIELDS", nullptr, TESTDLGPROC),
              7);  // Enter: the default again
    std::string err;
    auto on_field = gfx::ReadPng("on_field.png", &err);
    ASSERT_TRUE(on_field) << err;
    const RECT& ok = seen.ok_rect;
    const RECT& cancel = seen.cancel_rect;
    EXPECT_EQ(on_field->ColorAt(ok.left + 1, (ok.top + ok.bottom) / 2), 0x000000u);
    EXPECT_NE(on_field->ColorAt(cancel.left + 1, (cancel.top + cancel.bottom) / 2), 0x000000u);
}

TEST_F(DialogTest, EscWithoutCancelHandlingKeepsTheDialogOpen) {
    seen.end_on_cancel = false;
    // Both Esc presses arrive as IDCANCEL and close nothing; Enter then ends the dialog through
    // 103 with the field text untouched.
    Start("key Esc\nkey Esc\nkey Enter\n");
    EXPECT_EQ(DialogBox(nullptr, "TEST_FIELDS", nullptr, TESTDLGPROC), 7);
    EXPECT_EQ(seen.commands, (std::vector<int>{IDCANCEL, IDCANCEL, 103}));
    EXPECT_EQ(seen.field2, "старое");
}

TEST_F(DialogTest, RadioGroupByClickAndArrows) {
    // The click checks 103, two Downs move on to 105, and Enter presses the default button 108.
    Start("control 103\nkey Down\nkey Down\nkey Enter\n");
    EXPECT_EQ(DialogBox(nullptr, "TEST_RADIOS", nullptr, TESTDLGPROC), 8);
    EXPECT_EQ(seen.radios, (std::vector<UINT>{0, 0, 0, 1, 0, 0}));  // 103, then 104, 105
    // The dialog opens on the group's button that WM_INITDIALOG checked (105),
    // so Space or Enter there never changes the choice; Tab later enters the
    // group at its checked button too.
    struct Case {
        const char* keys;
        // Entry 0 is button 102, so a 1 in second place means 103.
        std::vector<UINT> radios;
    } cases[] = {
        {"key Tab\nkey Up\nkey Enter\n", {0, 0, 0, 1, 0, 0}},  // on 109 Up does nothing
        {"key Down\nkey Enter\n", {0, 0, 0, 0, 1, 0}},         // 105 -> 106
        {"key Tab\nkey Shift+Tab\nkey Up\nkey Up\nkey Enter\n",
         {0, 1, 0, 0, 0, 0}},                         // back at 105, up to 103
        {"key Up\nkey Enter\n", {0, 0, 1, 0, 0, 0}},  // 105 -> 104
        {"key Down\nkey Down\nkey Down\nkey Enter\n",
         {1, 0, 0, 0, 0, 0}},  // wraps within the group
    };
    for (const Case& c : cases) {
        // No reset of seen is needed: the radios are cleared on OK, and each opening checks 105
        // again.
        Start(c.keys);
        EXPECT_EQ(DialogBox(nullptr, "TEST_RADIOS", nullptr, TESTDLGPROC), 8) << c.keys;
        EXPECT_EQ(seen.radios, c.radios) << c.keys;
    }
}

TEST_F(DialogTest, EditingKeysMouseAndClipboard) {
    Start(
        "text \"abcdef\"\n"
        "key Home\nkey Shift+Right\nkey Shift+Right\nkey Ctrl+C\n"  // copies "ab"
        "key End\nkey Ctrl+V\n"                                     // abcdefab
        "key Backspace\nkey Home\nkey Del\n"                        // bcdefa
        "key Shift+End\nkey Ctrl+X\n"                               // empty, clipboard bcdefa
        "text \"Привет\"\nkey Left\nkey Backspace\n"                // Привт
        "key Tab\ncontrol 102 dclick\ntext \"ё\"\nkey Shift+Home\nkey Ctrl+X\nkey Ctrl+V\nkey "
        "Ctrl+V\n"
        "key Enter\n");
    DialogBox(nullptr, "TEST_FIELDS", nullptr, TESTDLGPROC);
    // Left puts the caret before the last letter, so Backspace removes the "е".
    EXPECT_EQ(seen.field1, "Привт");
    // Pasting twice what was just cut also shows that the cut replaced the "bcdefa" on the
    // clipboard.
    EXPECT_EQ(seen.field2, "ёё");  // a double click selected all of "старое"
}

// Runs GetDlgItemInt over a table inside WM_INITDIALOG. Signed numbers are accepted from -32768 to
// 32767 and unsigned ones up to 65535; anything else must give 0 with the success flag FALSE, and
// that flag is what tells a failure from a real 0.
TEST_F(DialogTest, DlgItemIntegersAndButtons) {
    struct Case {
        const char* text;
        BOOL is_signed;
        int value;
        BOOL ok;
    } cases[] = {
        {"64", TRUE, 64, TRUE},          {" -12 ", TRUE, -12, TRUE}, {"+7", TRUE, 7, TRUE},
        {"32767", TRUE, 32767, TRUE},    {"32768", TRUE, 0, FALSE},  {"-32768", TRUE, -32768, TRUE},
        {"12a", TRUE, 0, FALSE},         {"", TRUE, 0, FALSE},       {"-", TRUE, 0, FALSE},
        {"1e3", TRUE, 0, FALSE},         {"-5", FALSE, 0, FALSE},    {"65535", FALSE, 65535, TRUE},
        {"99999999999", TRUE, 0, FALSE},
    };
    // No keys are needed, as the dialog ends itself while it is being initialised.
    Start("");
    DialogTemplate t{
        .caption = "int", .cx = 50, .cy = 20, .controls = {EditText(109, 0, 0, 40, 12)}};
    // The lambda must capture nothing to convert to a plain dialog procedure, so it reaches its
    // data through statics.
    static const Case* table = cases;
    static size_t count = std::size(cases);
    static std::vector<std::string> failures;
    failures.clear();
    DialogBoxIndirectParam(
        nullptr, t, nullptr,
        [](HWND h, UINT m, WPARAM, LPARAM) -> BOOL {
            if (m != WM_INITDIALOG) return FALSE;
            for (size_t i = 0; i < count; ++i) {
                SetDlgItemText(h, 109, table[i].text);
                // Neither TRUE nor FALSE, so a call that never sets the flag fails the comparison
                // in every case.
                BOOL ok = 2;
                const int v = static_cast<int>(GetDlgItemInt(h, 109, &ok, table[i].is_signed));
                if (v != table[i].value || ok != table[i].ok) failures.push_back(table[i].text);
            }
            // The signed flag makes these bits come out as "-40" instead of a large positive
            // number.
            SetDlgItemInt(h, 109, static_cast<UINT>(-40), TRUE);
            if (GetWindowTextString(GetDlgItem(h, 109)) != "-40")
                failures.push_back("SetDlgItemInt");
            if (GetDlgItemText(h, 555, nullptr, 0) != 0) failures.push_back("missing item");
            EndDialog(h, 0);
            return TRUE;
        },
        0);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
