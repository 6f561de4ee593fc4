#include "core/NotBuiltYet.h"

#include <set>

#include "engine/Debug.h"

void NotBuiltYet(const std::string& operation) {
    static std::set<std::string> said;
    if (said.insert(operation).second) engine::Debug::LogWarning(operation + ": not built yet, does nothing");
}
