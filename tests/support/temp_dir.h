// A folder of a test's own in the system's temporary folder.
#pragma once

#include <string>

namespace lqtest {

// A fresh, empty folder in the system's temporary folder ($TMPDIR when it is
// set), its name unique to this run; it is removed with everything in it
// when the object goes. Tests running side by side (ctest -j, several build
// folders) never share one.
class TempDir {
  public:
    // PREFIX starts the folder's name, to tell whose it is.
    explicit TempDir(const std::string& prefix = "lq_test");
    ~TempDir();
    TempDir(TempDir&& other) noexcept;
    TempDir& operator=(TempDir&& other) noexcept;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's absolute path, without a trailing '/'.
    const std::string& path() const { return path_; }
    // The path of NAME inside the folder.
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    // Leaves the folder in place when the test running at removal has
    // failed, or when LQ_KEEP_SCREENS is set, so that its screenshots can be
    // looked at.
    void KeepOnFailure() { keep_on_failure_ = true; }

  private:
    void Remove();

    std::string path_;
    bool keep_on_failure_ = false;
};

// Makes a folder the current one and returns to the previous one when it
// goes.
class CurrentDir {
  public:
    explicit CurrentDir(const std::string& path);
    ~CurrentDir();
    CurrentDir(const CurrentDir&) = delete;
    CurrentDir& operator=(const CurrentDir&) = delete;

  private:
    std::string previous_;
};

}  // namespace lqtest
