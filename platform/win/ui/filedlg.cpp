/*
 * Runs the modal open and save dialogs around one state record that lives on the stack of Run for
 * as long as the dialog does. The handler sets the record up from the caller's structure, follows
 * the lists, and on OK passes the field's text to filedlg::Decide and carries out the answer. The
 * lists show the current folder by the current pattern, so a change of either has to be followed
 * by FillLists. The caller's structure and buffers are written just on acceptance, right before
 * the dialog ends with 1; a cancelled dialog leaves them as they were.
 */
#include "platform/win/ui/filedlg.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/util/utf8.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/controls/controls.h"
#include "platform/win/ui/dialog.h"
#include "platform/win/ui/dialog_run.h"
#include "platform/win/ui/filedlg_logic.h"

namespace win {

namespace {

// State of one running dialog. The record behind ofn belongs to the caller; folder and pattern
// together decide what the lists show, and index - 1 is the place of the chosen type in filters.
struct FileDialog {
    OPENFILENAME* ofn = nullptr;
    bool save = false;
    std::string title;
    std::string folder;
    std::string pattern;
    std::vector<filedlg::Filter> filters;
    DWORD index = 1;                   // 1-based type chosen
    std::vector<std::string> folders;  // names behind the folder list's lines
};

std::string CurrentFolder() {
    // The root stands in when getcwd fails, for instance because the current folder was removed or
    // its path needs more than 4096 bytes.
    std::vector<char> buf(4096);
    if (!::getcwd(buf.data(), buf.size())) return "/";
    return buf.data();
}

// The folder's path as it fits WIDTH pixels: its end, after "…".
std::string FittedPath(const std::string& path, int width) {
    const gfx::Face& face = SystemFace();
    if (face.TextWidth(path) <= width) return path;
    // Characters are dropped from a decoded copy, so the cut cannot split a UTF-8 sequence. The
    // width is measured with the ellipsis included, and one character is kept even if it does not
    // fit, which ends the loop at any width.
    std::u32string chars = util::utf8::Decode(path);
    while (chars.size() > 1 && face.TextWidth("…" + util::utf8::Encode(chars)) > width)
        chars.erase(0, 1);
    return "…" + util::utf8::Encode(chars);
}

void FillLists(HWND dlg, FileDialog& d) {
    const filedlg::FolderListing listing = filedlg::ListFolder(d.folder, d.pattern);
    SendDlgItemMessage(dlg, kFileList, LB_RESETCONTENT, 0, 0);
    for (const std::string& f : listing.files)
        SendDlgItemMessage(dlg, kFileList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.c_str()));
    SendDlgItemMessage(dlg, kFolderList, LB_RESETCONTENT, 0, 0);
    d.folders = listing.folders;
    for (const std::string& f : listing.folders) {
        const std::string line = "[" + f + "]";
        SendDlgItemMessage(dlg, kFolderList, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(line.c_str()));
    }
    RECT r;
    GetClientRect(GetDlgItem(dlg, kFolderPath), &r);
    // A client rectangle starts at 0, so its right edge is the width the path has to fit.
    SetDlgItemText(dlg, kFolderPath, FittedPath(d.folder, r.right).c_str());
}

void FocusName(HWND dlg) {
    HWND edit = GetDlgItem(dlg, kFileNameEdit);
    SetFocus(edit);
    // The range 0 to -1 selects the whole text, so the next character typed replaces it.
    SendMessage(edit, EM_SETSEL, 0, -1);
}

// Lists by the pattern already in the record; a caller that changes both has to set the pattern
// first.
void OpenFolder(HWND dlg, FileDialog& d, const std::string& folder) {
    d.folder = folder;
    FillLists(dlg, d);
}

std::string FieldText(HWND dlg) {
    return GetWindowTextString(GetDlgItem(dlg, kFileNameEdit));
}

// OK (or Enter): a folder of the list, or the name in the field.
void Ok(HWND dlg, FileDialog& d) {
    // With the focus in the folder list, Enter opens the selected folder and leaves the typed name
    // alone. Without a selection the code goes on to the name field.
    if (GetFocus() == GetDlgItem(dlg, kFolderList)) {
        const LRESULT sel = SendDlgItemMessage(dlg, kFolderList, LB_GETCURSEL, 0, 0);
        if (sel >= 0 && sel < static_cast<LRESULT>(d.folders.size())) {
            OpenFolder(dlg, d, filedlg::ResolvePath(d.folder, d.folders[static_cast<size_t>(sel)]));
            return;
        }
    }
    // With lpstrDefExt "sig", "data" becomes "data.sig", while "a.b", "*.ne" and the name of an
    // existing folder stay as typed. Only the last part of the path is searched for a dot, so
    // "x.y/data" gets the extension too.
    std::string typed = FieldText(dlg);
    OPENFILENAME& ofn = *d.ofn;
    // A name typed without an extension takes the default one, if any.
    if (ofn.lpstrDefExt && *ofn.lpstrDefExt && !typed.empty() && !filedlg::HasWildcards(typed) &&
        filedlg::NameOf(typed).find('.') == std::string::npos &&
        !filedlg::IsFolder(filedlg::ResolvePath(d.folder, typed)))
        typed += std::string(".") + ofn.lpstrDefExt;
    // A missing name buffer is passed as size 0, which makes Decide skip the check of the title's
    // length.
    const filedlg::Decision dec = filedlg::Decide(d.folder, typed, ofn.Flags, ofn.nMaxFile,
                                                  ofn.lpstrFileTitle ? ofn.nMaxFileTitle : 0);
    switch (dec.kind) {
        case filedlg::Decision::Nothing:
            return;
        case filedlg::Decision::ChangeFolder:
            OpenFolder(dlg, d, dec.folder);
            SetDlgItemText(dlg, kFileNameEdit, "");
            FocusName(dlg);
            return;
        case filedlg::Decision::ChangePattern:
            // The pattern has to be in place before OpenFolder, which fills the file list by it.
            // It then stays in the field, selected, as the text to edit.
            d.pattern = dec.pattern;
            OpenFolder(dlg, d, dec.folder);
            SetDlgItemText(dlg, kFileNameEdit, dec.pattern.c_str());
            FocusName(dlg);
            return;
        case filedlg::Decision::Refuse:
            MessageBox(dlg, dec.message.c_str(), d.title.c_str(), MB_OK);
            FocusName(dlg);
            return;
        case filedlg::Decision::Accept:
            break;
    }
    // Decide accepted the path and title only after checking that each fits its buffer with a NUL,
    // so the copies rely on that check. std::string::copy writes no terminator, hence the separate
    // NUL.
    dec.path.copy(ofn.lpstrFile, dec.path.size());
    ofn.lpstrFile[dec.path.size()] = '\0';
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        dec.title.copy(ofn.lpstrFileTitle, dec.title.size());
        ofn.lpstrFileTitle[dec.title.size()] = '\0';
    }
    // The title is the tail of the path, so the difference in length is where the name starts. For
    // "/a/b.sig" that is 8 - 5 = 3; the dot is at 1 in "b.sig", so the extension starts at 3 + 1 +
    // 1 = 5.
    const size_t name_at = dec.path.size() - dec.title.size();
    const size_t dot = dec.title.rfind('.');
    ofn.nFileOffset = static_cast<WORD>(name_at);
    ofn.nFileExtension = dot == std::string::npos ? 0 : static_cast<WORD>(name_at + dot + 1);
    ofn.nFilterIndex = d.index;
    if (!(ofn.Flags & OFN_NOCHANGEDIR)) {
        const int changed = ::chdir(dec.folder.c_str());
        (void)changed;  // a folder that just vanished leaves the current one
    }
    EndDialog(dlg, 1);
}

