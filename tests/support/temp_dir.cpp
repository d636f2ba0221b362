#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace lqtest {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (prefix + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder " << pattern;
        return;
    }
    // The real path: a program that makes the folder current reports it so.
    const fs::path real = fs::canonical(pattern, ec);
    path_ = ec ? pattern : real.string();
}

TempDir::~TempDir() {
    Remove();
}

TempDir::TempDir(TempDir&& other) noexcept
    : path_(std::exchange(other.path_, {})), keep_on_failure_(other.keep_on_failure_) {}

TempDir& TempDir::operator=(TempDir&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::exchange(other.path_, {});
        keep_on_failure_ = other.keep_on_failure_;
    }
    return *this;
}

void TempDir::Remove() {
    if (path_.empty()) return;
    if (keep_on_failure_ && (testing::Test::HasFailure() || std::getenv("LQ_KEEP_SCREENS"))) return;
    std::error_code ec;
    // A test may have taken rights away from what it made: give them back
    // (each folder before it is entered) so that everything can go.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
    path_.clear();
}

CurrentDir::CurrentDir(const std::string& path) : previous_(fs::current_path().string()) {
    fs::current_path(path);
}

CurrentDir::~CurrentDir() {
    std::error_code ec;
    fs::current_path(previous_, ec);
}

}  // namespace lqtest
