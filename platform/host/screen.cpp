#include "platform/host/screen.h"

namespace host {

std::unique_ptr<Screen> Screen::Open(const ScreenOptions&, const Settings&, std::string* error) {
  if (error) *error = "screen is not built yet";
  return nullptr;
}

}  // namespace host
