// The open and save dialogs of the program's file commands, one object per
// kind of file with its own filter list and dialog state.
//
// OPENFILE only asks for a path and holds no open file: the readers and
// writers of the file formats take that path, open the file, move every byte
// in one go and close it on every path. The dialogs themselves belong to the
// program that shows them: it installs them with SetFileDialogs (the windowed
// program through classes/win/file_dialogs.h). Until it does, every dialog
// answers "cancelled".
#pragma once

#include <cstdint>
#include <functional>

namespace classes {

// The dialog parameter record: the fields the file commands set, under the
// platform's names.
struct OPENFILENAME {
    uint32_t lStructSize = 0;
    const char* lpstrFilter = nullptr;  // pairs of NUL-ended strings, then an empty one
    uint32_t nFilterIndex = 0;          // 1-based pair shown; kept between calls
    char* lpstrFile = nullptr;          // in: initial name; out: the chosen path
    uint32_t nMaxFile = 0;
    char* lpstrFileTitle = nullptr;  // out: the chosen name without its folder
    uint32_t nMaxFileTitle = 0;
    const char* lpstrInitialDir = nullptr;  // null: the current folder
    const char* lpstrTitle = nullptr;       // null: the platform's standard title
    uint32_t Flags = 0;
    const char* lpstrDefExt = nullptr;  // null: a name is used as typed
};

constexpr uint32_t OFN_HIDEREADONLY = 0x0004;
constexpr uint32_t OFN_PATHMUSTEXIST = 0x0800;
constexpr uint32_t OFN_FILEMUSTEXIST = 0x1000;

// Size of the record as the old platform counted it.
constexpr uint32_t kOpenFileNameSize = 72;
// Size of each of the three text buffers of OPENFILE.
constexpr int kOpenFileText = 256;

// A dialog runs on the record and returns nonzero when the user chose a file
// (its path, NUL-ended, in lpstrFile), 0 when the user cancelled.
using FileDialogProc = std::function<int(OPENFILENAME* ofn)>;

// Installs the open and the save dialog (an empty function: "cancelled").
void SetFileDialogs(FileDialogProc open_dialog, FileDialogProc save_dialog);

class OPENFILE {
  public:
    // filter: pairs of NUL-ended strings (a description, then its pattern),
    // ended by an empty string; at most 256 bytes of it are kept.
    explicit OPENFILE(const char* filter);
    OPENFILE(const OPENFILE&) = delete;
    OPENFILE& operator=(const OPENFILE&) = delete;

    // Runs the open dialog for an existing file. Returns nonzero with the
    // path in szFile, or 0 when the user cancelled.
    int OpenFile();
    // Runs the save dialog; an existing file may be chosen (it is replaced
    // without a question). Returns nonzero with the path in szFile, or 0.
    int OpenSaveFile();

    OPENFILENAME ofn;
    char szFile[kOpenFileText];       // the full path chosen last
    char szFileTitle[kOpenFileText];  // its name without the folder
    char szFilter[kOpenFileText];     // the filter list

  private:
    int Run(const FileDialogProc& dialog, uint32_t flags);
};

}  // namespace classes
