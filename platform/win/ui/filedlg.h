// The common open and save dialogs.
//
//   char path[256] = "", name[256] = "";
//   win::OPENFILENAME ofn{};
//   ofn.lpstrFilter = "Signal Files\0*.sig\0Any Files\0*.*\0";
//   ofn.nFilterIndex = 1;
//   ofn.lpstrFile = path;       ofn.nMaxFile = sizeof path;
//   ofn.lpstrFileTitle = name;  ofn.nMaxFileTitle = sizeof name;
//   ofn.Flags = win::OFN_HIDEREADONLY | win::OFN_PATHMUSTEXIST | win::OFN_FILEMUSTEXIST;
//   if (win::GetOpenFileName(&ofn)) ... path holds the full path ...
//
// The dialog shows the files of a folder that match the chosen type, the
// folder's subfolders and its parent, a file-name field and the list of file
// types. A name typed into the field is taken relative to the folder shown; a
// folder typed there is opened, a pattern ("*.ne") lists by it. On OK the
// chosen file's full path goes to lpstrFile and its name to lpstrFileTitle,
// nFilterIndex keeps the type chosen, and the process's current folder
// becomes the file's folder. A path that does not fit lpstrFile (nMaxFile
// bytes with the terminating NUL) is refused with a message, never cut; so
// are a missing folder (OFN_PATHMUSTEXIST) and a missing file
// (OFN_FILEMUSTEXIST). The dialog stays open after a refusal.
#pragma once

#include "platform/win/core/types.h"

namespace win {

constexpr DWORD OFN_READONLY = 0x0001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x0002;
constexpr DWORD OFN_HIDEREADONLY = 0x0004;
constexpr DWORD OFN_NOCHANGEDIR = 0x0008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x0800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

struct OPENFILENAME {
    DWORD lStructSize = 0;
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    const char* lpstrFilter = nullptr;  // pairs of NUL-ended strings, then an empty one
    char* lpstrCustomFilter = nullptr;  // not used
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;                 // 1-based; 0 or too large shows the first type
    char* lpstrFile = nullptr;              // in: initial name; out: the chosen path
    DWORD nMaxFile = 0;                     // bytes of lpstrFile
    char* lpstrFileTitle = nullptr;         // out: the name without its folder (may be null)
    DWORD nMaxFileTitle = 0;                // bytes of lpstrFileTitle
    const char* lpstrInitialDir = nullptr;  // null: the current folder
    const char* lpstrTitle = nullptr;       // null: "Открыть" or "Сохранить как"
    DWORD Flags = 0;
    WORD nFileOffset = 0;     // out: byte offset of the name in lpstrFile
    WORD nFileExtension = 0;  // out: byte offset of the extension (after the dot), 0 without one
    const char* lpstrDefExt = nullptr;  // added to a name typed without an extension
};

// Nonzero when the user chose a file, 0 when the dialog was cancelled (or the
// record lacks a path buffer).
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);

// Ids of the dialog's controls.
constexpr int kFileNameEdit = 1152;
constexpr int kFileList = 1120;
constexpr int kFolderList = 1121;
constexpr int kFolderPath = 1088;
constexpr int kFileTypeList = 1136;

}  // namespace win