BOOL Handle(FileDialog& d, HWND dlg, UINT msg, WPARAM wParam) {
    if (msg == WM_INITDIALOG) {
        OPENFILENAME& ofn = *d.ofn;
        // A null or empty initial folder becomes ".", which resolves to the current folder, and a
        // relative one is taken from there. If the result is not an existing folder, the dialog
        // starts in the current one.
        d.folder = filedlg::ResolvePath(CurrentFolder(), ofn.lpstrInitialDir && *ofn.lpstrInitialDir
                                                             ? ofn.lpstrInitialDir
                                                             : ".");
        if (!filedlg::IsFolder(d.folder)) d.folder = CurrentFolder();
        d.filters = filedlg::ParseFilterList(ofn.lpstrFilter);
        d.index = ofn.nFilterIndex;
        // Both 0 and a number past the end select the first type. An empty filter list also gives
        // 1, so filters has to be tested for emptiness before index - 1 is used on it.
        if (d.index < 1 || d.index > d.filters.size()) d.index = 1;
        d.pattern = d.filters.empty() ? "*.*" : d.filters[d.index - 1].pattern;
        for (const auto& f : d.filters)
            SendDlgItemMessage(dlg, kFileTypeList, LB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(f.description.c_str()));
        if (!d.filters.empty())
            SendDlgItemMessage(dlg, kFileTypeList, LB_SETCURSEL, d.index - 1, 0);
        // Folder and pattern must both be settled by now, since the listing reads them.
        FillLists(dlg, d);
        SetDlgItemText(dlg, kFileNameEdit, ofn.lpstrFile);
        FocusName(dlg);
        return FALSE;  // the focus is set
    }
    if (msg != WM_COMMAND) return FALSE;
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    switch (id) {
        case IDOK:
            Ok(dlg, d);
            return TRUE;
        case IDCANCEL:
            EndDialog(dlg, 0);
            return TRUE;
        case kFileList: {
            const LRESULT sel = SendDlgItemMessage(dlg, kFileList, LB_GETCURSEL, 0, 0);
            if (sel < 0) return TRUE;
            const LRESULT len = SendDlgItemMessage(dlg, kFileList, LB_GETTEXTLEN, sel, 0);
            // Leaves four bytes, the longest UTF-8 sequence, for each unit of the reported length,
            // and one for the NUL: a length of 5 gives 21 bytes. The unused tail stays NUL and is
            // cut off below.
            std::string name(static_cast<size_t>(len) * 4 + 1, '\0');
            SendDlgItemMessage(dlg, kFileList, LB_GETTEXT, sel,
                               reinterpret_cast<LPARAM>(name.data()));
            name.resize(name.find('\0'));
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK)
                SetDlgItemText(dlg, kFileNameEdit, name.c_str());
            // The field has just been given the name, and Ok reads it back from there, so the
            // order of these two steps matters.
            if (code == LBN_DBLCLK) Ok(dlg, d);
            return TRUE;
        }
        case kFolderList:
            // A single click merely selects the line. A double click opens it, and ResolvePath
            // turns ".." into the parent folder.
            if (code == LBN_DBLCLK) {
                const LRESULT sel = SendDlgItemMessage(dlg, kFolderList, LB_GETCURSEL, 0, 0);
                if (sel >= 0 && sel < static_cast<LRESULT>(d.folders.size()))
                    OpenFolder(dlg, d,
                               filedlg::ResolvePath(d.folder, d.folders[static_cast<size_t>(sel)]));
            }
            return TRUE;
        case kFileTypeList:
            if (code == LBN_SELCHANGE) {
                const LRESULT sel = SendDlgItemMessage(dlg, kFileTypeList, LB_GETCURSEL, 0, 0);
                if (sel >= 0 && sel < static_cast<LRESULT>(d.filters.size())) {
                    d.index = static_cast<DWORD>(sel) + 1;
                    d.pattern = d.filters[static_cast<size_t>(sel)].pattern;
                    FillLists(dlg, d);
                }
            }
            return TRUE;
        default:
            return FALSE;
    }
}

