#include "core/MissingReference.h"

#include <set>

#include "engine/Debug.h"

void MissingReference(const std::string& what) {
    static std::set<std::string> said;
    if (said.insert(what).second) engine::Debug::LogError(what + ": missing in this scene");
}
