#include "classes/openfile.h"

#include <cstring>

#include "platform/win/filedlg.h"

namespace classes {

namespace {

FileDialogProc& OpenDialog() {
    static FileDialogProc dialog;
    return dialog;
}

FileDialogProc& SaveDialog() {
    static FileDialogProc dialog;
    return dialog;
}

}  // namespace

void SetFileDialogs(FileDialogProc open_dialog, FileDialogProc save_dialog) {
    OpenDialog() = std::move(open_dialog);
    SaveDialog() = std::move(save_dialog);
}

namespace {

// Runs a dialog of the layer on the record: the same buffers, and the chosen
// type comes back for the next call.
win::BOOL RunLayerDialog(OPENFILENAME* ofn, bool save) {
    win::OPENFILENAME r;
    r.lStructSize = ofn->lStructSize;
    r.hwndOwner = ofn->hwndOwner;
    r.lpstrFilter = ofn->lpstrFilter;
    r.nFilterIndex = ofn->nFilterIndex;
    r.lpstrFile = ofn->lpstrFile;
    r.nMaxFile = ofn->nMaxFile;
    r.lpstrFileTitle = ofn->lpstrFileTitle;
    r.nMaxFileTitle = ofn->nMaxFileTitle;
    r.lpstrInitialDir = ofn->lpstrInitialDir;
    r.lpstrTitle = ofn->lpstrTitle;
    r.Flags = ofn->Flags;
    r.lpstrDefExt = ofn->lpstrDefExt;
    const win::BOOL chosen = save ? win::GetSaveFileName(&r) : win::GetOpenFileName(&r);
    ofn->nFilterIndex = r.nFilterIndex;
    return chosen;
}

}  // namespace

void UseLayerFileDialogs() {
    SetFileDialogs([](OPENFILENAME* ofn) { return RunLayerDialog(ofn, false); },
                   [](OPENFILENAME* ofn) { return RunLayerDialog(ofn, true); });
}

OPENFILE::OPENFILE(const char* filter) : ofn{}, szFile{}, szFileTitle{}, szFilter{} {
    // Copy the pairs up to the empty string that ends the list, keeping the
    // last two bytes of the buffer for the terminating NULs whatever comes.
    int n = 0;
    if (filter != nullptr) {
        while (n < kOpenFileText - 2 && !(filter[n] == '\0' && (n == 0 || filter[n - 1] == '\0'))) {
            szFilter[n] = filter[n];
            ++n;
        }
    }
    szFilter[n] = '\0';
    szFilter[n + 1] = '\0';

    ofn.lStructSize = kOpenFileNameSize;
    ofn.hwndOwner = nullptr;
    ofn.lpstrFilter = szFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = kOpenFileText;
    ofn.lpstrFileTitle = szFileTitle;
    ofn.nMaxFileTitle = kOpenFileText;
    ofn.lpstrInitialDir = nullptr;
}

int OPENFILE::Run(const FileDialogProc& dialog, win::DWORD flags) {
    szFile[0] = '\0';
    ofn.Flags = flags;
    const win::BOOL chosen = dialog ? dialog(&ofn) : 0;
    // Whatever the dialog left in the buffers, they end within their size.
    szFile[kOpenFileText - 1] = '\0';
    szFileTitle[kOpenFileText - 1] = '\0';
    if (!chosen || szFile[0] == '\0') return 0;
    return 1;
}

int OPENFILE::OpenFile() {
    return Run(OpenDialog(), OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
}

int OPENFILE::OpenSaveFile() {
    return Run(SaveDialog(), OFN_HIDEREADONLY);
}

}  // namespace classes
