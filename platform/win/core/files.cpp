/*
 * Maps the platform's file calls onto POSIX descriptors, so a handle is the descriptor itself and
 * no table is kept. Opening and creating yield the handle that reading, writing and closing then
 * check before use.
 */
#include "platform/win/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace win {

namespace {

constexpr UINT kCountError = static_cast<UINT>(HFILE_ERROR);

// A descriptor the C library could hand out is a valid handle; the standard
// streams are never ours to close.
bool IsFileHandle(HFILE file) {
    return file > 2;
}

}  // namespace

HFILE _lopen(const char* path, int mode) {
    if (!path || !*path) return HFILE_ERROR;
    int flags = O_RDONLY;
    // Only the low two bits choose the access: 0x42 gives 2, read and write; 3 falls to read-only.
    switch (mode & 0x3) {
        case OF_WRITE:
            flags = O_WRONLY;
            break;
        case OF_READWRITE:
            flags = O_RDWR;
            break;
        default:
            break;
    }
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd < 0 ? HFILE_ERROR : fd;
}

HFILE _lcreat(const char* path, int attribute) {
    if (!path || !*path) return HFILE_ERROR;
    // Applies only to a newly created file, less the umask: 0666 under 022 becomes 0644.
    const mode_t permissions = (attribute & 1) ? 0444 : 0666;
    int fd;
    do fd = ::open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, permissions);
    while (fd < 0 && errno == EINTR);
    return fd < 0 ? HFILE_ERROR : fd;
}

UINT _lread(HFILE file, void* buffer, UINT count) {
    if (!IsFileHandle(file) || (!buffer && count)) return kCountError;
    UINT done = 0;
    auto* out = static_cast<char*>(buffer);
    while (done < count) {
        // Short reads are continued: 4 bytes of 10 leave 6 to fetch at out + 4.
        ssize_t n = ::read(file, out + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return kCountError;
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

UINT _lwrite(HFILE file, const char* buffer, UINT count) {
    if (!IsFileHandle(file) || (!buffer && count)) return kCountError;
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::write(file, buffer + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since no progress would loop forever.
        if (n <= 0) return kCountError;
        done += static_cast<UINT>(n);
    }
    return done;
}

HFILE _lclose(HFILE file) {
    if (!IsFileHandle(file)) return HFILE_ERROR;
    // Not retried on EINTR: Linux has already released the descriptor, and its number may be
    // reused.
    return ::close(file) == 0 ? 0 : HFILE_ERROR;
}

int lstrlen(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

}  // namespace win
