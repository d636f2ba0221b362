// The news that a user's file has been written, for a host that shows or
// keeps files outside the program (the browser page offers each saved file
// for download and stores the lab folder). Natively nothing listens.
//
//   if (rename(tmp, target) == 0) util::AnnounceSavedFile(target);
//
// Every writer of user files calls it once the file has its final name.
// A writer that fills a temporary file for another to name holds the news
// back with QuietSaves, so only the named file is announced:
//
//   { util::QuietSaves quiet; write(tmp); }  rename(tmp, target); AnnounceSavedFile(target);
#pragma once

#include <string>

namespace util {

// Tells the page that the file at path (made absolute here) is complete.
void AnnounceSavedFile(const std::string& path);

// While one lives, AnnounceSavedFile says nothing.
class QuietSaves {
  public:
    QuietSaves();
    ~QuietSaves();
    QuietSaves(const QuietSaves&) = delete;
    QuietSaves& operator=(const QuietSaves&) = delete;
};

}  // namespace util
