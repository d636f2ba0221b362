// Pictures of the screen for the picture key (Print Screen): the folder they
// go into, their names, and writing one without ever replacing a file.
//
//   std::string path, err;
//   if (host::SavePicture(screen.bitmap(), area, "lq8", "Моделирование", &path, &err))
//       ...;   // path: e.g. ~/Pictures/LQ-8/lq8-Моделирование-2026-12-25-14-03-07.png
//
// The folder is $XDG_PICTURES_DIR/LQ-8, else ~/Pictures/LQ-8 (made when
// missing), else the current folder; in the browser build the current
// folder (the page's lab folder). The time in the name is the local time;
// under LQ_CLOCK it is that fixed clock read as UTC, so a scripted run names
// its pictures the same on every machine.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/gfx/bitmap.h"

namespace host {

// The folder pictures are written into, made when missing; "." when neither
// pictures folder can be made.
std::string PicturesFolder();

// The name of a picture or data file without its extension,
// "PROGRAM-TITLE-YYYY-MM-DD-HH-MM-SS" (the time as said above): the title with characters a file
// name cannot hold (or a shell would trip over) replaced by '_'; an empty
// title is left out.
std::string StampedBaseName(std::string_view program, std::string_view title, double seconds);

// Writes a new file FOLDER/BASE.EXT or, when that exists, FOLDER/BASE-2.EXT,
// -3, ...: `write` fills a temporary file beside it, which is then linked to
// the first free name, so an existing file is never replaced and a reader
// never sees half a file. *path gets the name written.
using FileWriter = std::function<bool(const std::string& path, std::string* error)>;
bool WriteNewFile(const std::string& folder, const std::string& base, const std::string& ext,
                  const FileWriter& write, std::string* path, std::string* error);

// Writes the area of the screen (clipped to it) as PNG into PicturesFolder(),
// named by StampedBaseName with the time now.
bool SavePicture(const gfx::Bitmap& screen, const gfx::Rect& area, std::string_view program,
                 std::string_view title, std::string* path, std::string* error);

}  // namespace host
