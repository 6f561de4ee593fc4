#pragma once
// The class name of a type without namespaces ("HudWindow"), worked out once per type.
#include <string>
#include <typeinfo>

namespace engine {

const std::string& ShortTypeName(const std::type_info& type);

}  // namespace engine
