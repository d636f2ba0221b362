// The file commands' open and save dialogs as the windowed program shows them:
// the windowing layer's GetOpenFileName and GetSaveFileName.
#pragma once

namespace classes {

// Installs the layer's dialogs for every OPENFILE (see SetFileDialogs).
void UseLayerFileDialogs();

}  // namespace classes
