// Connects the open and save dialogs of the file commands (OPENFILE) to the
// windowing layer's common dialogs.
#pragma once

namespace lq8 {

void InstallFileDialogs();

}  // namespace lq8
