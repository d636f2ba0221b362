// The program LQ_8: command line, graphics start, title screen and the main
// screen with its keys.
#pragma once

namespace lq_8 {

// The program's run. Arguments: optional graphics driver and mode numbers;
// a first argument starting with "?" prints the usage text. Returns the exit
// status: 1 after F10, 0 after the usage text or a graphics failure.
int Main(int argc, char** argv);

// The usage text, twelve lines.
extern const char* const kUsage[12];

// The driver and mode the command line asks for (defaults 3 and 1).
void ParseCommandLine(int argc, char** argv, int* driver, int* mode);

}  // namespace lq_8
