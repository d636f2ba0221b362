#include "classes/win/file_dialogs.h"

#include "classes/openfile.h"
#include "platform/win/ui/filedlg.h"

namespace classes {

namespace {

// Runs a dialog of the layer on the record: the same buffers, and the chosen
// type comes back for the next call.
win::BOOL RunLayerDialog(classes::OPENFILENAME* ofn, bool save) {
    win::OPENFILENAME r;
    r.lStructSize = ofn->lStructSize;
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
    SetFileDialogs([](classes::OPENFILENAME* ofn) { return RunLayerDialog(ofn, false); },
                   [](classes::OPENFILENAME* ofn) { return RunLayerDialog(ofn, true); });
}

}  // namespace classes
