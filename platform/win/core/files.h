// File calls of the platform: handles are small integers, and every failure
// answers HFILE_ERROR (-1; as an unsigned count, 0xFFFFFFFF).
//
//   HFILE h = win::_lcreat("a.sig", 0);
//   if (h != win::HFILE_ERROR) { win::_lwrite(h, data, n); win::_lclose(h); }
#pragma once

#include "platform/win/core/types.h"

namespace win {

using HFILE = int;
constexpr HFILE HFILE_ERROR = -1;

// Access modes of _lopen.
constexpr int OF_READ = 0x0000;
constexpr int OF_WRITE = 0x0001;
constexpr int OF_READWRITE = 0x0002;

// Opens an existing file.
HFILE _lopen(const char* path, int mode);
// Creates a file, or empties an existing one, for reading and writing.
// ATTRIBUTE 1 (read-only) creates it without write permission for later opens.
HFILE _lcreat(const char* path, int attribute);
// Reads up to COUNT bytes; returns how many were read (0 at the end of the
// file) or HFILE_ERROR as an unsigned value.
UINT _lread(HFILE file, void* buffer, UINT count);
// Writes COUNT bytes; returns how many were written or HFILE_ERROR as an
// unsigned value. A count of 0 writes nothing.
UINT _lwrite(HFILE file, const char* buffer, UINT count);
// Closes the file; 0 on success, HFILE_ERROR for a handle that is not open.
HFILE _lclose(HFILE file);

// Length of a NUL-terminated string in bytes, the count that _lwrite takes;
// 0 for a null pointer.
int lstrlen(const char* text);

}  // namespace win
