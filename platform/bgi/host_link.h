// Where the graphics-screen layer meets the screen host: the screen it opened,
// and the input a test gives it.
//
//   bgi::UseInputScript("key Down\nkey Enter\n");   // before initgraph
//   int d = bgi::EGA, m = bgi::EGAHI;
//   bgi::initgraph(&d, &m, "");                    // headless, input from the lines above
//   ... bgi::HostScreen()->bitmap() ...
//   bgi::closegraph();
#pragma once

#include <string>
#include <string_view>

#include "platform/host/screen.h"

namespace bgi {

// The host screen of the open graphics screen; nullptr when none is open.
host::Screen* HostScreen();

// Makes the next initgraph open a headless screen whose input is this script
// text (the host's script format) instead of the settings of the environment.
// When that script is used up the program is not ended: getch returns Esc
// (27) from then on. False with the error when the text is not a valid script.
// Holds until closegraph.
bool UseInputScript(std::string_view script, std::string* error = nullptr);

}  // namespace bgi
