#include "classes/openfile.h"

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
    ofn.lpstrFilter = szFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = kOpenFileText;
    ofn.lpstrFileTitle = szFileTitle;
    ofn.nMaxFileTitle = kOpenFileText;
    ofn.lpstrInitialDir = nullptr;
}

int OPENFILE::Run(const FileDialogProc& dialog, uint32_t flags) {
    szFile[0] = '\0';
    ofn.Flags = flags;
    const int chosen = dialog ? dialog(&ofn) : 0;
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