// The numbers are pixels, because Run asks for that. Two columns of 200 start at 10 and 220 in a
// width of 430; the buttons share the right one, 220 to 315 and 325 to 420. SS_NOPREFIX makes an
// '&' in a folder's name show as it is.
DialogTemplate Layout(const std::string& title) {
    DialogTemplate t;
    t.caption = title;
    t.cx = 430;
    t.cy = 300;
    t.controls = {
        LText("Имя файла:", -1, 10, 10, 200, 18),
        EditText(kFileNameEdit, 10, 30, 200, 24),
        ListBox(kFileList, 10, 60, 200, 148),
        LText("Тип файлов:", -1, 10, 216, 200, 18),
        ListBox(kFileTypeList, 10, 236, 200, 54),
        LText("Папки:", -1, 220, 10, 200, 18),
        ControlDef{"static", "", kFolderPath, 220, 32, 200, 20, SS_LEFT | SS_NOPREFIX},
        ListBox(kFolderList, 220, 60, 200, 148),
        DefPushButton("OK", IDOK, 220, 250, 95, 28),
        PushButton("Отмена", IDCANCEL, 325, 250, 95, 28),
    };
    return t;
}

BOOL Run(OPENFILENAME* ofn, bool save) {
    // Without a path buffer there is nowhere to put the answer, so no dialog is shown.
    if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) return FALSE;
    FileDialog d;
    d.ofn = ofn;
    d.save = save;
    d.title = ofn->lpstrTitle && *ofn->lpstrTitle ? ofn->lpstrTitle
              : save                              ? "Сохранить как"
                                                  : "Открыть";
    // The handler refers to d by reference. This holds because RunDialog returns after the dialog
    // has ended, while d is still alive.
    DialogHandler handler = [&d](HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
        return Handle(d, dlg, msg, wParam);
    };
    const int r =
        RunDialog(Layout(d.title), ofn->hwndOwner, handler, 0, {.pixels = true, .centred = true});
    // The 1 that Ok passes to EndDialog is the one result that means a file was chosen; the 0 of
    // cancelling, or any other value, gives FALSE.
    return r == 1 ? TRUE : FALSE;
}

}  // namespace

BOOL GetOpenFileName(OPENFILENAME* ofn) {
    return Run(ofn, false);
}
BOOL GetSaveFileName(OPENFILENAME* ofn) {
    return Run(ofn, true);
}

}  // namespace win
