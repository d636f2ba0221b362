#include "platform/host/settings.h"

namespace host {

bool LoadSettings(Settings*, std::string*) { return true; }
bool ParseScreenSize(std::string_view, int*, int*) { return false; }
bool ParseScale(std::string_view, int*) { return false; }
bool ParseClock(std::string_view, double*) { return false; }
double ClockSeconds() { return 0; }

}  // namespace host
