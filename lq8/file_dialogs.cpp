#include "lq8/file_dialogs.h"

#include "classes/openfile.h"
#include "platform/win/filedlg.h"

namespace lq8 {

namespace {

// Runs a common dialog on the file command's record: its fields go in, the
// chosen path, name and the filter index (kept between calls) come back.
win::BOOL Run(classes::OPENFILENAME* in, win::BOOL (*dialog)(win::OPENFILENAME*)) {
    win::OPENFILENAME ofn;
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = in->hwndOwner;
    ofn.lpstrFilter = in->lpstrFilter;
    ofn.nFilterIndex = in->nFilterIndex;
    ofn.lpstrFile = in->lpstrFile;
    ofn.nMaxFile = in->nMaxFile;
    ofn.lpstrFileTitle = in->lpstrFileTitle;
    ofn.nMaxFileTitle = in->nMaxFileTitle;
    ofn.lpstrInitialDir = in->lpstrInitialDir;
    ofn.lpstrTitle = in->lpstrTitle;
    ofn.Flags = in->Flags;
    ofn.lpstrDefExt = in->lpstrDefExt;
    const win::BOOL chosen = dialog(&ofn);
    in->nFilterIndex = ofn.nFilterIndex;
    return chosen;
}

}  // namespace

void InstallFileDialogs() {
    classes::SetFileDialogs([](classes::OPENFILENAME* ofn) { return Run(ofn, win::GetOpenFileName); },
                            [](classes::OPENFILENAME* ofn) { return Run(ofn, win::GetSaveFileName); });
}

}  // namespace lq8
