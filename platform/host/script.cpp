#include "platform/host/script.h"

namespace host {

bool ParseScript(std::string_view, const std::string& name, Script* out, std::string*) {
  out->path = name;
  out->actions.clear();
  return true;
}
bool LoadScript(const std::string& path, Script* out, std::string* error) {
  return ParseScript({}, path, out, error);
}

}  // namespace host
