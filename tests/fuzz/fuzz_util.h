// What the fuzz targets share: the input as a file for the readers that take
// a path, and a way to report a broken property as a finding.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// A path in the temporary folder that is this process's own (libFuzzer's
// parallel jobs are separate processes), with the given suffix.
inline std::string OwnPath(const std::string& suffix) {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/lq8-fuzz-" + std::to_string(::getpid()) +
           "-" + suffix;
}

// Writes the bytes as the whole file at path; aborts when it cannot, as the
// run would test nothing.
inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

// A property the code must keep does not hold: a finding.
[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

// Takes bytes off the front of the input.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(Byte()) << (8 * i);
        return v;
    }
    // Up to n bytes as text.
    std::string Text(size_t n) {
        const size_t k = n < size_ ? n : size_;
        std::string s(reinterpret_cast<const char*>(data_), k);
        data_ += k;
        size_ -= k;
        return s;
    }
    // Text up to the next NUL (which is consumed), or the rest.
    std::string Line() {
        std::string s;
        while (size_ > 0) {
            const char c = char(Byte());
            if (c == '\0') break;
            s += c;
        }
        return s;
    }
    std::string Rest() { return Text(size_); }
    size_t left() const { return size_; }

  private:
    const uint8_t* data_;
    size_t size_;
};

}  // namespace fuzz
