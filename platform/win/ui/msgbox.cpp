/*
 * Shows a message box by building a dialog template in memory, sized in pixels from the measured
 * text, and running it as a modal dialog. The text is first wrapped to the screen, then the
 * wrapped lines fix the box size, and the size fixes where the buttons go. The handler turns
 * button commands into the id that the caller receives. An installed recorder takes the call
 * before any of this happens, so no dialog is built.
 */
#include "platform/win/ui/msgbox.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/core/layer.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/resource.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/controls/controls.h"
#include "platform/win/ui/dialog.h"
#include "platform/win/ui/dialog_run.h"

namespace win {

namespace {

// The function-local static is constructed on first use, so a recorder can be set at any point of
// start-up. The reference lets the setter and MessageBox share one object.
MessageBoxRecorder& Recorder() {
    static MessageBoxRecorder recorder;
    return recorder;
}

constexpr int kMargin = 16;  // pixels around the text
constexpr int kButtonW = 80;
constexpr int kButtonH = 26;
constexpr int kButtonGap = 12;
constexpr int kTextId = 0xFFFF;  // id of the text (a static control)

// The lines of TEXT as the box shows them: its own line breaks, and a line
// wider than WIDTH pixels broken between words (a word wider than that
// stands on a line of its own).
std::vector<std::string> Lines(const std::string& text, const gfx::Face& face, int width) {
    // Starting with one empty line makes empty text yield one line rather than none. Dropping '\r'
    // makes "\r\n" count as a single break.
    std::vector<std::string> given(1);
    for (char c : text) {
        if (c == '\n')
            given.emplace_back();
        else if (c != '\r')
            given.back().push_back(c);
    }
    std::vector<std::string> out;
    for (const std::string& line : given) {
        std::string current;
        size_t at = 0;
        // The <= gives an empty line one pass, so blank lines survive. After the last word, at
        // becomes size + 1 and the loop ends.
        while (at <= line.size()) {
            size_t space = line.find(' ', at);
            if (space == std::string::npos) space = line.size();
            const std::string word = line.substr(at, space - at);
            const std::string joined = current.empty() ? word : current + " " + word;
            // A line is closed when the next word would make it too wide. The test for an empty
            // current keeps an overlong word from pushing a blank line out ahead of itself.
            if (!current.empty() && face.TextWidth(joined) > width) {
                out.push_back(current);
                current = word;
            } else {
                current = joined;
            }
            at = space + 1;
        }
        out.push_back(current);
    }
    return out;
}

}  // namespace

void SetMessageBoxRecorder(MessageBoxRecorder recorder) {
    Recorder() = std::move(recorder);
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    const std::string body = text ? text : "";
    const std::string title = caption ? caption : "Ошибка";
    // The recorder receives the text and caption with null already replaced, and its result goes
    // back unchanged.
    if (Recorder()) return Recorder()(owner, body, title, type);

    // The mask drops the modality bits: MB_TASKMODAL | MB_OKCANCEL is 0x2001, which masks to
    // 0x0001. Any type other than MB_OKCANCEL gets the single OK button.
    const bool ok_cancel = (type & MB_TYPEMASK) == MB_OKCANCEL;
    const gfx::Face& face = SystemFace();
    const int screen_w = GetSystemMetrics(SM_CXSCREEN);
    // On a screen 1024 pixels wide this is 768 - 32 = 736 pixels of text.
    const int widest = std::max(200, screen_w * 3 / 4) - 2 * kMargin;
    const std::vector<std::string> lines = Lines(body, face, widest);
    std::string shown;
    int text_w = 0;
    for (const std::string& line : lines) {
        text_w = std::max(text_w, face.TextWidth(line));
        shown += (shown.empty() ? "" : "\n") + line;
    }
    const int text_h = static_cast<int>(lines.size()) * face.LineHeight();
    const int buttons_w = ok_cancel ? 2 * kButtonW + kButtonGap : kButtonW;
    const int caption_w = face.TextWidth(title) + 2 * kMargin;
    // The widest of text, buttons and caption decides, with 160 as the least. Two buttons need 172
    // + 32 = 204 pixels. The cap keeps the box 16 pixels narrower than the screen, but the cap
    // itself does not drop below 200.
    const int w =
        std::min(std::max({text_w + 2 * kMargin, buttons_w + 2 * kMargin, caption_w, 160}),
                 std::max(200, screen_w - 16));
    const int h = kMargin + text_h + kMargin + kButtonH + kMargin;

    DialogTemplate t;
    t.caption = title;
    t.cx = w;
    t.cy = h;
    // SS_NOPREFIX shows an ampersand in the text as it is, instead of underlining the character
    // after it.
    t.controls.push_back({"static", shown, kTextId, kMargin, kMargin, w - 2 * kMargin, text_h,
                          SS_LEFT | SS_NOPREFIX});
    // For a box 204 wide with two buttons, bx is 16 and the second button starts at 108 and ends
    // at 188, leaving 16 on the right as well.
    const int bx = (w - buttons_w) / 2, by = kMargin + text_h + kMargin;
    t.controls.push_back(DefPushButton("OK", IDOK, bx, by, kButtonW, kButtonH));
    if (ok_cancel)
        t.controls.push_back(
            PushButton("Отмена", IDCANCEL, bx + kButtonW + kButtonGap, by, kButtonW, kButtonH));

    // An OK box closed by Esc answers as its only button does.
    const int esc_answer = ok_cancel ? IDCANCEL : IDOK;
    // The answer is captured by value. Commands with other ids count as handled but leave the box
    // open.
    DialogHandler handler = [esc_answer](HWND dlg, UINT msg, WPARAM wParam, LPARAM) -> BOOL {
        if (msg == WM_INITDIALOG) return TRUE;
        if (msg == WM_COMMAND) {
            const int id = LOWORD(wParam);
            if (id == IDOK)
                EndDialog(dlg, IDOK);
            else if (id == IDCANCEL)
                EndDialog(dlg, esc_answer);
            return TRUE;
        }
        return FALSE;
    };
    const int r = RunDialog(t, owner, handler, 0, {.pixels = true, .centred = true});
    // A negative result from RunDialog is reported as IDOK, so the caller gets a button id in that
    // case too.
    return r < 0 ? IDOK : r;
}

}  // namespace win
