// Whole-file reads and safe whole-file writes of the program's binary
// formats, and the little-endian encoding of their 16-bit integers and
// single-precision floats (the same bytes on every machine).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace classes {

// Reads at most max_bytes from the start of the file at path into bytes
// (what lies beyond is not needed by any reader). False when the file cannot
// be opened or read; bytes then holds nothing.
bool ReadFileBytes(const char* path, std::size_t max_bytes, std::vector<uint8_t>& bytes);

// Writes bytes as the whole content of the file at path without ever leaving
// a half-written file: the bytes go to a new file beside the target, which is
// flushed to the disk and then renamed over the target. An existing target
// keeps its permissions (a symbolic link keeps pointing at the file it names,
// which is replaced). False when any step fails; the target is then as it was
// and no temporary file is left behind.
bool WriteFileSafely(const char* path, const std::vector<uint8_t>& bytes);

// Little-endian encoding.
void PutInt16(std::vector<uint8_t>& out, int16_t v);
void PutFloat(std::vector<uint8_t>& out, float v);
int16_t GetInt16(const uint8_t* p);
float GetFloat(const uint8_t* p);

}  // namespace classes
