// Class "edit": a single-line field. Characters, not bytes: the caret and the
// selection move by code points, so Cyrillic text edits like Latin. The text
// scrolls sideways to keep the caret in view. Clipboard through the screen
// host: Ctrl+C, Ctrl+X, Ctrl+V (and Ctrl+Insert, Shift+Delete, Shift+Insert).
#include <algorithm>
#include <string>

#include "platform/util/utf8.h"
#include "platform/win/core/layer.h"
#include "platform/win/ui/controls/common.h"
#include "platform/win/ui/controls/controls.h"
#include "platform/win/ui/controls/edit_text.h"
#include "platform/win/ui/controls/utf8.h"

namespace win::controls {

namespace {

// The painted text, the caret and the mouse hit test all start from this inset, so a click lands
// on the character that is drawn under it.
constexpr int kMargin = 2;  // pixels between the border and the text

// What one edit window keeps between messages. `first` only says where the view starts; the caret
// and the selection live in the buffer and are indexes into the whole text.
struct EditState {
    EditBuffer text;
    size_t first = 0;  // first character shown
    bool focused = false;
    bool selecting = false;  // the left button is down
};

// One map serves every edit window, keyed by HWND. Being a function static, it is built on first
// use.
StateMap<EditState>& States() {
    static StateMap<EditState> states;
    return states;
}

// The length handed over is a count of characters, not s.size(): for two Cyrillic letters it is 2,
// although they take 4 bytes in UTF-8.
int Width(HDC dc, const std::string& s) {
    SIZE ext{};
    GetTextExtentPoint(dc, s.c_str(), static_cast<int>(util::utf8::CountChars(s)), &ext);
    return ext.cx;
}

// Pixel offset of character INDEX from the first character shown.
int OffsetOf(HDC dc, const EditState& s, size_t index) {
    // Both prefixes are measured from the start of the text, so the result is negative when index
    // lies before s.first.
    return Width(dc, s.text.Prefix(index)) - Width(dc, s.text.Prefix(s.first));
}

// Moves the first shown character so that the caret lies inside the field,
// then back as far as the rest of the text still fits: after a long text is
// replaced by a short one the field shows it whole, from its first character.
void ScrollToCaret(HWND hwnd, EditState& s) {
    // With 10-pixel characters and a client 100 pixels wide, room is 96. A caret at 15 moves first
    // from 0 to 6, where the offset is 90. If the text then shrinks to 4 characters, first is cut
    // to 4 and the last loop walks it back to 0.
    HDC dc = GetDC(hwnd);
    // At least 1, so that a field narrower than its margins still has a positive width to compare
    // with.
    const int room = std::max(1, static_cast<int>(ClientRect(hwnd).right) - 2 * kMargin);
    const size_t end = s.text.Length();
    // The text may have become shorter than the old scroll position, so first is brought back into
    // range before it is used as an index.
    s.first = std::min(s.first, end);
    if (s.text.Caret() < s.first) s.first = s.text.Caret();
    while (s.first < s.text.Caret() && OffsetOf(dc, s, s.text.Caret()) > room) ++s.first;
    // This cannot push the caret out of view again: it steps back only while everything up to the
    // end of the text fits, and the caret is never past the end.
    while (s.first > 0 &&
           Width(dc, s.text.Prefix(end)) - Width(dc, s.text.Prefix(s.first - 1)) <= room)
        --s.first;
    ReleaseDC(hwnd, dc);
}

// The character boundary nearest to client x.
size_t IndexAt(HWND hwnd, const EditState& s, int x) {
    // Boundaries are weighed from the first shown character on. With 10-pixel characters, first at
    // 0 and x at 16, they lie at 2, 12 and 22, which is 14, 4 and 6 pixels away, so the result is
    // 1. An x left of the text gives s.first.
    HDC dc = GetDC(hwnd);
    size_t best = s.first;
    int best_dist = 1 << 30;
    for (size_t i = s.first; i <= s.text.Length(); ++i) {
        const int dist = std::abs(kMargin + OffsetOf(dc, s, i) - x);
        // A strict comparison, so a click exactly halfway goes to the left boundary.
        if (dist < best_dist) {
            best_dist = dist;
            best = i;
        }
        // The test comes after the weighing because the first boundary right of x may still be the
        // nearest one. Those after it are only farther away.
        if (kMargin + OffsetOf(dc, s, i) > x) break;
    }
    ReleaseDC(hwnd, dc);
    return best;
}

// Ends every edit made by the user: window text, scroll position and repaint are brought up to
// date first, so a parent that reacts to EN_CHANGE finds them current.
void Changed(HWND hwnd, EditState& s) {
    // The core keeps the window text too (GetWindowText may read it there).
    const std::string text = s.text.Text();
    // Goes straight to DefWindowProc. Sending WM_SETTEXT to the window would come back through
    // EditProc, which moves the caret to the start and notifies a second time.
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    ScrollToCaret(hwnd, s);
    InvalidateRect(hwnd, nullptr, FALSE);
    Notify(hwnd, EN_CHANGE);
}

// For changes of caret or selection that leave the text alone, hence no EN_CHANGE.
void Moved(HWND hwnd, EditState& s) {
    ScrollToCaret(hwnd, s);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void Paint(HWND hwnd, HDC dc) {
    EditState& s = States()[hwnd];
    RECT rc = ClientRect(hwnd);
    const bool enabled = IsWindowEnabled(hwnd);
    // Win32 accepts a system colour index plus one in place of a brush handle.
    FillRect(dc, &rc, reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1)));
    const int line = LineHeight();
    // Centres the line vertically; a field lower than the line starts it at the top edge instead
    // of above it.
    const int y = std::max(0, (static_cast<int>(rc.bottom) - line) / 2);
    SetBkMode(dc, TRANSPARENT);
    // The text in three runs: before, inside and after the selection.
    const size_t sel0 = std::max(s.first, s.text.SelStart());
    const size_t sel1 = std::max(s.first, s.text.SelEnd());
    // A selection is kept when the focus leaves, but it is highlighted only while the field has
    // the focus.
    const bool show_sel = s.focused && s.text.HasSelection();
    // Decoded so that the run limits, which count characters, can index the text directly.
    const std::u32string all = util::utf8::Decode(s.text.Text());
    auto run = [&](size_t from, size_t to, bool selected) {
        if (to <= from) return;
        const std::string part =
            util::utf8::Encode(std::u32string_view(all).substr(from, to - from));
        const int x = kMargin + OffsetOf(dc, s, from);
        if (selected) {
            RECT box{x, y, x + Width(dc, part), y + line};
            FillRect(dc, &box, SysBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        }
        // The count is in characters again, so it comes from the run limits and not from
        // part.size().
        TextOut(dc, x, y, part.c_str(), static_cast<int>(to - from));
    };
    if (show_sel) {
        run(s.first, sel0, false);
        run(sel0, sel1, true);
        run(sel1, all.size(), false);
    } else {
        run(s.first, all.size(), false);
    }
    if (s.focused && !s.text.HasSelection()) {
        // The caret: a steady line, so that every screenshot shows it alike.
        const int x = kMargin + OffsetOf(dc, s, s.text.Caret());
        RECT caret{x, y, x + 1, y + line};
        FillRect(dc, &caret, SysBrush(COLOR_WINDOWTEXT));
    }
}

// Without a selection the clipboard keeps what it held.
void Copy(const EditState& s) {
    if (s.text.HasSelection()) SetClipboardText(s.text.Selected());
}

}  // namespace

// The shared handler sees each message first, with this class's state map and Paint. The switch
// below handles only what it declines, and a case that breaks goes on to DefWindowProc.
LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (LRESULT r = 0; CommonControlMessage(States(), hwnd, msg, Paint, &r)) return r;
    switch (msg) {
        // The initial text is stored without EN_CHANGE. SetText leaves the caret at the end, so
        // Home puts it at the start. The case breaks because DefWindowProc must still process the
        // message for creation to go on.
        case WM_NCCREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            States()[hwnd].text.SetText(cs && cs->lpszName ? cs->lpszName : "");
            States()[hwnd].text.Home(false);
            break;
        }
        // Tells a dialog to leave arrows and characters to the field, and that the field
        // understands EM_SETSEL.
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_SETTEXT: {
            EditState& s = States()[hwnd];
            s.text.SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
            s.text.Home(false);
            // The caret is at 0, so the view starts there too and needs no measuring, unlike in
            // Changed.
            s.first = 0;
            DefWindowProc(hwnd, msg, wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            Notify(hwnd, EN_CHANGE);
            return TRUE;
        }
        case WM_GETTEXT:
            return utf8::CopyToBuffer(States()[hwnd].text.Text(), reinterpret_cast<char*>(lParam),
                                      static_cast<int>(wParam));
        case WM_GETTEXTLENGTH:
            // Counts characters; the UTF-8 form of the text can be longer in bytes.
            return static_cast<LRESULT>(States()[hwnd].text.Length());
        case WM_SETFOCUS:
            States()[hwnd].focused = true;
            InvalidateRect(hwnd, nullptr, FALSE);
            Notify(hwnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            States()[hwnd].focused = false;
            InvalidateRect(hwnd, nullptr, FALSE);
            Notify(hwnd, EN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_LBUTTONDOWN: {
            EditState& s = States()[hwnd];
            if (GetFocus() != hwnd) SetFocus(hwnd);
            // Shift keeps the anchor, so the click extends the selection; a plain click drops it
            // and sets a new anchor for the drag.
            s.text.MoveTo(IndexAt(hwnd, s, GET_X_LPARAM(lParam)), (wParam & MK_SHIFT) != 0);
            s.selecting = true;
            // With the capture, moves and the button release arrive even when the pointer leaves
            // the field.
            SetCapture(hwnd);
            Moved(hwnd, s);
            return 0;
        }
        case WM_MOUSEMOVE: {
            EditState& s = States()[hwnd];
            if (!s.selecting) return 0;
            // The anchor stays where the button went down. A pointer past the right edge yields an
            // index beyond the visible text, and Moved then scrolls to it.
            s.text.MoveTo(IndexAt(hwnd, s, GET_X_LPARAM(lParam)), true);
            Moved(hwnd, s);
            return 0;
        }
        case WM_LBUTTONUP: {
            EditState& s = States()[hwnd];
            if (s.selecting) {
                // Cleared before the capture is given up, since ReleaseCapture brings
                // WM_CAPTURECHANGED back to this procedure.
                s.selecting = false;
                ReleaseCapture();
            }
            return 0;
        }
        // Replaces the second WM_LBUTTONDOWN of a double click, because the class is registered
        // with CS_DBLCLKS. No drag starts here, so moving the mouse afterwards leaves the
        // selection whole.
        case WM_LBUTTONDBLCLK: {
            EditState& s = States()[hwnd];
            s.text.SelectAll();
            Moved(hwnd, s);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Losing the capture to another window ends the drag as well. The state is looked up
            // with Find, and if there is none there is nothing to clear.
            if (EditState* s = States().Find(hwnd)) s->selecting = false;
            return 0;
        // Handles navigation and the Insert and Delete keys. Typed characters, Backspace and the
        // Ctrl+letter commands arrive as WM_CHAR.
        case WM_KEYDOWN: {
            EditState& s = States()[hwnd];
            const bool shift = KeyDown(VK_SHIFT);
            const bool ctrl = KeyDown(VK_CONTROL);
            switch (wParam) {
                case VK_LEFT:
                    s.text.Left(shift);
                    Moved(hwnd, s);
                    return 0;
                case VK_RIGHT:
                    s.text.Right(shift);
                    Moved(hwnd, s);
                    return 0;
                case VK_HOME:
                    s.text.Home(shift);
                    Moved(hwnd, s);
                    return 0;
                case VK_END:
                    s.text.End(shift);
                    Moved(hwnd, s);
                    return 0;
                case VK_DELETE:
                    if (shift) {  // Shift+Delete cuts
                        Copy(s);
                        // With nothing selected Shift+Delete does nothing: it neither removes the
                        // next character nor sends EN_CHANGE.
                        if (s.text.HasSelection()) {
                            s.text.Cut();
                            Changed(hwnd, s);
                        }
                    } else if (s.text.Delete()) {
                        Changed(hwnd, s);
                    }
                    return 0;
                case VK_INSERT:
                    if (ctrl) Copy(s);
                    // Insert reports false when the text stays as it was, for instance with an
                    // empty clipboard and no selection, and then no EN_CHANGE is sent.
                    if (shift && s.text.Insert(GetClipboardText())) Changed(hwnd, s);
                    return 0;
                default:
                    return 0;
            }
        }
        case WM_CHAR: {
            EditState& s = States()[hwnd];
            const auto ch = static_cast<char32_t>(wParam);
            // Ctrl with a letter arrives as the letter's code minus 64: X is 88, so Ctrl+X is 24,
            // or 0x18.
            switch (ch) {
                case 0x01:  // Ctrl+A
                    s.text.SelectAll();
                    Moved(hwnd, s);
                    return 0;
                case 0x03:  // Ctrl+C
                    Copy(s);
                    return 0;
                case 0x18:  // Ctrl+X
                    Copy(s);
                    if (s.text.HasSelection()) {
                        s.text.Cut();
                        Changed(hwnd, s);
                    }
                    return 0;
                case 0x16:  // Ctrl+V
                    if (s.text.Insert(GetClipboardText())) Changed(hwnd, s);
                    return 0;
                case 0x08:  // Backspace
                    if (s.text.Backspace()) Changed(hwnd, s);
                    return 0;
                default:
                    // Other control codes, such as Enter, Tab and Escape, end here without effect.
                    // The rest is encoded because Insert takes UTF-8.
                    if (ch >= 0x20 && ch != 0x7F && s.text.Insert(util::utf8::Encode(ch)))
                        Changed(hwnd, s);
                    return 0;
            }
        }
        case EM_GETSEL: {
            const EditState& s = States()[hwnd];
            // The lower index is in the low word whichever way the selection was made: characters
            // 2 to 5 give 0x00050002.
            return static_cast<LRESULT>(MAKELONG(static_cast<unsigned>(s.text.SelStart()),
                                                 static_cast<unsigned>(s.text.SelEnd())));
        }
        case EM_SETSEL: {
            EditState& s = States()[hwnd];
            const size_t len = s.text.Length();
            // Narrowed to int first, so that a -1 passed as a 32-bit value is still seen as
            // negative. Negative ends stand for the end of the text: 0 and -1 select everything,
            // while -1 and -1 select nothing and put the caret last.
            const auto start = static_cast<intptr_t>(static_cast<int>(wParam));
            const intptr_t end = lParam;
            s.text.SetSelection(start < 0 ? len : static_cast<size_t>(start),
                                end < 0 ? len : static_cast<size_t>(end));
            Moved(hwnd, s);
            return 0;
        }
        case EM_LIMITTEXT:
            // Zero restores the buffer's default limit. Text already longer is not cut; it only
            // stops further insertion.
            States()[hwnd].text.SetLimit(wParam ? wParam : 30000);
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::controls
