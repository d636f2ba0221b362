#include "classes/binfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/util/saved_file.h"

namespace classes {

bool ReadFileBytes(const char* path, std::size_t max_bytes, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (path == nullptr || path[0] == '\0') return false;
    // Not blocking: a named pipe must not hang the program on opening.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    // A folder, a pipe or a device is not a file of ours.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    bytes.resize(max_bytes);
    std::size_t got = 0;
    bool ok = true;
    while (got < max_bytes) {
        const ssize_t r = ::read(fd, bytes.data() + got, max_bytes - got);
        if (r < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    if (!ok) {
        bytes.clear();
        return false;
    }
    bytes.resize(got);
    return true;
}

namespace {

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t w = ::write(fd, data, size);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (w == 0) return false;
        data += w;
        size -= static_cast<std::size_t>(w);
    }
    return true;
}

// The file that a save to path really replaces: the target of a symbolic
// link, or path itself.
std::string ResolveTarget(const char* path) {
    struct stat lst {};
    if (::lstat(path, &lst) == 0 && S_ISLNK(lst.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path, resolved) != nullptr) return resolved;
    }
    return path;
}

// A write beyond the file-size limit must fail with EFBIG like any other
// failed write, not end the program by SIGXFSZ (whose default is to kill it
// and would leave the temporary file behind). A handler someone installed is
// left in place.
void IgnoreFileSizeSignal() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, nullptr);
    }
}

}  // namespace

bool WriteFileSafely(const char* path, const std::vector<uint8_t>& bytes) {
    if (path == nullptr || path[0] == '\0') return false;
    const std::string target = ResolveTarget(path);
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);

    // A new file keeps the permissions of the one it replaces; a first save
    // gets what creating the file would give.
    mode_t mode;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return false;
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    IgnoreFileSizeSignal();
    std::string temp = folder + (slash == std::string::npos ? "/" : "") + ".lq8-save-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode) == 0;
    ok = ok && WriteAll(fd, bytes.data(), bytes.size());
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    if (ok) util::AnnounceSavedFile(target);
    return ok;
}

void PutInt16(std::vector<uint8_t>& out, int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    out.push_back(static_cast<uint8_t>(u & 0xFF));
    out.push_back(static_cast<uint8_t>(u >> 8));
}

void PutFloat(std::vector<uint8_t>& out, float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

int16_t GetInt16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

float GetFloat(const uint8_t* p) {
    const uint32_t u =
        uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    float v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

}  // namespace classes
