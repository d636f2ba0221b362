#include "platform/host/event.h"

namespace host {

std::string_view KeyName(Key) { return ""; }
Key KeyFromName(std::string_view) { return Key::None; }

}  // namespace host
